// What every construction level is built from, so that a level's files read like its play:
//
//  - action steps with short names (delay, then, moveTo, cameraTo, chain, together, ...), so a
//    stage is written as `holder->runAction(chain(delay(1), moveTo(3, p), then(next)))`;
//  - the camera move: a level's camera is one world layer, and "camera to X" means that the
//    layer ends at X, whatever camera move ran before (a newer camera move takes over from an
//    older one, which keeps its time in its chain but no longer moves the layer);
//  - the tappable marker: the machine (or picture) that takes the next tap has opacity 255,
//    every other one 254;
//  - the hint hand that points at it, parked far off screen when a tap is accepted;
//  - machines as transparent holder pictures carrying a skeleton, wheels and emitters, and the
//    wheels' per-frame turn of 5 degrees; the machines more than one level drives (the dumper
//    truck, the concrete mixer, the road roller) are put together here, the same everywhere;
//  - the bars that grow sideways as a layer of road or concrete is laid;
//  - looping machine sounds kept by id.
//
// With GameScreen.h (which brings the layer, the scene and the picture) it declares every engine
// type a level's members are made of, so a level's header needs no declarations of its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Geometry.h"

namespace tc {
class Node;
class ParticleSystem;
class ProgressTimer;
class SkeletonAnimation;
class Sprite;
}  // namespace tc

namespace kit {

// ---- action steps ----

inline tc::ActionPtr delay(double seconds) {
    return tc::DelayTime::create(seconds);
}
inline tc::ActionPtr then(std::function<void()> fn) {
    return tc::CallFunc::create(std::move(fn));
}
inline tc::ActionPtr moveTo(double seconds, tc::Vec2 p) {
    return tc::MoveTo::create(seconds, p);
}
inline tc::ActionPtr moveBy(double seconds, tc::Vec2 d) {
    return tc::MoveBy::create(seconds, d);
}
inline tc::ActionPtr rotateTo(double seconds, float degrees) {
    return tc::RotateTo::create(seconds, degrees);
}
inline tc::ActionPtr rotateBy(double seconds, float degrees) {
    return tc::RotateBy::create(seconds, degrees);
}
inline tc::ActionPtr scaleTo(double seconds, float scale) {
    return tc::ScaleTo::create(seconds, scale);
}
inline tc::ActionPtr jumpTo(double seconds, tc::Vec2 p, float height, int jumps) {
    return tc::JumpTo::create(seconds, p, height, jumps);
}
inline tc::ActionPtr jumpBy(double seconds, tc::Vec2 d, float height, int jumps) {
    return tc::JumpBy::create(seconds, d, height, jumps);
}
inline tc::ActionPtr fadeIn(double seconds) {
    return tc::FadeIn::create(seconds);
}
inline tc::ActionPtr fadeOut(double seconds) {
    return tc::FadeOut::create(seconds);
}
inline tc::ActionPtr fadeTo(double seconds, uint8_t opacity) {
    return tc::FadeTo::create(seconds, opacity);
}
inline tc::ActionPtr show() {
    return tc::Show::create();
}
inline tc::ActionPtr hide() {
    return tc::Hide::create();
}

template <class... A>
tc::ActionPtr chain(A&&... steps) {
    return tc::Sequence::create(std::forward<A>(steps)...);
}
template <class... A>
tc::ActionPtr together(A&&... parts) {
    return tc::Spawn::create(std::forward<A>(parts)...);
}
inline tc::ActionPtr forever(tc::ActionPtr action) {
    return tc::RepeatForever::create(std::move(action));
}

// The camera: the world layer goes to (x * scaleX, 0) in `seconds`, from wherever it stands when
// the move starts, and ends exactly there. Starting a camera move on a layer supersedes the one
// that was moving it: the older move still takes its time (so the callbacks after it in its
// chain keep their moment) but leaves the layer alone.
tc::ActionPtr cameraTo(double seconds, float x);

// ---- the tappable marker ----

constexpr uint8_t kTappable = 255;
constexpr uint8_t kIdle = 254;
bool isTappable(const tc::Node* node);

// ---- the hint hand ----

// Where the hint hand waits while no hint is shown: far off screen, still visible.
constexpr float kParkedHand = 500000;
// The tapping hand "Indication_Hand_Anim_1.png", hidden, scaled, swapping to its second picture
// and back every 0.1 s for ever.
tc::Sprite* tapHand(float scale);
void parkHand(tc::Sprite* hand);
// The hand is visible and not parked: a hint is being shown.
bool handShowing(const tc::Sprite* hand);

// ---- machines ----

// A picture centred at `position`.
tc::Sprite* picture(const char* file, tc::Vec2 position);
// A picture centred at `position`, drawn at the screen's scale on each axis (scaleX, scaleY), as
// the backgrounds and the world's fixed parts are.
tc::Sprite* stretchedPicture(const char* file, tc::Vec2 position);
// A fully transparent holder picture ("BT_camera.png") that carries a machine's skeleton,
// wheels and emitters; its size is the frame of their local positions.
tc::Sprite* holder(tc::Vec2 position);
// The machine's skeleton "<name>.json" / "<name>.atlas" at a local position, looping `idle` on
// track 1, not tappable.
tc::SkeletonAnimation* machine(const std::string& name, tc::Vec2 local, const char* idle);
// A particle emitter at a local position, not emitting until started.
tc::ParticleSystem* stoppedEmitter(const char* file, tc::Vec2 local);

// A wheel picture on a holder: its file, local position and scale.
struct WheelSpot {
    const char* picture;
    float x, y;
    float scale = 1;
};
// Adds the wheels of a table to the holder, in table order; returns them in that order.
std::vector<tc::Sprite*> addWheels(tc::Node* parent, const WheelSpot* spots, std::size_t count);
template <std::size_t N>
std::vector<tc::Sprite*> addWheels(tc::Node* parent, const WheelSpot (&spots)[N]) {
    return addWheels(parent, spots, N);
}

// Wheels turn by a fixed angle each frame, whatever the frame time (300 degrees a second).
constexpr int kWheelStepDegrees = 5;
// The next angle of a machine's wheels: mode 1 rolls forward, 2 backward, any other value
// stands them at 0.
int nextWheelAngle(int mode, int angle);
void turnWheels(const std::vector<tc::Sprite*>& wheels, int angle);

// The wheels of each machine by the name a level drives them by ("Crane", "Rol", ...): each
// frame the level turns the wheels of the machine it names; other machines' wheels keep their
// angle.
class WheelOwners {
public:
    void add(std::string owner, std::vector<tc::Sprite*> wheels);
    // Sets the named machine's wheels to `angle`; an unknown name turns nothing.
    void turn(const std::string& owner, int angle) const;

private:
    std::vector<std::pair<std::string, std::vector<tc::Sprite*>>> owners_;
};

// ---- the shared machines ----
// Each adds a machine's parts to its holder, in the order they are drawn; the level makes the
// holder (where it stands, its scale and depth) and keeps the parts.

// The dumper truck: its dust emitter, its skeleton looping `idle`, its three wheels.
std::tuple<tc::ParticleSystem*, tc::SkeletonAnimation*, std::vector<tc::Sprite*>> addDumperTruck(
    tc::Sprite* holder, const char* idle);
// The concrete mixer: its skeleton, its three wheels and the emitter of its pour, mirrored
// because the pour points backwards.
std::tuple<tc::SkeletonAnimation*, std::vector<tc::Sprite*>, tc::ParticleSystem*> addMixer(
    tc::Sprite* holder);
// The road roller: its front wheel, its skeleton, its back wheel.
std::tuple<tc::Sprite*, tc::SkeletonAnimation*, tc::Sprite*> addRoller(tc::Sprite* holder);

// ---- bars ----

// A layer laid sideways: a picture shown from one side as the bar's percentage grows.
struct BarSpot {
    const char* picture;
    float x, y;  // design units
    bool fromRight;
};
// The bar at 0 percent at its design point; the level scales and adds it.
tc::ProgressTimer* sidewaysBar(const BarSpot& spot);

// ---- sounds ----

void playOnce(const char* file);
// A machine's engine sound: starts looping and returns its id for stopSound.
int loopSound(const char* file);
void stopSound(int id);

}  // namespace kit
