// Stage 1 of the bridge level: five taps on the crane, five deliveries. Each tap swings the
// crane right to pick up the item that has slid in at the right, then left to set it down; the
// set piece appears in its place and the next item slides in. After the fifth the crane drives
// off to the left and the dumper truck comes. See bridge.h.
#include <iterator>

#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/common/Design.h"
#include "game/common/Effects.h"
#include "game/levels/bridge/bridge.h"

using namespace tc;
using namespace kit;

namespace {

constexpr int kNoItem = -1;
constexpr int kNoMove = 0;
// The crane's road: every holder position of stage 1 is at this height.
constexpr float kCraneY = 501;
// Where the loads wait off screen (x; the y is the delivery's) and where they are picked up.
constexpr float kWaitX = 1534, kPickX = 1034;
constexpr double kSlideInSeconds = 1;
// The crane's hint, wherever the crane stands.
constexpr float kCraneHintX = 515, kCraneHintY = 600;

}  // namespace

// What differs between the five deliveries: the pick swing (P1 to P3), where the load waits
// once taken (W), the set swing (S1 to S3), a holder move during the first set swing (M), the
// piece that appears (N), the holder's return after it (R), and the next item and its pick point.
struct bridge::Delivery {
    const char* pick[3];
    float waitY;
    const char* set[3];
    bool standsWheels;  // the set swing first stops the wheels
    float moveX;
    int moveMode;  // kNoMove: no move M
    Sprite* bridge::*piece;
    float returnX;
    double returnSeconds;  // 0: no return R
    int nextItem;          // into itemNames; kNoItem after the last delivery
    float pickY;
};

// clang-format off
const bridge::Delivery bridge::kDeliveries[5] = {
    // pick swing; W y; set swing; stands wheels; M x, mode; N; R x, seconds; next item, pick y
    {{"19_crane_right_move_2", "20_crane_down_move_2", "21_crane_up_move_2"}, 419,
     {"22_crane_left_move_2", "23_crane_down_move_3", "24_crane_move_up_3"}, true,
     0, kNoMove, &bridge::pillarRight, 0, 0, 0, 419},
    {{"25_crane_right_move_3", "26_crane_down_move_4", "27_crane_move_up_4"}, 389,
     {"28_crane_left_move_4", "29_crane_down_move_7", "30_crane_up_move_8"}, false,
     0, kNoMove, &bridge::pillarLeft, 0, 0, 1, 389},
    {{"01_crane_right_move_1", "02_crane_down_move_1", "03_crane_up_move_1"}, 389,
     {"04_crane_left_move_1", "05_crane_down_move_2", "06_crane_move_up_2"}, false,
     340, 1, &bridge::deckRight, 255, 0.5, 1, 389},
    {{"07_crane_right_move_2", "08_crane_down_move_3", "09_crane_move_up_3"}, 389,
     {"10_crane_left_move_2", "11_crane_down_move_4", "12_crane_up_move_4"}, false,
     0, kNoMove, &bridge::deckMiddle, 0, 0, 1, 389},
    {{"13_crane_right_move_3", "14_crane_down_move_5", "15_crane_move_up_5"}, 419,
     {"16_crane_left_move_3", "17_crane_down_move_6", "18_crane_up_move_7"}, false,
     190, 2, &bridge::deckLeft, -455, 5, kNoItem, 0},
};
// clang-format on

// ---- the tap ----

void bridge::tapCrane() {
    // The deliveries by the number of crane taps accepted before.
    static constexpr Stage kComeItems[] = {&bridge::ComeItem, &bridge::ComeItem1,
                                           &bridge::ComeItem2, &bridge::ComeItem3,
                                           &bridge::ComeItem4};
    playOnce("crane.mp3");
    if (deliveryCount >= 0 && deliveryCount < static_cast<int>(std::size(kComeItems))) {
        // Taken out of the table before the call: GCC's bounds check misreads an index into a
        // table of member functions that is called in place.
        Stage delivery = kComeItems[deliveryCount];
        (this->*delivery)();
    }
    ++deliveryCount;
}

void bridge::ComeItem() {
    deliver(kDeliveries[0]);
}
void bridge::ComeItem1() {
    deliver(kDeliveries[1]);
}
void bridge::ComeItem2() {
    deliver(kDeliveries[2]);
}
void bridge::ComeItem3() {
    deliver(kDeliveries[3]);
}
void bridge::ComeItem4() {
    deliver(kDeliveries[4]);
}

// ---- one delivery ----

void bridge::playSwings(const char* first, const char* second, const char* third) {
    crane->setAnimation(1, first, false);
    crane->addAnimation(1, second, false);
    crane->addAnimation(1, third, false);
}

// The third swing of each part is still playing when the next part starts.
float bridge::swingSeconds(const char* first, const char* second) {
    return DurationAnimaion(crane, first) + DurationAnimaion(crane, second);
}

void bridge::deliver(const Delivery& d) {
    playSwings(d.pick[0], d.pick[1], d.pick[2]);
    runAction(chain(delay(swingSeconds(d.pick[0], d.pick[1])), then([this, &d] { setSwing(d); })));
}

void bridge::setSwing(const Delivery& d) {
    if (d.standsWheels) wheelMode = 0;
    craneLoad->setVisible(false);
    craneLoad->setPosition(design(kWaitX, d.waitY));
    playOnce("crane.mp3");
    playSwings(d.set[0], d.set[1], d.set[2]);
    if (d.moveMode != kNoMove) {
        setWheels("Crane", d.moveMode);
        craneHolder->runAction(
            chain(moveTo(DurationAnimaion(crane, d.set[0]), design(d.moveX, kCraneY)),
                  then([this] { wheelMode = 0; })));
    }
    runAction(chain(delay(swingSeconds(d.set[0], d.set[1])), then([this, &d] { setStep(d); })));
}

void bridge::setStep(const Delivery& d) {
    (this->*d.piece)->setVisible(true);
    bool last = d.nextItem == kNoItem;
    if (d.returnSeconds > 0) {
        wheelMode = 2;
        craneHolder->runAction(
            chain(moveTo(d.returnSeconds, design(d.returnX, kCraneY)), then([this, last] {
                      wheelMode = 0;
                      if (last) TruckCome();
                  })));
    }
    if (last) return;
    craneLoad->setTexture(itemNames[static_cast<size_t>(d.nextItem)]);
    craneLoad->setVisible(true);
    crane->setOpacity(kTappable);
    craneLoad->runAction(moveTo(kSlideInSeconds, design(kPickX, d.pickY)));
    TapHintFun(true, design(kCraneHintX, kCraneHintY));
}
