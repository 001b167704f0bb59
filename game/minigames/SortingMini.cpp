// The sorting mini game; see SortingMini.h.
#include "game/minigames/SortingMini.h"

#include <cstdio>

#include "engine/actions/Animate.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "game/app/AdmobHelper.h"
#include "game/app/Globals.h"
#include "game/common/Design.h"
#include "game/minigames/Shuffle.h"
#include "game/panel/SettingPanel.h"

using namespace tc;

namespace {

// Runs one sorting round with two independent timers: a spawner that sends objects along the belt
// and a one-second countdown. Touching an object hides it and shows a single shared drag picture
// that takes over its file and category name. Moving that picture over a matching open box drops
// it at once, without waiting for the finger to lift; lifting earlier loses the object. The boxes'
// categories and counts must be chosen before the icon and sorting boxes are built from them. The
// panel's popup flag marks the end of the round.
constexpr const char* kBeltSound = "conveyar_belt.mp3";
constexpr const char* kFont = "ARLRDBD.TTF";
constexpr float kFontSize = 30;
constexpr int kCategories = 7;
constexpr uint8_t kFull = 254;
constexpr float kRideSeconds = 6;

// Design positions, left to right.
constexpr Vec2 kIconBoxPoints[SortingMini::kBoxes] = {{343, 722}, {529, 722}, {719, 722}};
constexpr Vec2 kSortBoxPoints[SortingMini::kBoxes] = {{170, 145}, {542, 145}, {901, 145}};
// In the belt's own coordinates.
constexpr Vec2 kWheelPoints[5] = {{179, 184}, {347, 184}, {511, 184}, {677, 182}, {839, 182}};

// The required counts of the left, middle and right box, by rand() % 3.
constexpr std::array<int, SortingMini::kBoxes> kRequiredCounts[3] = {
    {10, 5, 10}, {5, 10, 10}, {10, 10, 5}};

AudioEngine& audio() {
    return Director::get()->audio();
}

// A picture of category k (0 to 6): the category's only picture, or one drawn with rand().
std::string pictureOf(int k) {
    struct Pictures {
        const std::string* names;
        size_t count;
    };
    // The table is built on the first call and keeps pointers into the picture lists, so those
    // lists must be filled by then and must not move or change size afterwards.
    static const Pictures kTables[kCategories] = {
        {str.data(), str.size()},   {str1.data(), str1.size()}, {str2.data(), str2.size()},
        {str3.data(), str3.size()}, {str4.data(), str4.size()}, {str5.data(), str5.size()},
        {str6.data(), str6.size()},
    };
    // An index outside the table gives an empty name instead of reading past its end.
    if (k < 0 || k >= kCategories) return "";
    const Pictures& p = kTables[k];
    // A category with a single picture takes no number from the random sequence.
    if (p.count == 1) return p.names[0];
    return p.names[static_cast<size_t>(Random::crand()) % p.count];
}

std::string numbered(const char* format, int n) {
    char name[48];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

Sprite* pictureAt(Node* parent, const std::string& file, Vec2 p, int z = 0) {
    Sprite* s = Sprite::create(file);
    s->setPosition(p);
    parent->addChild(s, z);
    return s;
}

Vec2 centreOf(const Node* n) {
    Size s = n->getContentSize();
    return {s.width / 2, s.height / 2};
}

}  // namespace

std::string GetTexchar(const std::string& name) {
    for (int k = 0; k < kCategories; ++k)
        if (TagSet[static_cast<size_t>(k)] == name) return pictureOf(k);
    return "";
}

Scene* SortingMini::createScene() {
    return wrapInScene(create());
}

SortingMini* SortingMini::create() {
    return make<SortingMini>();
}

void SortingMini::init() {
    // A touch the system takes away lets go of the carried object, as lifting the finger does.
    touchListener->onTouchesCancelled = [this](const TouchList& t) { onTouchesEnded(t); };
    AdmobHelper::hideAd();
    nextObjectTag = kFirstObjectTag;
    installPanel(true);

    backdrop = addBackdrop("sorting_bg.png");
    addSprites();
}

void SortingMini::addSprites() {
    // The belt sound loops until it is stopped by this id, so the id must be replaced whenever the
    // sound is started again.
    beltSoundId = static_cast<unsigned>(audio().playEffect(kBeltSound, true));
    addBelt();
    chooseBoxes();
    addIconBoxes();
    addTimeBox();
    addSortBoxes();
    // The picture and position are provisional; each pick sets both before showing it. Its z of 10
    // keeps the carried object above the belt and the boxes at z 0.
    dragPicture = Sprite::create("sorting_object7_1.png");
    dragPicture->setPosition(design(542, 145));
    dragPicture->setScale(minscale);
    dragPicture->setVisible(false);
    addChild(dragPicture, 10);

    // The countdown runs as an action of the backdrop, so stopping the backdrop's actions ends the
    // clock and leaves the belt's animations and riding objects alone.
    backdrop->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(1), CallFunc::create([this] { tick(); }))));
    // Scheduled on the screen and not on the backdrop, so stopping the countdown doesn't stop new
    // objects.
    schedule([this](float) { CrateImg(); }, "CrateImg", kSpawnSeconds);
}

void SortingMini::addBelt() {
    belt = Sprite::create("sorting_belt1.png");
    belt->setPosition(design(512, 332));
    // Separate x and y scales stretch the belt with the screen. The wheels and the surface are its
    // children, so they follow without scaling of their own.
    belt->setScale(scaleX, scaleY);
    addChild(belt, 0);
    for (size_t i = 0; i < beltWheels.size(); ++i) {
        beltWheels[i] = pictureAt(belt, "sorting_belt3.png", kWheelPoints[i]);
        beltWheels[i]->runAction(RepeatForever::create(RotateBy::create(3, -360)));
    }
    // Four frames of 0.1 s each repeat every 0.4 s, running from the highest number down to the
    // first.
    Sprite* surface = pictureAt(belt, "sorting_belt4_1.png", {512, 284});
    surface->runAction(RepeatForever::create(
        Animate::create(Animation::create({"sorting_belt4_4.png", "sorting_belt4_3.png",
                                           "sorting_belt4_2.png", "sorting_belt4_1.png"},
                                          0.1f))));
    pictureAt(belt, "sorting_belt2.png", centreOf(belt));
}

void SortingMini::chooseBoxes() {
    // Each row asks for 25 objects in total and at most 10 per box, which keeps the placed index
    // within the ten items and landing points of a box.
    requiredCounts = kRequiredCounts[Random::crand() % 3];
    // Every category but the brushes, which never get a box.
    std::array<int, 6> categories = {0, 1, 2, 3, 4, 5};
    // The boxes take the first three entries of the shuffled list, so no two share a category. A
    // shuffle starting 4, 0, 5 gives the left box 4, the middle 0 and the right 5.
    shuffleWithClock(categories);
    for (int i = 0; i < kBoxes; ++i)
        boxCategories[static_cast<size_t>(i)] = categories[static_cast<size_t>(i)];
}

void SortingMini::addIconBoxes() {
    for (size_t i = 0; i < kBoxes; ++i) {
        Vec2 p = kIconBoxPoints[i];
        Sprite* box = pictureAt(this, "sort_icon_box.png", design(p.x, p.y));
        box->setScale(minscale);
        iconBoxes[i] = box;
        // Categories count from 0 but the files from 1, so category 0 shows sort_icon1.png.
        pictureAt(box, numbered("sort_icon%d.png", boxCategories[i] + 1), {28, 32});
        countLabels[i] = Label::createWithTTF("", kFont, kFontSize);
        countLabels[i]->setPosition(100, 31);
        box->addChild(countLabels[i]);
        showCount(static_cast<int>(i), requiredCounts[i]);
        doneTicks[i] = pictureAt(box, "right_sign.png", {28, 26});
        // The tick's visibility is also the record that this box is done; dropInto reads it to
        // detect the win.
        doneTicks[i]->setVisible(false);
    }
}

void SortingMini::addTimeBox() {
    timeBox = pictureAt(this, "sort_time_box.png", design(530, 656));
    timeBox->setScale(minscale);
    timeLabel = Label::createWithTTF("", kFont, kFontSize);
    timeLabel->setPosition(162, 30);
    timeBox->addChild(timeLabel);
    showTime(minutesLeft, secondsLeft);
}

void SortingMini::addSortBoxes() {
    for (size_t i = 0; i < kBoxes; ++i) {
        Vec2 p = kSortBoxPoints[i];
        Sprite* box = pictureAt(this, "sorting_box_back.png", design(p.x, p.y));
        box->setScale(minscale);
        // The name is the matching key: a box accepts the carried picture only if both have the
        // same category name.
        box->setName(TagSet[static_cast<size_t>(boxCategories[i])]);
        sortBoxes[i] = box;
        // Taken by reference so that each new sprite is stored in its slot. All ten are made even
        // when the box asks for only 5.
        for (Sprite*& item : sortBoxItems[i]) {
            // Placed where it lands when it is used.
            item = pictureAt(box, GetTexchar(box->getName()), {});
            item->setScale(0.4f);
            item->setVisible(false);
        }
        boxFronts[i] = pictureAt(box, numbered("sorting_box_front%d.png", boxCategories[i] + 1),
                                 centreOf(box));
        doneMarks[i] = pictureAt(box, "sorting_done.png", centreOf(box));
        doneMarks[i]->setVisible(false);
    }
}

void SortingMini::showTime(int minutes, int seconds) {
    char text[32];
    // A zero is put before seconds below 10, giving 03:01 for 3 and 1. Minutes always get one, so
    // they must stay a single digit.
    std::snprintf(text, sizeof text, seconds < 10 ? "0%d:0%d" : "0%d:%d", minutes, seconds);
    timeLabel->setString(text);
}

void SortingMini::showCount(int box, int left) {
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d", left, requiredCounts[static_cast<size_t>(box)]);
    countLabels[static_cast<size_t>(box)]->setString(text);
}

Rect SortingMini::dropZone(int box) const {
    Rect b = sortBoxes[static_cast<size_t>(box)]->getBoundingBox();
    return {b.minX(), b.midY() + 20 * scaleX, 80 * scaleX, 80 * scaleY};
}

// The popup flag covers both a win and a loss. Without a panel the game never counts as over.
bool SortingMini::gameOver() const {
    return Setting && Setting->donePopupShown;
}

// ---- the belt and the clock ----

void SortingMini::CrateImg() {
    // All seven categories ride the belt, including those without a box in this round, so some
    // objects have nowhere to go.
    int k = Random::crand() % kCategories;
    Sprite* object = Sprite::create(pictureOf(k));
    object->setPosition(design(1223, 468));
    object->setScale(minscale);
    addChild(object, 0);
    object->setName(TagSet[static_cast<size_t>(k)]);
    object->setTag(nextObjectTag++);
    // The ride covers 1303 design units in 6 s, and with a new object every 2 s about three are on
    // the way at once. Hiding at the end keeps the object from being picked, since a pick needs a
    // visible one.
    object->runAction(
        Sequence::create(MoveTo::create(kRideSeconds, design(-80, 469)), Hide::create()));
}

// Starting from 3 minutes and 1 second, the first tick shows 03:00 and the second 02:59. The 181st
// reaches 00:00 with no minutes left, which loses the round.
void SortingMini::tick() {
    --secondsLeft;
    showTime(minutesLeft, secondsLeft);
    if (secondsLeft != 0) return;
    if (minutesLeft != 0) {
        // The label keeps the whole minute just shown; the next tick shows 59 seconds.
        --minutesLeft;
        secondsLeft = 60;
        return;
    }
    audio().stopEffect(static_cast<int>(beltSoundId));
    showTime(0, 0);
    backdrop->stopAllActions();
    if (Setting) Setting->CrateFaliDonePopup(false, 2);
}

// ---- touches ----

void SortingMini::onTouchesBegan(const TouchList& touches) {
    storeTouch(touches);
    if (!Setting || Setting->alertOpen() || Setting->donePopupShown) return;
    // One object at a time: a second finger can't replace the one being carried.
    if (dragging) return;
    Vec2 p = convertToNodeSpace(lastTouch);
    // Tags rise with age on the belt, so where two objects overlap, the one spawned first is
    // picked.
    for (int tag = kFirstObjectTag; tag < nextObjectTag; ++tag) {
        auto* object = dynamic_cast<Sprite*>(getChildByTag(tag));
        if (!object || !object->isVisible() || !object->getBoundingBox().containsPoint(p)) continue;
        dragging = true;
        audio().playEffect("pick.mp3");
        // The original rides on unseen; being invisible, it can't be picked a second time.
        object->setVisible(false);
        dragPicture->setTexture(object->getFileName());
        dragPicture->setPosition(p);
        dragPicture->setName(object->getName());
        dragPicture->setVisible(true);
        return;
    }
}

void SortingMini::onTouchesMoved(const TouchList& touches) {
    storeTouch(touches);
    if (!dragging) return;
    dragPicture->setPosition(convertToNodeSpace(lastTouch));
    // Once the game has ended no box takes an object any more: a drop after time-up must not
    // turn the lost game into a won one.
    if (gameOver()) return;
    Rect carried = dragPicture->getBoundingBox();
    for (int i = 0; i < kBoxes; ++i) {
        Sprite* box = sortBoxes[static_cast<size_t>(i)];
        // The category must match and the box must still be open. The opacity check is what keeps
        // a full box from running past its last item.
        if (carried.intersectsRect(dropZone(i)) && box->getName() == dragPicture->getName() &&
            box->getOpacity() == 255) {
            dropInto(i);
            return;
        }
    }
}

// Expects an open box of the right category, as onTouchesMoved has checked; otherwise the placed
// count could run past the box's items.
void SortingMini::dropInto(int i) {
    size_t b = static_cast<size_t>(i);
    Sprite* box = sortBoxes[b];
    dragPicture->setVisible(false);
    audio().playEffect("put.mp3");
    audio().stopEffect(static_cast<int>(beltSoundId));
    // The restarted loop has a new id, and keeping it lets the end of the game stop the sound that
    // is really playing.
    beltSoundId = static_cast<unsigned>(audio().playEffect(kBeltSound, true));
    // The finger is still down. With the drag ended here, its further moves and its lift do
    // nothing, so the placed object isn't also thrown away.
    dragging = false;

    int placed = placedCounts[b];
    // The count hasn't been raised yet, hence the extra 1: with 10 required and 3 already placed,
    // the label shows 6/10.
    showCount(i, requiredCounts[b] - placed - 1);
    Sprite* item = sortBoxItems[b][static_cast<size_t>(placed)];
    item->setTexture(dragPicture->getFileName());
    item->setVisible(true);
    item->setPosition(box->convertToNodeSpace(convertToWorldSpace(dragPicture->getPosition())));
    item->runAction(JumpTo::create(0.5, kLandingPoints[placed], 10, 1));

    if (++placedCounts[b] != requiredCounts[b]) return;
    box->setOpacity(kFull);
    doneTicks[b]->setVisible(true);
    doneMarks[b]->setVisible(true);
    // The boxes can fill in any order; a single hidden tick means the round goes on.
    for (Sprite* tick : doneTicks)
        if (!tick->isVisible()) return;
    // Stops the countdown, so a time-up can't follow the win.
    backdrop->stopAllActions();
    audio().stopEffect(static_cast<int>(beltSoundId));
    if (Setting) Setting->CrateFaliDonePopup(true, 2);
}

void SortingMini::onTouchesEnded(const TouchList& touches) {
    storeTouch(touches);
    if (!dragging) return;
    dragging = false;
    Vec2 p = convertToNodeSpace(lastTouch);
    dragPicture->setVisible(false);
    dragPicture->setPosition(p);
    // The object is lost: a copy falls out of the screen and goes away.
    Sprite* falling = Sprite::create(dragPicture->getFileName());
    // A separate sprite falls because the drag picture must stay free for the next pick. This copy
    // removes itself after its one-second fall.
    falling->setPosition(p);
    falling->setScale(minscale);
    addChild(falling, dragPicture->getLocalZOrder());
    falling->runAction(
        Sequence::create(MoveTo::create(1, {p.x, p.y - 1000 * scaleX}), RemoveSelf::create()));
}
