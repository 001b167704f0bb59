// Stages 2 to 5 of the bridge level: the dumper truck pours the first layer of concrete while it
// backs over the deck, the mixer pours the second while it drives across, the roller flattens
// the third, and the line painter paints the white line; then the two railings and the angle
// piece drop into view. Each layer is a bar that fills sideways while its machine passes. Of the
// two looping sounds, loopSoundA and loopSoundB, each stage stops what it started. See bridge.h.
#include "engine/audio/AudioEngine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/common/Design.h"
#include "game/levels/bridge/bridge.h"

using namespace tc;
using namespace kit;

namespace {

ActionPtr fillIn(double seconds) {
    return ProgressTo::create(seconds, 100);
}

void stopAllSounds() {
    Director::get()->audio().stopAllEffects();
}

}  // namespace

// ---- stage 2: the dumper truck ----

void bridge::TruckCome() {
    setWheels("Truk", 1);
    loopSoundA = loopSound("dumper_truck.mp3");
    truckHolder->runAction(chain(moveTo(8, rightAnchored(744, 400)), then([this] {
                                     wheelMode = 0;
                                     stopSound(loopSoundA);
                                     makeTappable(truck, design(881, 418));
                                 })));
}

// The truck backs over the deck tipping concrete; the dust and the pour stop at the deck's left
// end while the layer runs on a little longer by itself.
void bridge::tapTruck() {
    loopSoundA = loopSound("dumper_truck.mp3");
    loopSoundB = loopSound("sand_concreate_pour.mp3");
    truck->setAnimation(1, "dumper_concreate_up_ani", false);
    truck->addAnimation(1, "dumper_vibrate_ani", false);
    truck->setOpacity(kIdle);
    truckHolder->runAction(chain(then([this] {
                                     setWheels("Truk", 2);
                                     dustParticle->start();
                                     concreteBar1->runAction(fillIn(4.2));
                                 }),
                                 moveTo(3.5, design(254, 400)), then([this] {
                                     dustParticle->stop();
                                     stopSound(loopSoundB);
                                 }),
                                 moveTo(4, design(-320, 400)), then([this] {
                                     setWheels("Cocrate", 1);
                                     mixerHolder->runAction(
                                         chain(moveTo(3, design(281, 382)), then([this] {
                                                   makeTappable(mixer, design(329, 445));
                                                   wheelMode = 0;
                                                   stopSound(loopSoundA);
                                               })));
                                 })));
}

// ---- stage 3: the mixer ----

// The pour runs from 2 s to 6.4 s after the tap; the mixer drives on silently after it.
void bridge::ConcrateFill() {
    loopSoundB = loopSound("dumper_truck.mp3");
    setWheels("Cocrate", 1);
    mixerHolder->runAction(chain(moveTo(6, design(1115, 384)), moveTo(3, design(1515, 384)),
                                 then([this] { RollingCome(); })));
    concreteBar2->runAction(chain(delay(2), then([this] {
                                      crudeParticle->start();
                                      loopSoundA = loopSound("oil (2).mp3");
                                  }),
                                  fillIn(4.4), then([this] {
                                      stopSound(loopSoundA);
                                      stopSound(loopSoundB);
                                      crudeParticle->stop();
                                  })));
}

// ---- stage 4: the roller ----

void bridge::RollingCome() {
    setWheels("Rol", 1);
    loopSoundB = loopSound("road_roller.mp3");
    rollerHolder->runAction(chain(moveTo(6, design(218, 421)), then([this] {
                                      makeTappable(roller, design(315, 396));
                                      wheelMode = 0;
                                      stopSound(loopSoundB);
                                  })));
}

void bridge::tapRoller() {
    setWheels("Rol", 1);
    loopSoundB = loopSound("road_roller.mp3");
    concreteBar3->runAction(fillIn(5));
    rollerHolder->runAction(
        chain(moveTo(5, rightAnchored(776, 421)), moveTo(2, design(1215, 421)), then([this] {
                  stopAllSounds();
                  wheelMode = 0;
                  PainBoxCome();
              })));
}

// ---- stage 5: the line painter ----

void bridge::PainBoxCome() {
    linePainter->runAction(chain(moveTo(2, design(525, 473)),
                                 then([this] { makeTappable(linePainter, design(588, 470)); })));
}

void bridge::tapPainter() {
    stopAllSounds();
    loopSoundB = loopSound("color_applier.mp3");
    linePainter->setOpacity(kIdle);
    linePainter->runAction(
        chain(moveTo(3, design(921, 471)), then([this] { stopSound(loopSoundB); }),
              moveTo(1.5, design(921, 1271)), then([this] { dropRailingsAndAnglePiece(); })));
    whiteLineBar->runAction(fillIn(3));
}

void bridge::dropRailingsAndAnglePiece() {
    bridgeLineUpper->runAction(chain(moveTo(0.5, design(768, 445)), then([this] {
                                         anglePiece->runAction(
                                             chain(moveTo(1.5, design(666, 654)),
                                                   then([this] { hintBelowAnglePiece(); })));
                                     })));
    bridgeLineLower->runAction(moveTo(0.5, design(726, 325)));
}
