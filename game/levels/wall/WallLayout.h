// The wall level's fixed places and times, in design units (1024 x 768) and seconds: where the
// bricks go, where the trowel throws from, where the tools rest, the painting zones and where
// each half sparkles when it is done. The level multiplies points by scaleX and scaleY.
#pragma once

#include <cstdint>

#include "engine/base/Geometry.h"
#include "game/common/Design.h"

namespace wall {

struct Point {
    float x, y;
};
// A design point in the view's pixels.
inline tc::Vec2 at(Point p) {
    return design(p.x, p.y);
}

// The seven brick slots of the left half, in filling order.
constexpr Point kBrickSlots[7] = {{202, 485}, {241, 520}, {158, 520}, {370, 560},
                                  {284, 557}, {199, 556}, {115, 558}};
// Where the trowel throws each splash from: two on the right, then three on the left.
constexpr Point kRightThrowPoints[2] = {{836, 484}, {957, 405}};
constexpr Point kLeftThrowPoints[3] = {{203, 534}, {387, 518}, {611, 512}};

// The splash marks: picture and place, in throwing order on each half.
struct Splash {
    const char* picture;
    float x, y;
};
constexpr Splash kRightSplashes[2] = {{"wall_cement_splash3.png", 801, 402},
                                      {"wall_cement_splash1.png", 931, 320}};
constexpr Splash kLeftSplashes[3] = {{"wall_cement_splash3.png", 153, 468},
                                     {"wall_cement_splash1.png", 340, 478},
                                     {"wall_cement_splash3.png", 570, 460}};
constexpr uint8_t kFaintMark = 150;

// Every wall-sized picture stands here, stretched to the view.
constexpr Point kWallCentre = {512, 322};
constexpr Point kPileAt = {334, 233};
constexpr Point kPileHint = {348, 352};

constexpr Point kApplierRest = {690, 290};
// After the fifth throw the trowel waits beside the wall, turned to spread.
constexpr Point kApplierSpreadRest = {911, 458};
constexpr float kApplierSpreadAngle = 80;
constexpr Point kApplierExit = {2511, 458};
// The lump on the trowel, in the trowel's own (unscaled) pixels.
constexpr Point kApplierLoadAt = {88, 60};

constexpr Point kRollerStart = {1933, 231};
constexpr Point kRollerRest = {512, 231};
constexpr Point kRollerRelease = {933, 231};
constexpr Point kRollerExit = {2500, 458};

constexpr Point kGridAt = {509, 169};
// The colour tins on the board, in the board's own (unscaled) pixels.
constexpr Point kThumbs[5] = {{92, 67}, {184, 67}, {276, 67}, {368, 67}, {460, 67}};

// Painting counts while the roller's tip overlaps a zone (origin, width, height).
constexpr tc::Rect kPaintZoneLeft = {76, 371, 527, 168};
constexpr tc::Rect kPaintZoneRight = {744, 366, 200, 200};
// The roller paints with a square of this side on the top-left corner of its box.
constexpr float kRollerTipSide = 50;

// Where each half sparkles when it is done.
constexpr Point kSparkleRight = kRightThrowPoints[1];
constexpr Point kSparkleLeftCement = kLeftThrowPoints[1];
constexpr Point kSparkleLeftPaint = kLeftThrowPoints[0];

// Coverage: opacity steps per counted move event, and the level at which a half is done.
constexpr int kSplashStep = 2;
constexpr int kCementStep = 2;
constexpr int kPaintStep = 1;
constexpr int kDoneAt = 240;

// ---- times (seconds) ----
constexpr double kFirstHintDelay = 0.5;
constexpr double kSettleSeconds = 0.2;
constexpr float kSettleGate = 0.5f;
constexpr double kJumpSeconds = 0.5;
constexpr float kJumpHeight = 100;
constexpr float kReturnGate = 0.6f;
constexpr double kThrowStepSeconds = 0.2;
constexpr float kThrowTilt = -10;
constexpr double kToSpreadRestSeconds = 0.5;
constexpr double kReleaseSeconds = 0.5;
constexpr float kCementDoneGate = 1.1f;
constexpr double kToolExitSeconds = 1.0;
// The props leave straight down by 1000 points, not scaled, so they clear any screen.
constexpr float kPropsDrop = -1000;
constexpr double kPropsDropSeconds = 2.0;
constexpr float kColourGate = 0.7f;
constexpr double kPulseStepSeconds = 0.3;
constexpr float kPulseScale = 0.9f;
constexpr double kRollerWait = 0.8;
constexpr double kRollerInSeconds = 0.5;
constexpr float kFinishGate = 2.0f;
constexpr double kOfferWait = 1.0;
constexpr double kRubSoundSeconds = 0.67;

}  // namespace wall
