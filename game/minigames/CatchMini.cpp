// The catching mini game; see CatchMini.h.
#include "game/minigames/CatchMini.h"

#include <cstdio>
#include <string>

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "game/app/AdmobHelper.h"
#include "game/app/Globals.h"
#include "game/common/Design.h"
#include "game/common/Effects.h"
#include "game/minigames/Shuffle.h"
#include "game/panel/SettingPanel.h"

using namespace tc;

namespace {

// Runs one timed round in which a dragged box must meet enough falling objects of one kind. Setup
// draws the goal, builds the bar and the box, then starts two repeating spawners and the per-frame
// test; these need the wanted kind, the dealt kinds and the box to exist first. Each frame
// compares the falling children with two zones derived from the box, so touches only have to move
// the box. A win and a time-up both leave the remaining count at zero, which the spawners and the
// drag check read.
constexpr float kWantedSpawnSeconds = 1.2f;
constexpr float kOtherSpawnSeconds = 2.0f;
constexpr float kWantedStartY = 1200;  // design units, above the screen
constexpr float kOtherStartY = 1100;
constexpr float kFallDistance = 1300;  // design units
constexpr float kBoxMinX = 50, kBoxMaxX = 1000;
// One step below full opacity: the picture looks the same, yet freshIn's test for exactly 255
// fails from then on.
constexpr uint8_t kHandled = 254;

std::string objectPicture(int kind) {
    char name[32];
    std::snprintf(name, sizeof name, "catch_object%d.png", kind);
    return name;
}

std::string iconPicture(int kind) {
    char name[32];
    std::snprintf(name, sizeof name, "catch_icon%d.png", kind);
    return name;
}

// The delay comes before the call, so the first call happens only after one full interval. Callers
// that want something on screen at once also call the function directly.
ActionPtr every(float seconds, std::function<void()> fn) {
    return RepeatForever::create(
        Sequence::create(DelayTime::create(seconds), CallFunc::create(std::move(fn))));
}

// A fresh object that is visible and has not been caught or bounced, touching the zone.
bool freshIn(const Node* object, const Rect& zone) {
    // A tag without a child gives null, which counts as not fresh, so the tests can walk a whole
    // tag range without checking it first.
    return object && object->getBoundingBox().intersectsRect(zone) && object->isVisible() &&
           object->getOpacity() == 255;
}

}  // namespace

Scene* CatchMini::createScene() {
    return wrapInScene(create());
}

CatchMini* CatchMini::create() {
    return make<CatchMini>();
}

void CatchMini::init() {
    // A touch the system takes away must not leave the box stuck to the next finger.
    touchListener->onTouchesCancelled = [this](const TouchList& t) { onTouchesEnded(t); };
    AdmobHelper::hideAd();
    nextWantedTag = kFirstWantedTag;
    installPanel(true);

    addBackdrop("catch_bg.png");
    addSprites();
}

void CatchMini::addSprites() {
    addBar();
    // The remainder is 0 to 9, so the goal is 30 to 39 objects; a remainder of 7 asks for 37.
    totalToCatch = Random::crand() % 10 + 30;
    remainingToCatch = totalToCatch;
    showCount();
    // The bar doubles as the game clock: timeUp follows in the same sequence, so stopping the
    // bar's actions also cancels the loss.
    timeBar->runAction(Sequence::create(ProgressTo::create(kGameSeconds, 100),
                                        CallFunc::create([this] { timeUp(); })));
    addBox();
    // Kinds count from 1 to 11 because the number goes straight into the picture's file name.
    wantedKind = Random::crand() % kKinds + 1;
    kindIcon->setTexture(iconPicture(wantedKind));
    dealKinds();

    // Three wanted objects start together, since the first repeat comes only 1.2 s later. Their
    // random columns and speeds spread them out.
    for (int i = 0; i < 3; ++i) CreateMainImg();
    runAction(every(kWantedSpawnSeconds, [this] { CreateMainImg(); }));
    MoveImg();
    runAction(every(kOtherSpawnSeconds, [this] { MoveImg(); }));
    scheduleUpdate();
}

void CatchMini::addBar() {
    barFrame = Sprite::create("progressbar.png");
    barFrame->setPosition(design(533, 709));
    barFrame->setScale(minscale);
    addChild(barFrame, 0);
    Size frame = barFrame->getContentSize();

    timeBar = ProgressTimer::create(Sprite::create("progressbar_1.png"));
    timeBar->setBarChangeRate({1, 0});
    timeBar->setMidpoint({0, 1});
    timeBar->setPercentage(0);
    timeBar->setPosition(frame.width / 2, frame.height / 2);
    barFrame->addChild(timeBar, 0);

    // The wanted kind's icon is chosen once the count is drawn (see addSprites).
    kindIcon = Sprite::create();
    kindIcon->setPosition(28, 32);
    barFrame->addChild(kindIcon, 0);

    countLabel = Label::createWithTTF("", "Arial_Rounded_MT_Bold.ttf", 40);
    countLabel->setPosition(146, 33);
    barFrame->addChild(countLabel, 0);
}

void CatchMini::addBox() {
    boxBack = Sprite::create("catch_box_back.png");
    boxBack->setPosition(design(373, 108));
    boxBack->setScale(minscale);
    addChild(boxBack, 0);
    // The picture given here never shows: caught puts the wanted kind's picture in before it makes
    // an item visible. Being children of the box, the items move along with it.
    for (int i = 0; i < kKinds; ++i) {
        Sprite* item = Sprite::create("catch_object2.png");
        item->setPosition(kBoxItemPoints[i]);
        item->setScale(0.4f);
        item->setVisible(false);
        boxBack->addChild(item, 0);
        boxItems[static_cast<size_t>(i)] = item;
    }
    Size box = boxBack->getContentSize();
    boxFront = Sprite::create("catch_box_front.png");
    boxFront->setPosition(box.width / 2, box.height / 2);
    // The higher z draws the front over the items at z 0, so caught objects seem to lie inside the
    // box.
    boxBack->addChild(boxFront, 5);
}

// Shuffles 0 to 10 and copies all but the wanted kind, adding 1 to each. With 4 wanted, a shuffle
// starting 3, 0, 7 is stored as 1, 8. The check on n keeps the copy within ten slots even if no
// number matched the wanted kind.
void CatchMini::dealKinds() {
    std::array<int, kKinds> kinds{};
    for (int i = 0; i < kKinds; ++i) kinds[static_cast<size_t>(i)] = i;
    shuffleWithClock(kinds);
    size_t n = 0;
    for (int k : kinds)
        if (k + 1 != wantedKind && n < otherKinds.size()) otherKinds[n++] = k + 1;
}

void CatchMini::showCount() {
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d", remainingToCatch, totalToCatch);
    countLabel->setString(text);
}

// ---- spawning ----

Sprite* CatchMini::dropObject(int kind, float y, int tag) {
    float x = static_cast<float>(Random::crand() % 950 + 25);
    Sprite* object = Sprite::create(objectPicture(kind));
    object->setPosition(design(x, y));
    addChild(object, 0);
    object->setScale(0.8f * minscale);
    object->setTag(tag);
    // Whole seconds from 9 to 18 for the same distance, so speeds range from about 144 down to 72
    // design units a second. The turn is 75 to 264 degrees over the whole fall.
    double seconds = Random::crand() % 10 + 9;
    float turn = static_cast<float>(Random::crand() % 190 + 75);
    object->runAction(Spawn::create(MoveBy::create(seconds, {0, -kFallDistance * scaleY}),
                                    RotateBy::create(seconds, turn)));
    return object;
}

void CatchMini::CreateMainImg() {
    // The repeating action keeps firing after the round has ended, so the check has to be made on
    // each call.
    if (remainingToCatch == 0) return;
    dropObject(wantedKind, kWantedStartY, nextWantedTag++);
}

void CatchMini::MoveImg() {
    if (remainingToCatch == 0) return;
    // The 10 equals the size of otherKinds. The wanted kind is not in that list, so it can't be
    // drawn here.
    int kind = otherKinds[static_cast<size_t>(Random::crand() % 10)];
    dropObject(kind, kOtherStartY, nextOtherTag++);
}

// ---- per frame ----

Rect CatchMini::catchZone() const {
    // With both scales 1 and the box centred on (373, 108), this zone spans x 373 to 473 and y 128
    // to 228, while the bounce zone spans x 373 to 423 and y 118 to 168.
    Rect box = boxBack->getBoundingBox();
    return {box.midX(), box.midY() + 20 * scaleX, 100 * scaleX, 100 * scaleY};
}

Rect CatchMini::bounceZone() const {
    Rect box = boxBack->getBoundingBox();
    return {box.midX(), box.midY() + 10 * scaleX, 50 * scaleX, 50 * scaleY};
}

void CatchMini::update(float) {
    catchTest();
    // Also on the frame of a catch, even the winning one.
    bounceTest();
}

// Takes at most one object per frame, the lowest tag first. A second one in the zone is still
// fresh and is caught on the next frame if it is still inside.
void CatchMini::catchTest() {
    Rect zone = catchZone();
    for (int tag = kFirstWantedTag; tag < nextWantedTag; ++tag) {
        Node* object = getChildByTag(tag);
        if (freshIn(object, zone)) {
            caught(object);
            return;
        }
    }
}

void CatchMini::caught(Node* object) {
    object->setOpacity(kHandled);
    TapSound();
    object->setVisible(false);
    Director::get()->audio().playEffect("catch_01.mp3");

    Sprite* item = boxItems[static_cast<size_t>(boxItemIndex)];
    // Items are used again after the first eleven catches, so a jump still running is cut off
    // before the item is moved.
    item->stopAllActions();
    item->setTexture(objectPicture(wantedKind));
    item->setVisible(true);
    // The item starts where the falling object vanished: the position goes from the screen's
    // coordinates through world space into the box's, because the item is a child of the box.
    item->setPosition(boxBack->convertToNodeSpace(convertToWorldSpace(object->getPosition())));
    item->runAction(JumpTo::create(0.5, kBoxItemPoints[boxItemIndex], 10, 1));

    --remainingToCatch;
    showCount();
    // Items 0 to 10 first, then 2 to 10 over and over.
    if (boxItemIndex == kKinds - 1) boxItemIndex = 1;
    if (remainingToCatch == 0) {
        unscheduleUpdate();
        dragging = false;
        // Without this the bar would go on filling and timeUp would open a second, losing popup
        // after the win.
        timeBar->stopAllActions();
        if (Setting) Setting->CrateFaliDonePopup(true, 1);
    }
    // After item 10 the index has just been set to 1, so this makes it 2 and it stays within
    // boxItems.
    ++boxItemIndex;
}

void CatchMini::bounceTest() {
    Rect zone = bounceZone();
    for (int tag = 0; tag < nextOtherTag; ++tag) {
        Node* object = getChildByTag(tag);
        if (!freshIn(object, zone)) continue;
        // The object usually stays in the zone for several frames; the mark keeps it from being
        // bounced again on each of them.
        object->setOpacity(kHandled);
        Director::get()->audio().playEffect("put_item_on_1.mp3");
        Vec2 p = object->getPosition();
        // Rides on the ongoing fall: the jump adds its own motion.
        object->runAction(JumpTo::create(3, {p.x, p.y - 700 * scaleY}, 250, 1));
        return;
    }
}

void CatchMini::timeUp() {
    if (Setting) Setting->CrateFaliDonePopup(false, 1);
    unscheduleUpdate();
    dragging = false;
    // Stops further spawning, as both spawners return at zero.
    remainingToCatch = 0;
}

// ---- touches ----

void CatchMini::onTouchesBegan(const TouchList& touches) {
    storeTouch(touches);
    if (!Setting || Setting->alertOpen() || Setting->donePopupShown) return;
    // The touch is turned into the screen's own coordinates, the space of the box's bounding box.
    // A drag has to begin on the box; a finger that slides onto it later doesn't take hold.
    if (boxBack->getBoundingBox().containsPoint(convertToNodeSpace(lastTouch))) dragging = true;
}

void CatchMini::onTouchesMoved(const TouchList& touches) {
    storeTouch(touches);
    if (!dragging || remainingToCatch == 0) return;
    float x = convertToNodeSpace(lastTouch).x;
    // The box's centre jumps to the finger's x. A position outside the limits is ignored rather
    // than clamped, so the box stays at the last accepted place.
    if (x > kBoxMinX * scaleX && x < kBoxMaxX * scaleX) boxBack->setPositionX(x);
}

void CatchMini::onTouchesEnded(const TouchList& touches) {
    storeTouch(touches);
    dragging = false;
}
