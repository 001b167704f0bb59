// The bridge level on the headless driver, with small hand-made skeletons (a box each, with
// every animation the level plays and lengths of its own: the crane in tests/data/bridge, the
// truck, mixer and roller of the road's tests) and stand-in pictures of the level's own sizes.
// The play script follows the hint hand from the crane's first tap to the mini-game offer; each
// row knows how long its stage takes.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/app/Globals.h"
#include "game/common/LevelKit.h"
#include "game/levels/bridge/bridge.h"
#include "game/panel/SettingPanel.h"
#include "levels/bridge/BridgeContent.h"
#include "support/GameTestSupport.h"
#include "support/LevelScript.h"

// What the tests read of the level (and may move, to set up a case).
struct bridgeTestAccess {
    bridge* l;
    tc::Layer* world() const { return l->worldLayer; }
    tc::Sprite* hand() const { return l->tapHand; }
    tc::SkeletonAnimation* crane() const { return l->crane; }
    tc::SkeletonAnimation* truck() const { return l->truck; }
    tc::SkeletonAnimation* mixer() const { return l->mixer; }
    tc::SkeletonAnimation* roller() const { return l->roller; }
    tc::Sprite* craneHolder() const { return l->craneHolder; }
    tc::Sprite* truckHolder() const { return l->truckHolder; }
    tc::Sprite* mixerHolder() const { return l->mixerHolder; }
    tc::Sprite* rollerHolder() const { return l->rollerHolder; }
    tc::Sprite* painter() const { return l->linePainter; }
    tc::Sprite* craneLoad() const { return l->craneLoad; }
    tc::Sprite* piece() const { return l->anglePiece; }
    tc::Sprite* upperTarget() const { return l->angleTargetUpper; }
    tc::Sprite* lowerTarget() const { return l->angleTargetLower; }
    // The pieces the crane sets, in delivery order.
    std::vector<tc::Sprite*> cranePieces() const {
        return {l->pillarRight, l->pillarLeft, l->deckRight, l->deckMiddle, l->deckLeft};
    }
    std::vector<tc::ProgressTimer*> bars() const {
        return {l->concreteBar1, l->concreteBar2, l->concreteBar3, l->whiteLineBar};
    }
    // The world's children in drawing order of creation (background, hand, then the table).
    std::vector<tc::Node*> worldInCreationOrder() const {
        return {l->background,       l->tapHand,         l->angleTargetUpper, l->craneHolder,
                l->truckHolder,      l->bridgeLineUpper, l->bridgeLineLower,  l->mixerHolder,
                l->rollerHolder,     l->linePainter,     l->pillarLeft,       l->pillarRight,
                l->deckRight,        l->deckMiddle,      l->deckLeft,         l->concreteBar1,
                l->concreteBar2,     l->concreteBar3,    l->whiteLineBar,     l->craneLoad,
                l->angleTargetLower, l->anglePiece};
    }
    tc::ParticleSystem* dust() const { return l->dustParticle; }
    tc::ParticleSystem* crude() const { return l->crudeParticle; }
    std::vector<tc::Sprite*> wheelsOf(const std::string& owner) const {
        if (owner == "Crane") return l->craneWheels;
        if (owner == "Truk") return l->truckWheels;
        if (owner == "Cocrate") return l->mixerWheels;
        return {l->rollerBackWheel, l->rollerFrontWheel};
    }
    std::string& wheelOwner() const { return l->wheelOwner; }
    int& wheelMode() const { return l->wheelMode; }
    int deliveryCount() const { return l->deliveryCount; }
    bool dragging() const { return l->dragging; }
    int anglesPlaced() const { return l->anglesPlaced; }
    float rightShift() const { return l->rightShift; }
    // Runs the painter's descent again.
    void painterComesDown() const { l->PainBoxCome(); }
};

namespace game::test {

// The test crane's swings (tests/data/bridge): from a tap to the set step, the first two
// animations of each swing.
constexpr double kDelivery[5] = {0.5 + 0.75 + 0.75 + 0.5, 0.75 + 0.5 + 0.5 + 1.0,
                                 0.5 + 0.5 + 1.0 + 0.75, 1.0 + 0.5 + 0.5 + 0.5,
                                 0.5 + 1.0 + 1.25 + 0.5};
// The first swing of the third and the fifth delivery, which the holder's moves last.
constexpr double kThirdSetSwing = 1.0, kFifthSetSwing = 1.25;

// The stages after the intro, in play order.
constexpr ScriptStage kScript[] = {
    {"1 right pillar", Answer::Tap, kDelivery[0]},
    {"1 left pillar", Answer::Tap, kDelivery[1]},
    {"1 right deck", Answer::Tap, kDelivery[2]},
    {"1 middle deck", Answer::Tap, kDelivery[3]},
    {"1 left deck, crane away, truck in", Answer::Tap, kDelivery[4] + 5 + 8},
    {"2 truck pour, mixer in", Answer::Tap, 3.5 + 4 + 3},
    {"3 mixer pour, roller in", Answer::Tap, 6 + 3 + 6},
    {"4 rolling, painter down", Answer::Tap, 5 + 2 + 2},
    {"5 painting, railings and angle piece", Answer::Tap, 3 + 1.5 + 0.5 + 1.5},
    {"6 upper angle", Answer::Drag, 1.5},
    {"6 lower angle, the offer", Answer::Drag, 2},
};
constexpr size_t kStageCount = sizeof(kScript) / sizeof(kScript[0]);
// Indexes into kScript.
constexpr size_t kTruckTap = 5, kMixerTap = 6, kRollerTap = 7, kPainterTap = 8, kUpperDrop = 9;

class BridgeLevel : public GameTest {
protected:
    static constexpr double kIntroSeconds = 3;

    explicit BridgeLevel(tc::Size view = {1024, 768}) : GameTest(view) {
        addBridgeTestContent(contentDir_);
    }
    void SetUp() override {
        auto* level = openLevel<bridge>();
        ASSERT_NE(level, nullptr);
        at_ = {level};
        ASSERT_TRUE(at_.crane()->isLoaded()) << at_.crane()->loadError();
        ASSERT_TRUE(at_.truck()->isLoaded()) << at_.truck()->loadError();
    }

    const bridgeTestAccess& at() const { return at_; }
    // A design point of the world layer, in world pixels (plain mapping).
    tc::Vec2 plain(float x, float y) { return {x * scaleX, y * scaleY}; }
    // Positions after moves: the same within float rounding.
    static ::testing::AssertionResult near(tc::Vec2 got, tc::Vec2 want) {
        if (std::abs(got.x - want.x) < 1e-2f && std::abs(got.y - want.y) < 1e-2f)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "at (" << got.x << ", " << got.y << "), not (" << want.x << ", " << want.y << ")";
    }
    // A point of the world layer on the screen.
    tc::Vec2 onScreen(tc::Vec2 world) { return at_.world()->convertToWorldSpace(world); }
    // The middle of a node's box, on the screen.
    tc::Vec2 middleOf(tc::Node* n) {
        return n->getParent()->convertToWorldSpace(n->getBoundingBox().center());
    }
    bool handShown() { return kit::handShowing(at_.hand()); }
    bool gateOpen() { return at_.l->touchListener->isEnabled(); }
    // Steps until a hint shows (or the offer is up); false after `limit` seconds.
    bool untilHint(double limit = 60) {
        for (double end = now() + limit; now() < end;) {
            if (handShown() || offerShown()) return true;
            driver().step();
        }
        return false;
    }
    void tapHint() { driver().tap(onScreen(at_.hand()->getPosition())); }
    // Drags the angle piece from where it waits onto the outline it belongs on, in small moves,
    // until it snaps; the time of the move that snapped it (-1 when it never did).
    double dragAnglePiece() {
        tc::Sprite* target = at_.anglesPlaced() == 0 ? at_.upperTarget() : at_.lowerTarget();
        tc::Vec2 from = onScreen(at_.piece()->getPosition());
        tc::Vec2 to = onScreen(target->getPosition());
        driver().touchDown(from);
        double snappedAt = -1;
        for (int i = 1; i <= 20 && at_.dragging(); ++i) {
            snappedAt = now();
            driver().touchMove(from + (to - from) * (static_cast<float>(i) / 20));
        }
        driver().touchUp(to);
        return at_.dragging() ? -1 : snappedAt;
    }
    // Answers the first `count` stages of the script, the way a player follows the hints.
    void play(size_t count) {
        playScript(
            kScript, count, [this] { return untilHint(); }, [this] { tapHint(); },
            [this] { dragAnglePiece(); });
    }
    int played(const std::string& file) {
        int n = 0;
        for (const std::string& f : allEffects()) n += f == file;
        return n;
    }
    // Things marked tappable: the four machines and the painter.
    int tappableThings() {
        int n = 0;
        for (tc::Node* m :
             {static_cast<tc::Node*>(at_.crane()), static_cast<tc::Node*>(at_.truck()),
              static_cast<tc::Node*>(at_.mixer()), static_cast<tc::Node*>(at_.roller())})
            n += kit::isTappable(m);
        return n;
    }

    bridgeTestAccess at_{nullptr};
};

}  // namespace game::test
