// The wall level's scene: every picture in the order it draws, the point tables, the first hint
// and the small pieces every stage uses (the hint hand, the panel's block). See WallBuild.h.
#include "game/levels/wall/WallBuild.h"

#include <cstdio>

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "game/app/Globals.h"
#include "game/common/Design.h"
#include "game/common/Effects.h"
#include "game/common/LevelKit.h"
#include "game/levels/wall/WallLayout.h"
#include "game/panel/SettingPanel.h"

using namespace tc;
using namespace kit;
using namespace wall;

namespace {

constexpr int kHandZ = 16;
constexpr int kCarriedZ = 15;
constexpr int kApplierZ = 5;
constexpr float kHandScale = 0.7f;
constexpr float kMarkerScale = 0.95f;
// Hints point down at their target with a bob.
constexpr int kHintRotation = 180;
constexpr int kHintBob = 2;
// A hint at a tool stands this far above it (design units, scaled by scaleY).
constexpr float kToolHintRise = 100;

std::string numbered(const char* pattern, int n) {
    char name[64];
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}

}  // namespace

Scene* WallBuild::createScene() {
    return wrapInScene(create());
}

WallBuild* WallBuild::create() {
    return make<WallBuild>();
}

void WallBuild::init() {
    ShowAd(false, false);
    installPanel(false);
    background = addBackdrop("wall2_bg.png");
    hintHand = Sprite::create("Indication_Hand.png");
    hintHand->setScale(kHandScale * scaleX, kHandScale * scaleY);
    hintHand->setVisible(false);
    addChild(hintHand, kHandZ);
    addSprites();
    // A sparkle that never shows keeps the sparkle's picture loaded, so the first half done
    // does not read it from disk in the middle of the play.
    ParticleSystem* spareSparkle = stoppedEmitter("starSuccess.plist", {});
    spareSparkle->setVisible(false);
    addChild(spareSparkle);
}

Sprite* WallBuild::stretched(const char* file, float x, float y, int z) {
    Sprite* s = stretchedPicture(file, design(x, y));
    addChild(s, z);
    return s;
}

Sprite* WallBuild::uniform(const char* file, float x, float y, int z) {
    Sprite* s = picture(file, design(x, y));
    s->setScale(minscale);
    addChild(s, z);
    return s;
}

void WallBuild::addSprites() {
    addWallAndProps();
    addBricks();
    addTools();
    addLayersAndPaint();
    for (int i = 0; i < kSlots; ++i) brickSlots[i] = at(kBrickSlots[i]);
    for (int i = 0; i < kRightThrows; ++i) rightThrowPoints[i] = at(kRightThrowPoints[i]);
    for (int i = 0; i < kLeftThrows; ++i) leftThrowPoints[i] = at(kLeftThrowPoints[i]);
    for (int i = 0; i < kSlots; ++i) slotMarkers[i]->setPosition(at(kBrickSlots[i]));
    runAction(chain(delay(kFirstHintDelay), then([this] { hintAt(kPileHint.x, kPileHint.y); })));
    stage = 1;
}

void WallBuild::addWallAndProps() {
    rightHalf = stretched("wall2_right6.png", kWallCentre.x, kWallCentre.y);
    leftHalf = stretched("wall2_left1.png", kWallCentre.x, kWallCentre.y);
    cementProp = uniform("wall_cement.png", 670, 226);
    sandProp = uniform("wall_sand.png", 227, 92);
}

void WallBuild::addBricks() {
    // From the bottom of the pile up, so that brick 1 draws on top.
    for (int k = kPileBricks; k >= 1; --k)
        pileBricks[k - 1] =
            stretched(numbered("wall_brick_%d.png", k).c_str(), kPileAt.x, kPileAt.y);
    carriedBrick = stretched("wall1_right_brick.png", 227, 92, kCarriedZ);
    carriedBrick->setVisible(false);
    for (Sprite*& marker : slotMarkers) {
        marker = picture("wall2_left_brick_indi.png", {});
        marker->setScale(kMarkerScale * scaleX, kMarkerScale * scaleY);
        marker->setVisible(false);
        addChild(marker);
    }
}

void WallBuild::addTools() {
    applier = uniform("wall_cement_applier1.png", kApplierRest.x, kApplierRest.y, kApplierZ);
    applierLoad = picture("wall_cement_applier2.png", {kApplierLoadAt.x, kApplierLoadAt.y});
    applier->addChild(applierLoad);
    auto mark = [this](const Splash& s) {
        Sprite* splash = uniform(s.picture, s.x, s.y);
        splash->setVisible(false);
        splash->setOpacity(kFaintMark);
        return splash;
    };
    for (int i = 0; i < kRightThrows; ++i) rightSplashes[i] = mark(kRightSplashes[i]);
    for (int i = 0; i < kLeftThrows; ++i) leftSplashes[i] = mark(kLeftSplashes[i]);
}

void WallBuild::addLayersAndPaint() {
    auto layer = [this](const char* file) {
        Sprite* s = stretched(file, kWallCentre.x, kWallCentre.y);
        s->setOpacity(0);
        return s;
    };
    cementRight = layer("wall2_cement1_1.png");
    cementLeft = layer("wall2_cement1_2.png");
    cart = uniform("wall_cart2.png", 43, 278);
    cart->setFlippedX(true);
    paintRight = layer("wall2_color1_1.png");
    paintLeft = layer("wall2_color1_2.png");
    colourGrid = uniform("grid.png", kGridAt.x, kGridAt.y);
    CommonExitEffect(colourGrid, 3);  // waits below the screen until stage 4
    for (int i = 0; i < kColours; ++i) {
        colourThumbs[i] =
            picture(numbered("color_thumb%d.png", i + 1).c_str(), {kThumbs[i].x, kThumbs[i].y});
        colourGrid->addChild(colourThumbs[i]);
    }
    roller = uniform("wall_roller_color1.png", kRollerStart.x, kRollerStart.y);
}

// ---- building blocks ----

void WallBuild::hintAt(float x, float y) {
    ArrowMove(hintHand, design(x, y), kHintRotation, kHintBob);
}

void WallBuild::hintAtTool(Sprite* tool) {
    ArrowMove(hintHand, tool->getPosition() + Vec2(0, kToolHintRise * scaleY), kHintRotation,
              kHintBob);
}

void WallBuild::hideHint() {
    hintHand->setVisible(false);
}

bool WallBuild::blockedByPanel() const {
    return Setting && (Setting->alertOpen() || Setting->offerShown);
}
