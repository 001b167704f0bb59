// The library's JNI entry: when the host's VM loads the library, remember the VM and register
// the host's native methods on the host classes named in the settings.
#include <jni.h>

#include "game/app/HostNatives.h"
#include "game/app/Settings.h"
#include "platform/host/jni/JniHostBridge.h"

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    using tc::nativeMethod;
    using tc::noArgNative;
    tc::setLoadedJavaVM(vm);
    void* raw = nullptr;
    if (vm->GetEnv(&raw, JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    auto* env = static_cast<JNIEnv*>(raw);
    const GameSettings& s = gameSettings();
    tc::registerNatives(
        env, s.hostActivityClass,
        {nativeMethod("myCppFunction", noArgNative<HostNatives::myCppFunction>),
         nativeMethod("myInternetMessage", noArgNative<HostNatives::myInternetMessage>),
         nativeMethod("AvailAd", noArgNative<HostNatives::AvailAd>),
         nativeMethod("NotAvailAd", noArgNative<HostNatives::NotAvailAd>),
         nativeMethod("ShowBannerAd", noArgNative<HostNatives::ShowBannerAd>),
         nativeMethod("HideBannerAd", noArgNative<HostNatives::HideBannerAd>),
         nativeMethod("initGameViaNative", noArgNative<HostNatives::initGameViaNative>)});
    tc::registerNatives(env, s.hostFeedbackClass,
                        {nativeMethod("endGame", noArgNative<HostNatives::endGame>)});
    return JNI_VERSION_1_6;
}
