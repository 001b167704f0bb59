// The bridge level: a crane sets two pillars and three deck segments that slide in from the
// right, a dumper truck and a concrete mixer pour two layers of concrete over the deck, a road
// roller flattens the third, a line painter paints the white line, the two railings drop into
// place, and the child drags the angle piece onto its two outlines. The mini-game offer follows.
//
// Everything but the panel lives in one world layer that stands 130 x scaleX pixels left of the
// screen's origin and never moves. Positions are design units mapped plainly (x scaleX, y
// scaleY) or right-anchored (x kept at its distance from design x 768 in minscale units).
//
// Every stage ends with exactly one thing tappable (a machine's skeleton at opacity 255 instead
// of 254; the painter and the angle piece by their pictures) and the hint hand on it. Waits that
// match a crane swing take the swing's length from the skeleton, so any animation length works.
//
// The scene is in BridgeScene.cpp, the crane's deliveries in BridgeCrane.cpp, the concrete,
// rolling and painting stages in BridgeConcrete.cpp and the touch handling in BridgeTouch.cpp.
#pragma once

#include <string>
#include <vector>

#include "game/common/GameScreen.h"
#include "game/common/LevelKit.h"

class bridge : public GameScreen {
public:
    static tc::Scene* createScene();
    std::string className() const override { return "bridge"; }

protected:
    friend class GameScreen;
    bridge() = default;
    void init();
    void onTouchesBegan(const tc::TouchList& touches) override;
    void onTouchesMoved(const tc::TouchList& touches) override;
    void onTouchesEnded(const tc::TouchList& touches) override;
    void update(float dt) override;

private:
    // Tests read the scene and the play state through this (defined by the tests).
    friend struct bridgeTestAccess;
    // One of the crane's five deliveries (the table in BridgeCrane.cpp).
    struct Delivery;
    static const Delivery kDeliveries[5];
    using Stage = void (bridge::*)();

    // ---- the scene (BridgeScene.cpp) ----
    void addSprites();
    void addCraneAndTruck();
    void addMixerAndRoller();
    void addBridgeParts();
    void startIntro();
    // Right-anchored x (R), plain y.
    tc::Vec2 rightAnchored(float x, float y) const;
    // The per-frame wheel step of the machine named `owner`.
    void OtherWillMovement(std::string owner, int unused);
    // Shows the hint hand at a world position (every caller shows it).
    void TapHintFun(bool show, tc::Vec2 position);
    // An accepted tap parks the hint far off screen; the hand stays visible.
    void dismissHint();
    // The machine takes the next tap, and the hint points at it.
    void makeTappable(tc::Node* machine, tc::Vec2 hint);
    void setWheels(const char* owner, int mode);

    // ---- stage 1, the crane (BridgeCrane.cpp) ----
    void tapCrane();
    void ComeItem();
    void ComeItem1();
    void ComeItem2();
    void ComeItem3();
    void ComeItem4();
    void deliver(const Delivery& d);
    void setSwing(const Delivery& d);
    void setStep(const Delivery& d);
    // The crane plays three swings, one after the other, on track 1.
    void playSwings(const char* first, const char* second, const char* third);
    float swingSeconds(const char* first, const char* second);

    // ---- stages 2 to 5 (BridgeConcrete.cpp) ----
    void TruckCome();
    void tapTruck();
    void ConcrateFill();
    void RollingCome();
    void tapRoller();
    void PainBoxCome();
    void tapPainter();
    void dropRailingsAndAnglePiece();

    // ---- touches (BridgeTouch.cpp) ----
    bool tapCandidate();
    // What an accepted tap on each candidate does.
    void acceptCrane();
    void acceptTruck();
    void acceptMixer();
    void acceptRoller();
    void acceptPainter();
    void pickUpAnglePiece();
    void firstDrop();
    void secondDrop();
    void releaseAnglePiece();
    // The latest touch in the world layer's coordinates.
    tc::Vec2 touchInWorld() const;
    // The hint below the angle piece, where it waits.
    void hintBelowAnglePiece();

    // ---- scene members, in the order they are created ----
    tc::Layer* worldLayer = nullptr;
    tc::Sprite* background = nullptr;
    tc::Sprite* tapHand = nullptr;
    tc::Sprite* angleTargetUpper = nullptr;
    tc::Sprite* craneHolder = nullptr;
    tc::SkeletonAnimation* crane = nullptr;
    std::vector<tc::Sprite*> craneWheels;  // 3
    tc::Sprite* truckHolder = nullptr;
    tc::ParticleSystem* dustParticle = nullptr;
    tc::SkeletonAnimation* truck = nullptr;
    std::vector<tc::Sprite*> truckWheels;  // 3
    tc::Sprite* bridgeLineUpper = nullptr;
    tc::Sprite* bridgeLineLower = nullptr;
    tc::Sprite* mixerHolder = nullptr;
    tc::SkeletonAnimation* mixer = nullptr;
    std::vector<tc::Sprite*> mixerWheels;  // 3
    tc::ParticleSystem* crudeParticle = nullptr;
    tc::Sprite* rollerHolder = nullptr;
    tc::Sprite* rollerFrontWheel = nullptr;
    tc::SkeletonAnimation* roller = nullptr;
    tc::Sprite* rollerBackWheel = nullptr;
    tc::Sprite* linePainter = nullptr;
    tc::Sprite* pillarLeft = nullptr;
    tc::Sprite* pillarRight = nullptr;
    tc::Sprite* deckRight = nullptr;
    tc::Sprite* deckMiddle = nullptr;
    tc::Sprite* deckLeft = nullptr;
    tc::ProgressTimer* concreteBar1 = nullptr;
    tc::ProgressTimer* concreteBar2 = nullptr;
    tc::ProgressTimer* concreteBar3 = nullptr;
    tc::ProgressTimer* whiteLineBar = nullptr;
    tc::Sprite* craneLoad = nullptr;
    tc::Sprite* angleTargetLower = nullptr;
    tc::Sprite* anglePiece = nullptr;

    // ---- play state ----
    std::vector<std::string> itemNames;  // what the crane carries: pillars, then deck segments
    int deliveryCount = 0;               // accepted crane taps
    std::string wheelOwner;              // "Crane", "Truk", "Cocrate" or "Rol"
    int wheelMode = 0;                   // 1 forward, 2 backward, else standing at 0 degrees
    int wheelAngle = 0;
    kit::WheelOwners wheels;  // the wheels wheelOwner names
    int loopSoundA = 0;       // the two machine or work sounds that may be looping now
    int loopSoundB = 0;
    bool dragging = false;  // the angle piece is being dragged
    int anglesPlaced = 0;   // 0 none, 1 the upper one, 111 both
    float rightShift = 0;   // the right-anchored mapping's offset, pixels
};
