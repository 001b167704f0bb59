// The road level: a dumper truck carries sand and concrete from an excavator to the road, a
// road roller flattens it, the asphalt bucket is dragged onto a mixer truck that spreads
// asphalt, and a line painter paints the markings, across a work site about two and a half
// screens wide that one world layer scrolls through.
//
// Every stage is a chain of engine actions that ends with exactly one machine tappable (its
// skeleton's opacity 255 instead of 254; the line painter uses its picture's opacity) and the
// hint hand on it; the tap on that machine starts the next stage. Timed waits that match a
// skeletal animation take its length from the skeleton, so any animation length works.
//
// The scene (members, mappings, the wheels) is in MakingRode.cpp, the earthworks stages in
// RoadEarthworks.cpp, the paving stages and the finish in RoadPaving.cpp and the touch
// handling in RoadTouch.cpp.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/common/GameScreen.h"
#include "game/common/LevelKit.h"

// The level's members and play state. The level holds them as a private base, so only its own
// code (and the tests, through MakingRodeTestAccess) reads them.
struct MakingRodeState {
    // ---- scene members, in the order they are created ----
    tc::Layer* worldLayer = nullptr;  // the scrolling camera
    tc::Sprite* roadBackground1 = nullptr;
    tc::Sprite* roadBackground2 = nullptr;
    tc::Sprite* truckHolder = nullptr;
    tc::ParticleSystem* dustParticle = nullptr;
    tc::SkeletonAnimation* truck = nullptr;
    std::vector<tc::Sprite*> truckWheels;  // 3
    tc::Sprite* excavatorHolder = nullptr;
    std::vector<tc::Sprite*> excavatorWheels;  // 2
    tc::SkeletonAnimation* excavator = nullptr;
    tc::Sprite* rollerHolder = nullptr;
    tc::Sprite* rollerFrontWheel = nullptr;
    tc::SkeletonAnimation* roller = nullptr;
    tc::Sprite* rollerBackWheel = nullptr;
    tc::Sprite* mixerHolder = nullptr;
    tc::SkeletonAnimation* mixer = nullptr;
    std::vector<tc::Sprite*> mixerWheels;  // 3
    tc::ParticleSystem* crudeParticle = nullptr;
    tc::Sprite* asphaltBucket = nullptr;
    tc::Sprite* asphaltPour = nullptr;
    tc::Sprite* materialPile = nullptr;
    tc::Sprite* materialFall = nullptr;
    tc::Sprite* roadDirt = nullptr;
    tc::Sprite* roadDent1 = nullptr;
    tc::Sprite* roadDent2 = nullptr;
    tc::Sprite* sandRoadA = nullptr;
    tc::Sprite* sandRoadB = nullptr;
    tc::Sprite* dentSand1 = nullptr;
    tc::Sprite* dentSand2 = nullptr;
    tc::ProgressTimer* roadBar1 = nullptr;
    tc::ProgressTimer* roadBar2 = nullptr;
    tc::ProgressTimer* roadBar3 = nullptr;
    tc::ProgressTimer* roadBar4 = nullptr;
    tc::Sprite* linePainter = nullptr;
    tc::Sprite* roadLine = nullptr;
    tc::Sprite* tapHand = nullptr;
    tc::Sprite* dragHand = nullptr;

    // ---- play state ----
    int truckTaps = 0;   // accepted truck taps; selects the truck's next trip
    int rollerTaps = 0;  // accepted roller taps; selects the roller's next move
    int loadCount = 0;   // scoops in the current truck load, 0 to 3
    bool concreteMode = false;
    bool bucketArmed = false;  // the asphalt bucket may be dragged
    bool dragging = false;
    int truckWheelMode = 0;  // 0 stand, 2 roll forward, 3 roll backward
    int truckWheelAngle = 0;
    int otherWheelMode = 0;  // for wheelOwner: 1 forward, 2 backward, else stand at 0
    int otherWheelAngle = 0;
    std::string wheelOwner;        // "Exc", "Rol" or "OilT"
    kit::WheelOwners otherWheels;  // the wheels wheelOwner names
    int engineSound = 0;           // the looping machine sound of the move under way
    float rightShift = 0;          // offsets of the right- and mid-anchored mappings, pixels
    float midShift = 0;
};

class MakingRode : public GameScreen, private MakingRodeState {
public:
    static tc::Scene* createScene();
    static MakingRode* create();
    std::string className() const override { return "MakingRode"; }

    // The tappable marker: a machine with this opacity takes the next tap.
    static constexpr uint8_t kTappable = kit::kTappable;
    static constexpr uint8_t kIdle = kit::kIdle;
    // Where the hint hand goes while no hint is shown.
    static constexpr float kParkedHand = kit::kParkedHand;

    // ---- stages: the earthworks ----
    void FistTrukDownSideCome();
    void SendPutInTruck();
    void SendPutSendRod();
    void SendPutSend();
    void SendPutSend1();
    void GoToDownSide();
    void ComeRollerFistTime();
    void ComeRollerFistTimeBack();
    void ComeRollerFistTime1();
    void ComeRollerFistTimeBack1();
    // ---- stages: paving and finish ----
    void TrukConcrateGo();
    void TrukConcrateFall();
    void TrukConcrateGo1();
    void TrukConcrateFall1();
    void RoallerMove();
    void ConcrateTurk();
    void ConcrateTurkWrok();
    void GoBackRollerInmainPos();
    void PaintWork();

    // The per-frame wheel step of the machine named `owner` ("Exc", "Rol", "OilT").
    void OtherWillMovement(std::string owner, int unused);
    void update(float dt) override;

    // The design-to-pixel mappings: right-anchored (R) and mid-anchored (M) x, plain y.
    tc::Vec2 rightAnchored(float x, float y) const;
    tc::Vec2 midAnchored(float x, float y) const;
    // A plain hint beside a machine whose holder stands at the plain point `holderAt`: the hint
    // keeps its offset from the holder at the holder's own scale. Plain positions stretch with
    // `scaleX` while a machine drawn at `minscale` does not, so on a screen wider than 4:3 the
    // plain hint itself would stand beside the machine. On 4:3 it is the plain hint.
    tc::Vec2 besideHolder(const tc::Sprite* holder, tc::Vec2 holderAt, tc::Vec2 hint) const;
    // The drop zone of the asphalt bucket, in world pixels.
    tc::Rect dropZone() const;

protected:
    friend class GameScreen;
    friend struct MakingRodeTestAccess;
    MakingRode() = default;
    void init();
    void onTouchesBegan(const tc::TouchList& touches) override;
    void onTouchesMoved(const tc::TouchList& touches) override;
    void onTouchesEnded(const tc::TouchList& touches) override;

private:
    void addSprites();
    void addMachines();
    void addRoadLayers();

    // Stage building blocks.
    void machineSound(const char* file);
    void stopSound();
    void makeTappable(tc::SkeletonAnimation* machine, tc::Vec2 hint);
    void showTapHand(tc::Vec2 hint);
    void parkTapHand();
    // The truck's climb from the road up to the excavator, then `endStep`.
    void truckClimb(std::function<void()> endStep);
    // The scoop steps of a load (SendPutInTruck is the first).
    void scoopPour();
    void scoopLoaded();
    void scoopBack();
    // The truck tips a pile of sand.
    void dumpSand(tc::Sprite* pile, tc::Vec2 hint, bool soundStopsAtOnce);

    // Touch handling.
    bool tapMachine();
    void tapTruck();
    void tapRoller();
    void grabBucket();
    void dropBucket();
    void releaseBucketEarly();
    void showDragHint();
    tc::Vec2 touchInWorld() const;
};
