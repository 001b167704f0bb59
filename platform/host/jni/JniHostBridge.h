// The host on a device: the game's host calls become static void calls on the host activity
// class through JNI. The class is looked up once, on the thread that builds the bridge (the
// loading thread's class loader sees the application's classes); each call looks the method up
// by name and signature. A call that cannot be made (class or method missing) does nothing and
// leaves no Java exception pending. Calls from threads the VM does not know attach them.
#pragma once

#include <jni.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/platform/HostBridge.h"

namespace tc {

class JniHostBridge : public HostBridge {
public:
    // `activityClass` is a JNI class path ("org/tinycrew/app/AppActivity").
    JniHostBridge(JavaVM* vm, const std::string& activityClass);
    ~JniHostBridge() override;

    void hideAd() override;
    void showAd() override;
    void loadAdmob() override;
    void isAvailAd() override;
    void showMoreApps(const std::string& link) override;
    void setValueForCheckScreen(const std::string& value) override;
    void loadApp(const std::string& appId, const std::string& unit1, const std::string& unit2,
                 const std::string& unit3, const std::string& partnerId,
                 const std::string& partnerSignature) override;

private:
    JNIEnv* env();
    // Looks the static method up and calls it with the strings (as UTF-8 Java strings).
    void callStatic(const char* method, const char* signature,
                    std::initializer_list<const std::string*> args);

    JavaVM* vm_;
    jclass activity_ = nullptr;  // global reference, taken on the loading thread
};

// The Java VM the library was loaded into (null when not loaded by a VM); JNI_OnLoad sets it.
JavaVM* loadedJavaVM();
void setLoadedJavaVM(JavaVM* vm);

// A native that takes no arguments and returns nothing, as a JNI function for F.
template <void (*F)()>
void JNICALL noArgNative(JNIEnv*, jobject) {
    F();
}

inline JNINativeMethod nativeMethod(const char* name, void (*fn)(JNIEnv*, jobject)) {
    return JNINativeMethod{const_cast<char*>(name), const_cast<char*>("()V"),
                           reinterpret_cast<void*>(fn)};
}

// Registers natives on the class at `path`, one by one, so that a method the class does not
// declare skips only itself; a missing class registers nothing (a verbose log line says so).
// No exception is left pending.
void registerNatives(JNIEnv* env, const std::string& path,
                     const std::vector<JNINativeMethod>& methods);

}  // namespace tc
