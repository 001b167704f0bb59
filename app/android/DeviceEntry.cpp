// The device library's start entries; see DeviceEntry.h.
#include "app/android/DeviceEntry.h"

#include <atomic>
#include <iostream>
#include <memory>

#include "app/Run.h"
#include "game/app/Settings.h"
#include "platform/host/jni/JniHostBridge.h"

namespace tc::device {

int run(JavaVM* vm, const std::vector<std::string>& args) {
    // The engine holds one director at a time; a second start from another thread must not
    // build a second one under the running game.
    static std::atomic<bool> running{false};
    if (running.exchange(true)) {
        std::cerr << "tinycrew: the game is already running; this start does nothing\n";
        return 1;
    }
    int rc = app::runTinycrew(args, [vm](HostBridge* recorder) {
        return std::make_unique<JniHostBridge>(vm, gameSettings().hostActivityClass, recorder);
    });
    running = false;
    return rc;
}

jint startGame(JNIEnv* env, jobjectArray args) {
    std::vector<std::string> list;
    jsize n = args ? env->GetArrayLength(args) : 0;
    for (jsize i = 0; i < n; ++i) {
        auto s = static_cast<jstring>(env->GetObjectArrayElement(args, i));
        if (!s) continue;
        if (const char* chars = env->GetStringUTFChars(s, nullptr)) {
            list.emplace_back(chars);
            env->ReleaseStringUTFChars(s, chars);
        }
        env->DeleteLocalRef(s);
    }
    JavaVM* vm = nullptr;
    if (env->GetJavaVM(&vm) != JNI_OK) return 1;
    return run(vm, list);
}

}  // namespace tc::device

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    tc::setLoadedJavaVM(vm);
    return JNI_VERSION_1_6;
}

// SDL's Android activity looks this name up in the library and calls it on its game thread with
// the activity's arguments after a program name.
extern "C" JNIEXPORT int SDL_main(int argc, char* argv[]) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return tc::device::run(tc::loadedJavaVM(), args);
}
