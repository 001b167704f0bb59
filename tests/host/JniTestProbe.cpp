// Test-only natives for the JNI test host: boot a headless engine with the JNI host bridge,
// step it, make the game's host calls, and read back what the host's natives did.
#include <jni.h>

#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/scene/Layer.h"
#include "engine/storage/KeyValueStore.h"
#include "game/app/AdmobHelper.h"
#include "game/app/Globals.h"
#include "game/app/Settings.h"
#include "platform/headless/HeadlessDriver.h"
#include "platform/host/jni/JniHostBridge.h"

namespace {
// Exports the static natives through which a Java test drives one headless game, held in two
// globals shared by all the calls. boot fills both and has to come before step, the store and
// message box queries and hasEnded, which use gDriver without a null check. callMissingClass
// stands apart: it builds a bridge of its own and leaves both globals alone. shutdown empties them
// in a fixed order.
std::unique_ptr<tc::HeadlessDriver> gDriver;
std::unique_ptr<tc::JniHostBridge> gBridge;

// Copies the characters before releasing them, so the result outlives the JNI buffer.
// GetStringUTFChars gives null when it fails; the result is then empty and there is nothing to
// release.
std::string text(JNIEnv* env, jstring s) {
    const char* chars = env->GetStringUTFChars(s, nullptr);
    std::string out = chars ? chars : "";
    if (chars) env->ReleaseStringUTFChars(s, chars);
    return out;
}
}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_tinycrew_test_Probe_boot(JNIEnv*, jclass) {
    gDriver = std::make_unique<tc::HeadlessDriver>();
    // Kept in a global because setHost gets only a raw pointer: the bridge has to live as long as
    // the director may use it.
    gBridge =
        std::make_unique<tc::JniHostBridge>(tc::loadedJavaVM(), gameSettings().hostActivityClass);
    // The driver's own services stay; only the host is the real one.
    gDriver->director().setHost(gBridge.get());
    gDriver->director().runWithScene(tc::Scene::create());
}

JNIEXPORT void JNICALL Java_tinycrew_test_Probe_step(JNIEnv*, jclass) {
    gDriver->step();
}

JNIEXPORT void JNICALL Java_tinycrew_test_Probe_callHost(JNIEnv*, jclass) {
    AdmobHelper::hideAd();
    AdmobHelper::showAd();
    AdmobHelper::loadAdmob();
    AdmobHelper::isAvailAd();
    // The last two bytes are é in UTF-8, so the address carries a non-ASCII character as well as
    // query marks.
    AdmobHelper::showMoreApps("https://example.org/more?x=1&y=\xc3\xa9");
    AdmobHelper::setValueForCheckScreen("closeApp");
}

JNIEXPORT jstring JNICALL Java_tinycrew_test_Probe_callMissingClass(JNIEnv* env, jclass,
                                                                    jboolean verbose) {
    // A bridge to a class the host lacks: every call is a quiet no-op; what it logs is returned.
    std::string lines;
    tc::setLogSink([&lines](tc::LogLevel, const std::string& line) { lines += line + "\n"; });
    tc::setVerboseLogging(verbose);
    {
        // The inner block destroys the bridge while the sink is still installed, so anything
        // logged on its way out is returned too.
        tc::JniHostBridge missing(tc::loadedJavaVM(), "tinycrew/test/NoSuchHost");
        if (missing.hasHostClass()) lines += "found a class that does not exist\n";
        missing.hideAd();
        missing.showMoreApps("x");
    }
    tc::setVerboseLogging(false);
    // The sink refers to the local string, so it has to be replaced before this function returns.
    tc::setLogSink({});
    return env->NewStringUTF(lines.c_str());
}

JNIEXPORT jboolean JNICALL Java_tinycrew_test_Probe_storeBool(JNIEnv* env, jclass, jstring key) {
    return gDriver->director().store().getBoolForKey(text(env, key));
}

JNIEXPORT jboolean JNICALL Java_tinycrew_test_Probe_storeHas(JNIEnv* env, jclass, jstring key) {
    return gDriver->director().store().hasKey(text(env, key));
}

JNIEXPORT jboolean JNICALL Java_tinycrew_test_Probe_isAvail(JNIEnv*, jclass) {
    return isAvail;
}

JNIEXPORT jboolean JNICALL Java_tinycrew_test_Probe_isBannerShow(JNIEnv*, jclass) {
    return IsBannerShow;
}

JNIEXPORT jstring JNICALL Java_tinycrew_test_Probe_lastMessageBox(JNIEnv* env, jclass) {
    const auto& boxes = gDriver->platform().boxes;
    // Testing for an empty list first keeps back() from being called with no box recorded.
    std::string line = boxes.empty() ? "" : boxes.back().title + "|" + boxes.back().message;
    return env->NewStringUTF(line.c_str());
}

JNIEXPORT jint JNICALL Java_tinycrew_test_Probe_messageBoxes(JNIEnv*, jclass) {
    return static_cast<jint>(gDriver->platform().boxes.size());
}

JNIEXPORT jboolean JNICALL Java_tinycrew_test_Probe_hasEnded(JNIEnv*, jclass) {
    return gDriver->director().hasEnded();
}

JNIEXPORT void JNICALL Java_tinycrew_test_Probe_shutdown(JNIEnv*, jclass) {
    // The driver goes first, since its director still points at the bridge.
    gDriver.reset();
    gBridge.reset();
}

}  // extern "C"
