// The JNI host bridge and the library's JNI_OnLoad; see JniHostBridge.h.
#include "platform/host/jni/JniHostBridge.h"

#include <vector>

#include "engine/base/Log.h"

namespace tc {

namespace {

JavaVM* gVm = nullptr;

bool clearPending(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

jclass globalClass(JNIEnv* env, const std::string& path) {
    jclass local = env->FindClass(path.c_str());
    if (clearPending(env) || !local) return nullptr;
    auto global = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    return global;
}

}  // namespace

void registerNatives(JNIEnv* env, const std::string& path,
                     const std::vector<JNINativeMethod>& methods) {
    jclass cls = env->FindClass(path.c_str());
    if (clearPending(env) || !cls) {
        // Content-like trouble, not a line of the game's own: only verbose runs report it.
        logVerbose("tinycrew: host class " + path + " not found; its natives are not registered");
        return;
    }
    // Register one by one, so that a native the class does not declare skips only itself.
    for (const JNINativeMethod& m : methods) {
        env->RegisterNatives(cls, &m, 1);
        clearPending(env);
    }
    env->DeleteLocalRef(cls);
}

JavaVM* loadedJavaVM() {
    return gVm;
}

void setLoadedJavaVM(JavaVM* vm) {
    gVm = vm;
}

JniHostBridge::JniHostBridge(JavaVM* vm, const std::string& activityClass) : vm_(vm) {
    if (JNIEnv* e = env()) activity_ = globalClass(e, activityClass);
}

JniHostBridge::~JniHostBridge() {
    JNIEnv* e = env();
    if (e && activity_) e->DeleteGlobalRef(activity_);
}

JNIEnv* JniHostBridge::env() {
    if (!vm_) return nullptr;
    void* e = nullptr;
    if (vm_->GetEnv(&e, JNI_VERSION_1_6) == JNI_EDETACHED) {
        if (vm_->AttachCurrentThread(&e, nullptr) != JNI_OK) return nullptr;
    }
    return static_cast<JNIEnv*>(e);
}

void JniHostBridge::callStatic(const char* method, const char* signature,
                               std::initializer_list<const std::string*> args) {
    JNIEnv* e = env();
    if (!e || !activity_) return;
    auto cls = static_cast<jclass>(e->NewLocalRef(activity_));
    jmethodID id = e->GetStaticMethodID(cls, method, signature);
    if (clearPending(e) || !id) {
        e->DeleteLocalRef(cls);
        return;
    }
    std::vector<jvalue> values;
    std::vector<jstring> strings;
    for (const std::string* a : args) {
        jstring s = e->NewStringUTF(a->c_str());
        strings.push_back(s);
        jvalue v;
        v.l = s;
        values.push_back(v);
    }
    e->CallStaticVoidMethodA(cls, id, values.data());
    clearPending(e);
    for (jstring s : strings) e->DeleteLocalRef(s);
    e->DeleteLocalRef(cls);
}

void JniHostBridge::hideAd() {
    callStatic("hideAd", "()V", {});
}
void JniHostBridge::showAd() {
    callStatic("showAd", "()V", {});
}
void JniHostBridge::loadAdmob() {
    callStatic("loadAdmob", "()V", {});
}
void JniHostBridge::isAvailAd() {
    callStatic("isAvailAd", "()V", {});
}

void JniHostBridge::showMoreApps(const std::string& link) {
    callStatic("showMoreApps", "(Ljava/lang/String;)V", {&link});
}

void JniHostBridge::setValueForCheckScreen(const std::string& value) {
    callStatic("setValueForCheckScreen", "(Ljava/lang/String;)V", {&value});
}

void JniHostBridge::loadApp(const std::string& a, const std::string& b, const std::string& c,
                            const std::string& d, const std::string& e, const std::string& f) {
    callStatic("loadApp",
               "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
               "Ljava/lang/String;Ljava/lang/String;)V",
               {&a, &b, &c, &d, &e, &f});
}

}  // namespace tc
