// The levels' kit; see LevelKit.h.
#include "game/common/LevelKit.h"

#include <unordered_map>

#include "engine/actions/Animate.h"
#include "engine/audio/AudioEngine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/app/Globals.h"
#include "game/common/Design.h"

using namespace tc;

namespace kit {

namespace {

// Which camera move drives each layer: the serial number of the newest one started on it. The
// newest move removes its entry when it goes; the table is never destroyed, so a move that
// goes at exit finds it still there.
std::unordered_map<const Node*, uint64_t>& cameraDrivers() {
    static auto* drivers = new std::unordered_map<const Node*, uint64_t>();
    return *drivers;
}

// Moves a layer in absolute terms (not added to other moves), while it is the newest camera
// move on that layer.
class CameraMove : public ActionInterval {
public:
    CameraMove(double seconds, Vec2 end) : ActionInterval(seconds), end_(end) {}
    // The target pointer serves only as a lookup key here, so nothing is read from the layer while
    // the move is being destroyed.
    ~CameraMove() override {
        auto it = cameraDrivers().find(target_);
        // The serial must match before erasing. If move 1 was superseded by move 2 on the same
        // layer, move 1 finds serial 2 here and leaves the entry; erasing it would make move 2
        // stop the layer halfway.
        if (it != cameraDrivers().end() && it->second == serial_) cameraDrivers().erase(it);
    }

    void start(Node* target) override {
        ActionInterval::start(target);
        // The starting point is read when the move starts, not when it is built, so a move later
        // in a chain sets off from where the earlier steps left the layer.
        from_ = target->getPosition();
        // One counter serves the moves of all layers. It is raised before use, so the first serial
        // is 1 and no entry ever holds a started move's number twice.
        static uint64_t serial = 0;
        serial_ = ++serial;
        // Overwriting the entry is the whole takeover: the older move is not told, it notices at
        // its next update.
        cameraDrivers()[target] = serial_;
    }

    void update(float t) override {
        auto it = cameraDrivers().find(target_);
        if (it == cameraDrivers().end() || it->second != serial_) return;
        // The end is assigned outright at t >= 1, because the interpolation could miss it by a
        // rounding error. Before that, going from x 0 to x -400 gives -200 at t = 0.5.
        target_->setPosition(t >= 1 ? end_ : from_ + (end_ - from_) * t);
    }

private:
    Vec2 end_;
    Vec2 from_;
    // Stays 0 until the move starts; table entries begin at 1, so a move dropped before its start
    // cannot remove another move's entry.
    uint64_t serial_ = 0;
};

constexpr WheelSpot kTruckWheels[3] = {
    {"wheel_1.png", -156, -11}, {"wheel_1.png", 122, -13}, {"wheel_1.png", 268, -12}};
constexpr WheelSpot kMixerWheels[3] = {
    {"wheel_1.png", -126, 13}, {"wheel_1.png", 0, 13}, {"wheel_1.png", 232, 13}};

}  // namespace

ActionPtr cameraTo(double seconds, float x) {
    // Only x is scaled, and y is 0, so a move also brings back a layer that stood higher or lower.
    // With scaleX 1.5, x = -100 ends at (-150, 0).
    return std::make_unique<CameraMove>(seconds, Vec2(x * scaleX, 0));
}

bool isTappable(const Node* node) {
    // Null counts as not tappable. The test is for exactly 255, so an action that changes the
    // node's opacity also changes whether it takes taps.
    return node && node->getOpacity() == kTappable;
}

Sprite* tapHand(float scale) {
    Sprite* hand = Sprite::create("Indication_Hand_Anim_1.png");
    hand->setScale(scale);
    hand->setVisible(false);
    hand->runAction(RepeatForever::create(Animate::create(
        Animation::create({"Indication_Hand_Anim_1.png", "Indication_Hand_Anim_2.png"}, 0.1f))));
    return hand;
}

void parkHand(Sprite* hand) {
    // Only the position changes; visibility and the running animation are left alone, which is why
    // handShowing has to check the position as well.
    hand->setPosition(kParkedHand, kParkedHand);
}

bool handShowing(const Sprite* hand) {
    // Comparing floats exactly works here because 500000 has an exact float value and parkHand
    // stores this same constant.
    return hand && hand->isVisible() && hand->getPosition().x != kParkedHand;
}

Sprite* picture(const char* file, Vec2 position) {
    Sprite* s = Sprite::create(file);
    s->setPosition(position);
    return s;
}

Sprite* stretchedPicture(const char* file, Vec2 position) {
    Sprite* s = picture(file, position);
    s->setScale(scaleX, scaleY);
    return s;
}

Sprite* holder(Vec2 position) {
    Sprite* s = picture("BT_camera.png", position);
    // The marker for taps is therefore on the skeleton inside, not on the holder: isTappable is
    // false for the holder at opacity 0.
    s->setOpacity(0);
    return s;
}

SkeletonAnimation* machine(const std::string& name, Vec2 local, const char* idle) {
    SkeletonAnimation* s =
        SkeletonAnimation::createWithJsonFile(name + ".json", name + ".atlas", 1);
    s->setPosition(local);
    // Later animations of a machine must use track 1 as well if they are to replace this loop, as
    // the bridge's truck does when it tips.
    s->setAnimation(1, idle, true);
    s->setOpacity(kIdle);
    return s;
}

ParticleSystem* stoppedEmitter(const char* file, Vec2 local) {
    ParticleSystem* p = ParticleSystem::create(file);
    p->setPosition(local);
    p->stop();
    return p;
}

std::vector<Sprite*> addWheels(Node* parent, const WheelSpot* spots, std::size_t count) {
    std::vector<Sprite*> wheels;
    for (std::size_t i = 0; i < count; ++i) {
        Sprite* wheel = picture(spots[i].picture, {spots[i].x, spots[i].y});
        if (spots[i].scale != 1) wheel->setScale(spots[i].scale);
        parent->addChild(wheel);
        wheels.push_back(wheel);
    }
    return wheels;
}

// The angle is not wrapped: from 355, mode 1 gives 360 and then 365. A stopped machine gets 0
// rather than its last angle, so its wheels snap back upright and count from 0 when it rolls
// again.
int nextWheelAngle(int mode, int angle) {
    if (mode == 1) return angle + kWheelStepDegrees;
    if (mode == 2) return angle - kWheelStepDegrees;
    return 0;
}

void turnWheels(const std::vector<Sprite*>& wheels, int angle) {
    for (Sprite* w : wheels) w->setRotation(static_cast<float>(angle));
}

void WheelOwners::add(std::string owner, std::vector<Sprite*> wheels) {
    owners_.emplace_back(std::move(owner), std::move(wheels));
}

void WheelOwners::turn(const std::string& owner, int angle) const {
    // The search does not stop at the first match, so wheels added in two calls under one name
    // turn together.
    for (const auto& [name, wheels] : owners_)
        if (name == owner) turnWheels(wheels, angle);
}

std::tuple<ParticleSystem*, SkeletonAnimation*, std::vector<Sprite*>> addDumperTruck(
    Sprite* holder, const char* idle) {
    // The order of the addChild calls sets the drawing order among parts of equal depth: dust at
    // the back, then the truck, then its wheels in front.
    ParticleSystem* dust = stoppedEmitter("particle_Dammer.plist", {374, 75});
    holder->addChild(dust);
    SkeletonAnimation* truck = machine("dumper_truck_animation", {-468, -254}, idle);
    holder->addChild(truck);
    return {dust, truck, addWheels(holder, kTruckWheels)};
}

std::tuple<SkeletonAnimation*, std::vector<Sprite*>, ParticleSystem*> addMixer(Sprite* holder) {
    SkeletonAnimation* mixer = machine("concreat mixer_animation", {10, 25}, "concreate_vibrate");
    holder->addChild(mixer);
    std::vector<Sprite*> wheels = addWheels(holder, kMixerWheels);
    ParticleSystem* pour = stoppedEmitter("CrudePartcle.plist", {-240, 91});
    pour->setScaleX(-1);
    holder->addChild(pour);
    return {mixer, wheels, pour};
}

std::tuple<Sprite*, SkeletonAnimation*, Sprite*> addRoller(Sprite* holder) {
    // The front wheel goes in before the skeleton and the back wheel after it, so the body is
    // drawn over the one and under the other.
    Sprite* front = picture("wheel_front.png", {302, -8});
    holder->addChild(front);
    SkeletonAnimation* roller =
        machine("road_roller_animation", {-60, -89}, "road_rollder_vibration");
    holder->addChild(roller);
    Sprite* back = picture("wheel_back.png", {42, -33});
    holder->addChild(back);
    return {front, roller, back};
}

ProgressTimer* sidewaysBar(const BarSpot& spot) {
    ProgressTimer* bar = ProgressTimer::create(Sprite::create(spot.picture));
    // The rate (1, 0) lets the percentage change the width but not the height. The midpoint's x
    // pins the edge the bar grows from: 0 is the left edge, 1 the right.
    bar->setBarChangeRate({1, 0});
    bar->setMidpoint(spot.fromRight ? Vec2(1, 1) : Vec2(0, 1));
    bar->setPercentage(0);
    bar->setPosition(design(spot.x, spot.y));
    return bar;
}

void playOnce(const char* file) {
    Director::get()->audio().playEffect(file);
}

int loopSound(const char* file) {
    // The sound plays on until its id is given to stopSound or all effects are stopped, so a level
    // must keep the id before it starts another loop in the same variable.
    return Director::get()->audio().playEffect(file, true);
}

void stopSound(int id) {
    Director::get()->audio().stopEffect(id);
}

}  // namespace kit
