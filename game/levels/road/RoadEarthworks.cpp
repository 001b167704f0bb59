// The first half of the road level: the truck drives in, the excavator loads it, the truck
// dumps two sand piles on the road, the roller flattens each pile into a dent of the road, and
// the excavator's material turns into concrete for the paving. See MakingRode.h.
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/common/Design.h"
#include "game/common/Effects.h"
#include "game/common/LevelKit.h"
#include "game/levels/road/MakingRode.h"

using namespace tc;
using namespace kit;

// ---- stage 1: the truck drives in and parks at the excavator ----

void MakingRode::FistTrukDownSideCome() {
    // The truck starts left of the view with the camera at x 0, so both have to be reset before
    // the chains below, whose one-second delays start together.
    truckHolder->setPosition(design(-320, 485));
    worldLayer->setPosition(0, 0);
    machineSound("dumper_truck.mp3");
    // The truck tilts before the slope and levels out over the last move. Its parking place (1590,
    // 182) is repeated in truckClimb and in the hint that scoopBack gives, so the three must
    // change together.
    truckHolder->runAction(chain(delay(1), moveTo(3, design(614, 482)), rotateTo(0.5, 20),
                                 moveTo(2, design(1367, 201)),
                                 together(rotateTo(3, 0), moveTo(3, design(1590, 182)))));
    // The excavator takes taps half a second before the truck has parked.
    worldLayer->runAction(chain(delay(1), cameraTo(5, -840), cameraTo(3, -1540), then([this] {
                                    makeTappable(excavator, rightAnchored(2432, 181));
                                    truckWheelMode = 0;
                                    stopSound();
                                })));
}

// There is no opening move, so the truck climbs from wherever the caller left it. The camera takes
// 0.1 + 3.5 + 3 = 6.6 s and the truck 0.5 + 0.5 + 3 + 3 = 7 s, so endStep runs with the view
// already at rest. Engine sound and wheels are left running; endStep has to stop both.
void MakingRode::truckClimb(std::function<void()> endStep) {
    worldLayer->runAction(chain(delay(0.1), cameraTo(3.5, -840), cameraTo(3, -1540)));
    truckHolder->runAction(chain(delay(0.5), then([this] { truckWheelMode = 2; }),
                                 rotateTo(0.5, 20), moveTo(3, design(1367, 201)),
                                 together(rotateTo(3, 0), moveTo(3, design(1590, 182))),
                                 then(std::move(endStep))));
}

// ---- stage 2: a load, three scoops in a row ----

void MakingRode::SendPutInTruck() {
    // Runs once per scoop: the excavator tap starts the first and scoopBack calls it again for the
    // others. The excavator went idle at the tap, so no second load can start meanwhile.
    const char* dig = concreteMode ? "excavator_concreate_ani1" : "excavator_sand_ani1";
    excavator->setAnimation(1, dig, false);
    playOnce("sand_concreate_pick.mp3");
    wheelOwner = "Exc";
    otherWheelMode = 2;
    // The holder waits for the whole dig animation before it drives to the truck, and the pour
    // starts only on arrival.
    excavatorHolder->runAction(chain(delay(DurationAnimaion(excavator, dig)),
                                     moveTo(2, rightAnchored(2100, 204)),
                                     then([this] { scoopPour(); })));
}

void MakingRode::scoopPour() {
    playOnce("sand_concreate_pour.mp3");
    const char* pour = concreteMode ? "excavator_concreate_ani2" : "excavator_sand_ani2";
    excavator->setAnimation(1, pour, false);
    // The fade at the end of the previous scoop left the opacity at 0, and Show alone would not
    // bring it back.
    materialFall->setOpacity(255);
    // The material stays hidden until the pour animation is over, then drops towards the truck for
    // one second while it fades. Hide comes last so that scoopLoaded can move it back unseen.
    materialFall->runAction(chain(delay(DurationAnimaion(excavator, pour)), Show::create(),
                                  together(moveTo(1, design(1671, 281)), FadeOut::create(1)),
                                  Hide::create(), then([this] { scoopLoaded(); })));
}

void MakingRode::scoopLoaded() {
    otherWheelMode = 1;
    // Counted before the name is built, so the three scoops play the fill animations ending in 1,
    // 2 and 3.
    ++loadCount;
    // The fall moves to an absolute point, so without this reset the next scoop's material would
    // already be at its end.
    materialFall->setPosition(rightAnchored(1864, 308));
    std::string fill = (concreteMode ? "dumper_vibrate_concreate_" : "dumper_vibrate_sand_") +
                       std::to_string(loadCount);
    truck->setAnimation(1, fill, false);
    excavatorHolder->runAction(chain(delay(DurationAnimaion(truck, fill)),
                                     moveTo(0.8, rightAnchored(2322, 204)),
                                     then([this] { scoopBack(); })));
}

void MakingRode::scoopBack() {
    otherWheelMode = 0;
    // After the first and second scoop loadCount is 1 or 2 and another scoop follows. At 3 the
    // truck loops the animation ending in 4, the count returns to 0 for the next load, and the
    // truck takes the next tap.
    if (loadCount < 3) {
        SendPutInTruck();
        return;
    }
    truck->setAnimation(1, concreteMode ? "dumper_vibrate_concreate_4" : "dumper_vibrate_sand_4",
                        true);
    excavator->setAnimation(1, "excavator_vibration_1", true);
    loadCount = 0;
    makeTappable(truck, besideHolder(truckHolder, {1590, 182}, {1785, 218}));
}

// ---- stage 3: the loaded truck goes down to the road ----

void MakingRode::SendPutSendRod() {
    // Shared by truck trips 0, 3, 6 and 9, so it must not depend on what is loaded. The wheels
    // were already set rolling backward by tapTruck.
    machineSound("dumper_truck.mp3");
    truckHolder->runAction(
        chain(together(moveTo(5, design(845, 401)), rotateTo(5, 20)),
              together(rotateTo(2, 0), moveTo(2, design(442, 480))), then([this] {
                  stopSound();
                  makeTappable(truck, besideHolder(truckHolder, {442, 480}, {683, 505}));
                  truckWheelMode = 0;
              })));
    worldLayer->runAction(cameraTo(8, -240));
}

// ---- stages 4 and 9: the two sand piles ----

void MakingRode::SendPutSend() {
    machineSound("dumper_truck.mp3");
    // Truck and camera both take 2 s, so the pile is tipped in a view that has stopped moving.
    truckHolder->runAction(chain(moveTo(2, rightAnchored(900, 480)), then([this] {
                                     truckWheelMode = 0;
                                     dumpSand(sandRoadA, rightAnchored(738, 467), false);
                                 })));
    worldLayer->runAction(cameraTo(2, -540));
}

void MakingRode::SendPutSend1() {
    machineSound("dumper_truck.mp3");
    truckHolder->runAction(
        chain(moveTo(4, design(1507, 480)), then([this] {
                  dumpSand(sandRoadB, besideHolder(truckHolder, {1507, 480}, {1345, 478}), true);
                  truckWheelMode = 0;
              })));
    worldLayer->runAction(cameraTo(4, -1040));
}

// The pile fades in from 1 s to 2 s after the call, whatever the length of the tip animation,
// while the truck becomes tappable when that animation ends. With soundStopsAtOnce false the
// engine keeps sounding until then.
void MakingRode::dumpSand(Sprite* pile, Vec2 hint, bool soundStopsAtOnce) {
    const char* tip = "dumper_sand_up_ani";
    truck->setAnimation(1, tip, false);
    // Queued behind the tip animation on the same track, so it takes over without a timer.
    truck->addAnimation(1, "dumper_vibrate_ani", false);
    if (soundStopsAtOnce) stopSound();
    pile->runAction(chain(delay(1), FadeIn::create(1)));
    truckHolder->runAction(
        chain(delay(DurationAnimaion(truck, tip)), then([this, hint, soundStopsAtOnce] {
                  if (!soundStopsAtOnce) stopSound();
                  makeTappable(truck, hint);
              })));
}

// ---- stages 5 and 10: back to the excavator, then the roller flattens the pile ----

void MakingRode::GoToDownSide() {
    machineSound("dumper_truck.mp3");
    truckHolder->runAction(moveTo(2, design(572, 480)));
    // The climb is started from the end of the camera's chain, so its own camera moves never
    // compete with this one.
    worldLayer->runAction(chain(cameraTo(2, -240), then([this] {
                                    truckClimb([this] {
                                        stopSound();
                                        truckWheelMode = 0;
                                        // tapTruck raises truckTaps after the stage returns, long
                                        // before this callback runs. The third tap therefore reads
                                        // 3 here and brings the roller to the first pile; the
                                        // sixth reads 6 and brings it to the second.
                                        if (truckTaps == 6)
                                            ComeRollerFistTime1();
                                        else
                                            ComeRollerFistTime();
                                    });
                                })));
}

void MakingRode::ComeRollerFistTime() {
    wheelOwner = "Rol";
    otherWheelMode = 1;
    // The camera needs 4.5 s to reach the left end, and the roller waits exactly that long before
    // driving in. Both then travel for 8 s and stop together at 12.5 s.
    worldLayer->runAction(chain(cameraTo(4.5, 0), cameraTo(8, -840)));
    rollerHolder->runAction(chain(delay(4.5), then([this] { machineSound("road_roller.mp3"); }),
                                  moveTo(8, rightAnchored(1367, 531)), then([this] {
                                      stopSound();
                                      makeTappable(roller, rightAnchored(1429, 516));
                                      otherWheelMode = 0;
                                  })));
    // Fading starts 5 s into the roller's drive. The sand is gone at 11 s and the dent complete at
    // 12 s, just before the roller becomes tappable at 12.5 s.
    sandRoadA->runAction(chain(delay(9.5), FadeOut::create(1.5)));
    dentSand1->runAction(chain(delay(9.5), FadeIn::create(2.5)));
}

void MakingRode::ComeRollerFistTime1() {
    wheelOwner = "Rol";
    otherWheelMode = 1;
    // The camera rests from 12.5 s, while the roller uses 2 s more to come back, so the tap is
    // accepted at 14.5 s.
    worldLayer->runAction(chain(cameraTo(4.5, 0), cameraTo(8, -1480)));
    // Past the pile and back onto it; the wheels keep turning forward.
    rollerHolder->runAction(chain(delay(4.5), then([this] { machineSound("road_roller.mp3"); }),
                                  moveTo(8, rightAnchored(1953, 531)),
                                  moveTo(2, rightAnchored(1612, 531)), then([this] {
                                      stopSound();
                                      otherWheelMode = 0;
                                      makeTappable(roller, rightAnchored(1674, 502));
                                  })));
    // The cross-fade begins one second later than for the first pile and is complete at 13 s,
    // while the roller is reversing.
    sandRoadB->runAction(chain(delay(10.5), FadeOut::create(1.5)));
    dentSand2->runAction(chain(delay(10.5), FadeIn::create(2.5)));
}

// ---- stages 6 and 11: the roller backs off screen, the camera returns to the excavator ----

void MakingRode::ComeRollerFistTimeBack() {
    // wheelOwner still names the roller from the stage before, so only the direction has to
    // change.
    otherWheelMode = 2;
    machineSound("road_roller.mp3");
    // The camera's trip back to the excavator follows its own move to 0, so it starts exactly
    // when the roller has parked.
    worldLayer->runAction(chain(cameraTo(8, 0), cameraTo(4.5, -1540), then([this] {
                                    makeTappable(excavator, rightAnchored(2432, 181));
                                })));
    rollerHolder->runAction(chain(moveTo(8, design(-340, 534)), then([this] {
                                      stopSound();
                                      otherWheelMode = 0;
                                  })));
}

// Same timing as the first return, plus the switch to concrete. The textures change at 8 s and the
// mode at 12.5 s, in the callback that makes the excavator tappable, so the next dig already picks
// the concrete animations.
void MakingRode::ComeRollerFistTimeBack1() {
    otherWheelMode = 2;
    machineSound("road_roller.mp3");
    worldLayer->runAction(chain(cameraTo(8, 0), cameraTo(4.5, -1540), then([this] {
                                    makeTappable(excavator, rightAnchored(2432, 181));
                                    concreteMode = true;
                                })));
    rollerHolder->runAction(chain(moveTo(8, design(-340, 534)), then([this] {
                                      stopSound();
                                      otherWheelMode = 0;
                                      // From now on the excavator digs concrete.
                                      materialPile->setTexture("road_concreate1.png");
                                      // The falling material is hidden between loads, so its
                                      // texture changes unseen.
                                      materialFall->setTexture("road_concreate_fall.png");
                                  })));
}
