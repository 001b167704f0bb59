// The second half of the road level: two loads of concrete poured along the road, the roller
// on the concrete, the asphalt bucket poured into the mixer truck that spreads asphalt, the
// roller back over the asphalt, the line painter, and the hand-over to the mini-game offer.
// The road's look is built by four bars that fill while the machines pass. See MakingRode.h.
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/common/Design.h"
#include "game/common/LevelKit.h"
#include "game/levels/road/MakingRode.h"
#include "game/panel/SettingPanel.h"

using namespace tc;
using namespace kit;

namespace {

ActionPtr barTo(double seconds, float percent) {
    return ProgressTo::create(seconds, percent);
}

}  // namespace

// ---- stages 14 and 15: the first concrete load, poured at the far end ----

void MakingRode::TrukConcrateGo() {
    machineSound("dumper_truck.mp3");
    worldLayer->runAction(cameraTo(8, -1640));
    truckHolder->runAction(
        chain(moveTo(8, design(2052, 508)), then([this] {
                  stopSound();
                  makeTappable(truck, besideHolder(truckHolder, {2052, 508}, {2296, 525}));
                  truckWheelMode = 0;
              })));
}

void MakingRode::TrukConcrateFall() {
    truckWheelMode = 3;
    truck->setAnimation(1, "dumper_concreate_up_ani", false);
    truck->addAnimation(1, "dumper_vibrate_ani", false);
    machineSound("dumper_truck.mp3");
    // The truck backs along the road while it pours; the climb starts when the camera is back
    // at the slope.
    truckHolder->runAction(chain(moveTo(5, design(1424, 493)), moveTo(4, design(582, 480))));
    worldLayer->runAction(chain(cameraTo(5, -1200), cameraTo(4, -240), then([this] {
                                    truckClimb([this] {
                                        stopSound();
                                        truckWheelMode = 0;
                                        makeTappable(excavator, rightAnchored(2432, 181));
                                    });
                                })));
    dustParticle->start();
    roadBar1->runAction(chain(barTo(4.2, 40), then([this] { dustParticle->stop(); })));
}

// ---- stages 18 and 19: the second load, poured on the near part of the road ----

void MakingRode::TrukConcrateGo1() {
    machineSound("road_roller.mp3");
    worldLayer->runAction(cameraTo(4, -1140));
    truckHolder->runAction(
        chain(moveTo(4, design(1611, 489)), then([this] {
                  stopSound();
                  truckWheelMode = 0;
                  makeTappable(truck, besideHolder(truckHolder, {1611, 489}, {1616, 538}));
              })));
}

void MakingRode::TrukConcrateFall1() {
    truck->setAnimation(1, "dumper_concreate_up_ani", false);
    truck->addAnimation(1, "dumper_vibrate_ani", false);
    machineSound("dumper_truck.mp3");
    truckHolder->runAction(moveTo(5, rightAnchored(482, 480)));
    // The truck parks at the excavator for good; the roller drives in without a sound.
    worldLayer->runAction(
        chain(cameraTo(5, -210), then([this] {
                  truckClimb([this] {
                      stopSound();
                      truckWheelMode = 0;
                      worldLayer->runAction(chain(cameraTo(6, 0), delay(1), then([this] {
                                                      makeTappable(roller, design(334, 504));
                                                  })));
                      wheelOwner = "Rol";
                      otherWheelMode = 1;
                      rollerHolder->runAction(
                          chain(moveTo(7, design(243, 520)), then([this] { otherWheelMode = 0; })));
                  });
              })));
    dustParticle->start();
    dustParticle->runAction(chain(delay(4.2), then([this] { dustParticle->stop(); })));
    roadBar1->runAction(barTo(4.6, 100));
}

// ---- stages 20 and 21: the roller presses the concrete; mixer truck and bucket arrive ----

void MakingRode::RoallerMove() {
    wheelOwner = "Rol";
    otherWheelMode = 1;
    machineSound("road_roller.mp3");
    worldLayer->runAction(cameraTo(8, -2000));
    rollerHolder->runAction(chain(moveTo(13, design(3500, 531)), then([this] {
                                      stopSound();
                                      otherWheelMode = 0;
                                      ConcrateTurk();
                                  })));
}

void MakingRode::ConcrateTurk() {
    wheelOwner = "OilT";
    otherWheelMode = 1;
    worldLayer->runAction(cameraTo(4, 0));
    mixerHolder->runAction(chain(delay(4), then([this] { machineSound("excavator.mp3"); }),
                                 moveTo(2.5, design(673, 469)), then([this] {
                                     stopSound();
                                     otherWheelMode = 0;
                                 })));
    asphaltBucket->runAction(chain(delay(6.5), moveTo(1, design(201, 503)), then([this] {
                                       showDragHint();
                                       bucketArmed = true;
                                   })));
}

void MakingRode::showDragHint() {
    ArrowMove(dragHand, asphaltBucket->getPosition() + Vec2(0, 100 * scaleY), 180, 2);
}

// ---- stage 22: the bucket pours asphalt into the mixer truck ----

void MakingRode::dropBucket() {
    // Once dropped the bucket is spent: it cannot be grabbed again while it pours and leaves.
    bucketArmed = false;
    TouchOff(2.5);
    dragHand->setVisible(false);
    asphaltBucket->runAction(
        chain(together(rotateTo(1, 70), moveTo(1, midAnchored(298, 766))), then([this] {
                  asphaltPour->setVisible(true);
                  machineSound("pour_milk.mp3");
              }),
              delay(2), then([this] { asphaltPour->setVisible(false); }),
              MoveBy::create(1, {0, 800 * scaleY}), then([this] {
                  makeTappable(mixer, besideHolder(mixerHolder, {673, 469}, {692, 540}));
                  stopSound();
              })));
}

// ---- stages 23 and 24: asphalt spread, then rolled on the roller's way back ----

void MakingRode::ConcrateTurkWrok() {
    otherWheelMode = 1;
    machineSound("excavator.mp3");
    mixerHolder->runAction(chain(moveTo(8, rightAnchored(2867, 473)),
                                 MoveBy::create(2, {1000 * minscale + rightShift, 0})));
    worldLayer->runAction(cameraTo(8, -1940));
    crudeParticle->runAction(chain(delay(2.2), then([this] {
                                       crudeParticle->start();
                                       roadBar2->runAction(barTo(5.5, 100));
                                   }),
                                   delay(5), then([this] {
                                       crudeParticle->stop();
                                       stopSound();
                                       otherWheelMode = 0;
                                       GoBackRollerInmainPos();
                                   })));
}

void MakingRode::GoBackRollerInmainPos() {
    wheelOwner = "Rol";
    otherWheelMode = 2;
    machineSound("road_roller.mp3");
    worldLayer->runAction(chain(delay(2), cameraTo(15, 0)));
    rollerHolder->runAction(chain(moveTo(16, rightAnchored(-340, 534)), then([this] {
                                      stopSound();
                                      otherWheelMode = 0;
                                      worldLayer->runAction(chain(
                                          cameraTo(5, -500), cameraTo(2, -950), then([this] {
                                              linePainter->runAction(chain(
                                                  moveTo(1, rightAnchored(1124, 596)), then([this] {
                                                      showTapHand(rightAnchored(1124, 596));
                                                      // The finished third layer covers the road
                                                      // from now on.
                                                      roadBar1->setVisible(false);
                                                      roadBar2->setVisible(false);
                                                  })));
                                          })));
                                  })));
    runAction(chain(delay(5.5), then([this] { roadBar3->runAction(barTo(6, 100)); })));
}

// ---- stage 25: the line painting, then the mini-game offer ----

void MakingRode::PaintWork() {
    worldLayer->runAction(cameraTo(0, -950));
    linePainter->runAction(chain(delay(2), then([this] { machineSound("color_applier.mp3"); }),
                                 moveTo(8, rightAnchored(2550, 596)), then([this] { stopSound(); }),
                                 MoveBy::create(1.5, {500 * scaleX, 0})));
    roadBar4->runAction(chain(delay(1.9), barTo(8, 100)));
    // The level's last wait rides on the camera's chain: the offer comes 9.5 s after the tap,
    // while the painter is still at work.
    worldLayer->runAction(chain(delay(4), cameraTo(3, -1500), delay(2.5), then([] {
                                    if (Setting) Setting->HaveUPlayMiniGame();
                                })));
}
