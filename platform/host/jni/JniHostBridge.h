// The host on a device: the game's host calls become static void calls on the host activity
// class through JNI. The class is looked up once, on the thread that builds the bridge (a thread
// inside a native call of the host sees the application's classes); each call looks the method
// up by name and signature. A call that cannot be made (class or method missing, or the method
// throws) does nothing more and leaves no Java exception pending. Calls from threads the VM
// does not know attach them.
#pragma once

#include <jni.h>

#include <initializer_list>
#include <string>

#include "engine/platform/HostBridge.h"

namespace tc {

class JniHostBridge : public HostBridge {
public:
    // `activityClass` is a JNI class path ("org/tinycrew/app/AppActivity"). Every call is
    // passed on to `echo` too, after the host had it (may be null; the recording host of a
    // scripted run, so that the script sees the calls).
    JniHostBridge(JavaVM* vm, const std::string& activityClass, HostBridge* echo = nullptr);
    ~JniHostBridge() override;
    JniHostBridge(const JniHostBridge&) = delete;
    JniHostBridge& operator=(const JniHostBridge&) = delete;

    // Whether the host class was found (when not, every call only reaches `echo`).
    bool hasHostClass() const { return activity_ != nullptr; }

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
    jclass activity_ = nullptr;  // global reference, taken on the building thread
    HostBridge* echo_;
};

// The Java VM the library was loaded into (null when not loaded by a VM); JNI_OnLoad sets it.
JavaVM* loadedJavaVM();
void setLoadedJavaVM(JavaVM* vm);

}  // namespace tc
