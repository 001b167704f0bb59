// Shared effects; see Effects.h.
#include "game/common/Effects.h"

#include "engine/actions/Ease.h"
#include "engine/actions/IntervalActions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/app/AdmobHelper.h"
#include "game/app/Globals.h"

// Plays the shared sounds and runs the shared node animations. The two slides form a pair over
// entryOffset(): CommonExitEffect() subtracts a direction's offset at once, and
// CommonEntryEffect() later moves the node by that same offset. The node returns to its place only
// if both calls get the same direction.
const char* const kPraiseVoices[15] = {
    "awesome.mp3",   "fantastic.mp3", "how ameing.mp3", "have a so much fun.mp3", "impressive.mp3",
    "nice work.mp3", "perfect.mp3",   "thank you.mp3",  "wonderful.mp3",          "superb.mp3",
    "very good.mp3", "well done.mp3", "nice going.mp3", "mind blowing.mp3",       "marvelous.mp3",
};

namespace {

void playEffect(const char* file) {
    tc::Director::get()->audio().playEffect(file);
}

// The slide offset of a direction, in pixels; false for a direction that is not 1 to 4.
bool entryOffset(int direction, tc::Vec2& offset) {
    // With scaleX 2, direction 1 gives 1800 pixels: a node at x 1000 jumps to -800 on exit and
    // slides back to 1000 on entry.
    switch (direction) {
        case 1:
            offset = {900 * scaleX, 0};
            return true;
        case 2:
            offset = {-900 * scaleX, 0};
            return true;
        case 3:
            offset = {0, 900 * scaleY};
            return true;
        case 4:
            offset = {0, -900 * scaleY};
            return true;
        default:
            return false;
    }
}

}  // namespace

void TapSound() {
    playEffect("playSound.mp3");
}

void Apprication() {
    // The remainder is an index from 0 to 14, so the 15 must change together with the length of
    // the list.
    playEffect(kPraiseVoices[tc::Random::systemRandom32() % 15]);
}

void TapEffect(tc::Node* node) {
    // Both targets are absolute scales, so the node ends at minscale whatever scale it had before.
    node->runAction(tc::Sequence::create(tc::ScaleTo::create(0.3, 1.1f * minscale),
                                         tc::ScaleTo::create(0.3, minscale)));
}

void ShowAd(bool show, bool reload) {
    // The load request goes out before the banner switch, and also when the banner is being
    // hidden.
    if (reload) AdmobHelper::loadAdmob();
    if (show)
        AdmobHelper::showAd();
    else
        AdmobHelper::hideAd();
}

float DurationAnimaion(tc::SkeletonAnimation* skeleton, const std::string& name) {
    // A null skeleton counts as length 0.
    return skeleton ? skeleton->getAnimationDuration(name) : 0.0f;
}

void CommonEntryEffect(tc::Node* node, int direction) {
    tc::Vec2 offset;
    if (!entryOffset(direction, offset)) return;
    node->runAction(tc::Sequence::create(tc::DelayTime::create(0.2),
                                         tc::EaseBackInOut::create(tc::MoveBy::create(1.0, offset)),
                                         tc::DelayTime::create(0.2)));
}

void CommonExitEffect(tc::Node* node, int direction) {
    tc::Vec2 offset;
    if (!entryOffset(direction, offset)) return;
    node->setPosition(node->getPosition() - offset);
}
