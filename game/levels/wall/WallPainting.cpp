// Stages 3 to 5 of the wall level and its end: the cement spread by rubbing the trowel over the
// thrown lumps, one colour chosen on the board, the wall painted by rubbing the roller over it,
// then the mini-game offer. Progress is only ever the opacity of the layers: every touch-moved
// event in which the tool overlaps a target adds a fixed step. See WallBuild.h.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "game/app/Globals.h"
#include "game/common/Design.h"
#include "game/common/Effects.h"
#include "game/common/LevelKit.h"
#include "game/levels/wall/WallBuild.h"
#include "game/levels/wall/WallLayout.h"
#include "game/panel/SettingPanel.h"

using namespace tc;
using namespace kit;
using namespace wall;

namespace {

// Doubles as the finished flag of a half: a layer that reaches kDoneAt (240) is set straight to
// this value, and later rubs test for it and leave the layer alone.
constexpr uint8_t kDone = 255;

// The sum is an int, so it is clamped before it is narrowed. A lump at opacity 1 stepped by -2
// ends at 0 instead of wrapping round to 255.
uint8_t stepped(uint8_t opacity, int step) {
    return static_cast<uint8_t>(std::clamp(opacity + step, 0, 255));
}

// The zones are in design units but the tip is in pixels, so both axes are scaled before they are
// compared.
Rect scaled(const Rect& r) {
    return {r.origin.x * scaleX, r.origin.y * scaleY, r.size.width * scaleX,
            r.size.height * scaleY};
}

// The index counts from 0 and the picture files from 1: index 2 gives wall_roller_color3.png.
std::string colourPicture(const char* pattern, int colour) {
    char name[64];
    std::snprintf(name, sizeof name, pattern, colour + 1);
    return name;
}

}  // namespace

void WallBuild::grabTool(Sprite* tool) {
    hideHint();
    dragging = true;
    tool->setPosition(lastTouch);
}

void WallBuild::rubSound(const char* file) {
    // The delay running on the background is the timer itself, so any other action put on that
    // sprite would hold the sound back too.
    if (background->getNumberOfRunningActions() > 0) return;
    rubSoundId = Director::get()->audio().playEffect(file);
    background->runAction(delay(kRubSoundSeconds));
}

// ---- stage 3: spreading cement ----

void WallBuild::spreadCement() {
    applier->setPosition(lastTouch);
    if (spreadHalf(rightSplashes.data(), kRightThrows, cementRight, at(kSparkleRight))) return;
    spreadHalf(leftSplashes.data(), kLeftThrows, cementLeft, at(kSparkleLeftCement));
}

// Each overlapped lump counts separately, so touching two in one event moves the layer by 4. One
// lump alone can finish a half: 120 hits bring the layer to 240, while the lump needs 128 to fade
// from 255 to 0.
bool WallBuild::spreadHalf(Sprite* const* splashes, int count, Sprite* layer, Vec2 sparkle) {
    Rect box = applier->getBoundingBox();
    for (int i = 0; i < count; ++i) {
        Sprite* splash = splashes[i];
        if (splash->getOpacity() == 0 || layer->getOpacity() == kDone) continue;
        if (!box.intersectsRect(splash->getBoundingBox())) continue;
        rubSound("cement_apply.mp3");
        splash->setOpacity(stepped(splash->getOpacity(), -kSplashStep));
        layer->setOpacity(stepped(layer->getOpacity(), kCementStep));
        if (layer->getOpacity() < kDoneAt) continue;
        DelayParticle(1, this, sparkle);
        layer->setOpacity(kDone);
        // Clears what is left of the lumps, including those never rubbed, now that the full layer
        // covers the half.
        for (int k = 0; k < count; ++k) splashes[k]->setOpacity(0);
        // Tested only just after a half is filled, so either half may be last and cementDone runs
        // once.
        if (cementRight->getOpacity() == kDone && cementLeft->getOpacity() == kDone) {
            cementDone();
            return true;
        }
    }
    return false;
}

void WallBuild::cementDone() {
    dragging = false;
    // The gate (1.1 s) outlasts the trowel's 1.0 s exit.
    TouchOff(kCementDoneGate);
    applier->runAction(chain(together(moveTo(kToolExitSeconds, at(kApplierExit)),
                                      rotateTo(kToolExitSeconds, kApplierSpreadAngle)),
                             then([this] { clearTheSite(); })));
}

void WallBuild::clearTheSite() {
    std::vector<Sprite*> props(pileBricks.begin(), pileBricks.end());
    props.insert(props.end(), {cart, cementProp, sandProp});
    for (Sprite* p : props) p->runAction(moveBy(kPropsDropSeconds, {0, kPropsDrop}));
    // One delay on the level, as long as the drop, stands for the end of all the props' moves;
    // stage 4 starts only then.
    runAction(chain(delay(kPropsDropSeconds), then([this] {
                        stage = 4;
                        CommonEntryEffect(colourGrid, 3);
                    })));
}

void WallBuild::releaseApplier() {
    // Slightly longer than the 0.5 s slide back, so a new touch cannot pull against the running
    // move.
    TouchOff(kReturnGate);
    hideHint();
    // dragging stays set: from now on any drag pulls the trowel to the finger.
    applier->runAction(chain(together(moveTo(kReleaseSeconds, at(kApplierSpreadRest)),
                                      rotateTo(kReleaseSeconds, kApplierSpreadAngle)),
                             then([this] { hintAtTool(applier); })));
}

// ---- stage 4: the colour ----

void WallBuild::chooseColour() {
    // The tins are children of the board, so their boxes are in its coordinates and the touch must
    // be converted first.
    Vec2 onBoard = colourGrid->convertToNodeSpace(lastTouch);
    int chosen = 0;
    while (chosen < kColours && !colourThumbs[chosen]->getBoundingBox().containsPoint(onBoard))
        ++chosen;
    // A tap beside the tins changes nothing: the hint stays and no gate closes.
    if (chosen == kColours) return;
    hideHint();
    // Covers the two pulse steps (0.6 s), so a second tap cannot choose again before applyColour
    // runs.
    TouchOff(kColourGate);
    TapSound();
    // The pulse is relative to the tin's own size on the board (the board carries minscale).
    Sprite* thumb = colourThumbs[chosen];
    float size = thumb->getScale();
    thumb->runAction(chain(scaleTo(kPulseStepSeconds, kPulseScale * size),
                           scaleTo(kPulseStepSeconds, size), then([this] { applyColour(); })));
    colourIndex = chosen;
    dragging = false;
}

void WallBuild::applyColour() {
    CommonExitEffect(colourGrid, 3);
    roller->setTexture(colourPicture("wall_roller_color%d.png", colourIndex));
    // Both paint layers are still at opacity 0 here, so the change of picture is not seen.
    paintRight->setTexture(colourPicture("wall2_color%d_1.png", colourIndex));
    paintLeft->setTexture(colourPicture("wall2_color%d_2.png", colourIndex));
    stage = 5;
    roller->runAction(chain(delay(kRollerWait), moveTo(kRollerInSeconds, at(kRollerRest)),
                            then([this] { hintAtTool(roller); })));
}

// ---- stage 5: painting ----

Rect WallBuild::rollerTip() const {
    Rect box = roller->getBoundingBox();
    // With y pointing up, the square extends right and upward from the corner. At scale 1, a box
    // with left 400 and top 300 gives x 400 to 450 and y 300 to 350.
    return {box.minX(), box.maxY(), kRollerTipSide * scaleX, kRollerTipSide * scaleY};
}

void WallBuild::paint() {
    roller->setPosition(lastTouch);
    Rect tip = rollerTip();
    if (paintHalf(tip, scaled(kPaintZoneLeft), paintLeft, at(kSparkleLeftPaint))) return;
    paintHalf(tip, scaled(kPaintZoneRight), paintRight, at(kSparkleRight));
}

// Any spot in the zone counts for the whole half, which takes 240 counted events at one step each.
// The zones lie 141 units apart and the tip is 50 wide, so one event paints at most one half.
bool WallBuild::paintHalf(const Rect& tip, const Rect& zone, Sprite* layer, Vec2 sparkle) {
    if (layer->getOpacity() == kDone || !tip.intersectsRect(zone)) return false;
    rubSound("color_applier.mp3");
    layer->setOpacity(stepped(layer->getOpacity(), kPaintStep));
    if (layer->getOpacity() < kDoneAt) return false;
    layer->setOpacity(kDone);
    DelayParticle(1, this, sparkle);
    if (paintRight->getOpacity() != kDone || paintLeft->getOpacity() != kDone) return false;
    paintingDone();
    return true;
}

void WallBuild::paintingDone() {
    dragging = false;
    // Spans the roller's exit (1.0 s) and the wait before the offer (1.0 s).
    TouchOff(kFinishGate);
    stopSound(rubSoundId);
    roller->runAction(chain(moveTo(kToolExitSeconds, at(kRollerExit)), then([this] {
                                runAction(chain(delay(kOfferWait), then([] {
                                                    if (Setting) Setting->HaveUPlayMiniGame();
                                                })));
                            })));
}

void WallBuild::releaseRoller() {
    TouchOff(kReturnGate);
    hideHint();
    // dragging stays set, as for the trowel.
    roller->runAction(
        chain(moveTo(kReleaseSeconds, at(kRollerRelease)), then([this] { hintAtTool(roller); })));
}
