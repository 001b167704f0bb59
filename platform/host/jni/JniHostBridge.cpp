// The JNI host bridge; see JniHostBridge.h.
#include "platform/host/jni/JniHostBridge.h"

#include <vector>

#include "engine/base/Log.h"

namespace tc {

namespace {

// Carries host calls into Java: each public method names a static Java method and its signature,
// callStatic makes the call, and the echo bridge then gets the same call whether or not Java took
// it. The constructor pins the host class with a global reference, and env() finds the JNI
// environment of whichever thread is calling. The VM pointer here is process-wide, but a bridge
// works with the one passed to its constructor.
JavaVM* gVm = nullptr;

// Clears a pending exception; with `describe` and verbose logging the VM prints it first (what a
// host method threw is the host's own trouble, worth seeing when looking).
bool clearPending(JNIEnv* env, bool describe = false) {
    // Few JNI functions may be called while an exception is pending, so lookups and calls pass
    // through here before the next JNI step.
    if (!env->ExceptionCheck()) return false;
    if (describe && verboseLogging()) env->ExceptionDescribe();
    env->ExceptionClear();
    return true;
}

jclass globalClass(JNIEnv* env, const std::string& path) {
    jclass local = env->FindClass(path.c_str());
    if (clearPending(env) || !local) {
        logVerbose("tinycrew: host class " + path + " not found; host calls do nothing");
        return nullptr;
    }
    // A local reference is valid only on this thread and for the current native call; the global
    // one lets later calls from other threads use the class.
    auto global = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    return global;
}

}  // namespace

JavaVM* loadedJavaVM() {
    return gVm;
}

void setLoadedJavaVM(JavaVM* vm) {
    gVm = vm;
}

JniHostBridge::JniHostBridge(JavaVM* vm, const std::string& activityClass, HostBridge* echo)
    : vm_(vm), echo_(echo) {
    if (JNIEnv* e = env()) activity_ = globalClass(e, activityClass);
}

JniHostBridge::~JniHostBridge() {
    JNIEnv* e = env();
    if (e && activity_) e->DeleteGlobalRef(activity_);
}

JNIEnv* JniHostBridge::env() {
    if (!vm_) return nullptr;
    void* e = nullptr;
    // Any other GetEnv failure, such as an unsupported version, leaves e null, and the callers
    // treat that as no host.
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
    // A failed lookup returns null and also raises NoSuchMethodError, which must be cleared before
    // going on.
    if (clearPending(e) || !id) {
        logVerbose(std::string("tinycrew: the host has no method ") + method + signature);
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
    // The array form lets one function serve every signature here. The VM reads as many values as
    // the signature declares, so args must match it in count and order.
    e->CallStaticVoidMethodA(cls, id, values.data());
    clearPending(e, true);
    // On a thread attached from native code no return to Java frees local references, so they
    // would pile up call after call.
    for (jstring s : strings) e->DeleteLocalRef(s);
    e->DeleteLocalRef(cls);
}

void JniHostBridge::hideAd() {
    callStatic("hideAd", "()V", {});
    if (echo_) echo_->hideAd();
}
void JniHostBridge::showAd() {
    callStatic("showAd", "()V", {});
    if (echo_) echo_->showAd();
}
void JniHostBridge::loadAdmob() {
    callStatic("loadAdmob", "()V", {});
    if (echo_) echo_->loadAdmob();
}
void JniHostBridge::isAvailAd() {
    callStatic("isAvailAd", "()V", {});
    if (echo_) echo_->isAvailAd();
}

void JniHostBridge::showMoreApps(const std::string& link) {
    callStatic("showMoreApps", "(Ljava/lang/String;)V", {&link});
    if (echo_) echo_->showMoreApps(link);
}

void JniHostBridge::setValueForCheckScreen(const std::string& value) {
    callStatic("setValueForCheckScreen", "(Ljava/lang/String;)V", {&value});
    if (echo_) echo_->setValueForCheckScreen(value);
}

void JniHostBridge::loadApp(const std::string& a, const std::string& b, const std::string& c,
                            const std::string& d, const std::string& e, const std::string& f) {
    callStatic("loadApp",
               "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
               "Ljava/lang/String;Ljava/lang/String;)V",
               {&a, &b, &c, &d, &e, &f});
    if (echo_) echo_->loadApp(a, b, c, d, e, f);
}

}  // namespace tc
