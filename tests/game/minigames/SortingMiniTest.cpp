// The sorting game: the required counts and box categories, the belt, the category pictures,
// picking up, the drop zone, full boxes, letting go, the countdown's display, win, time-up,
// pause and the belt sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "engine/audio/AudioEngine.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "game/app/Globals.h"
#include "game/minigames/SortingMini.h"
#include "game/panel/SettingPanel.h"
#include "support/GameTestSupport.h"

// What the tests read of the screen's own state; the rest through its operations.
struct SortingMiniTestAccess {
    // Ties the references to the screen's live fields. A test that needs an old value, such as the
    // earlier belt sound, has to copy it before the next action.
    explicit SortingMiniTestAccess(SortingMini* g)
        : screen(g),
          boxCategories(g->boxCategories),
          requiredCounts(g->requiredCounts),
          placedCounts(g->placedCounts),
          minutesLeft(g->minutesLeft),
          secondsLeft(g->secondsLeft),
          nextObjectTag(g->nextObjectTag),
          dragging(g->dragging),
          beltSoundId(g->beltSoundId),
          backdrop(g->backdrop),
          belt(g->belt),
          beltWheels(g->beltWheels),
          iconBoxes(g->iconBoxes),
          countLabels(g->countLabels),
          doneTicks(g->doneTicks),
          timeBox(g->timeBox),
          timeLabel(g->timeLabel),
          sortBoxes(g->sortBoxes),
          sortBoxItems(g->sortBoxItems),
          boxFronts(g->boxFronts),
          doneMarks(g->doneMarks),
          dragPicture(g->dragPicture) {}
    SortingMini* operator->() const { return screen; }
    SortingMini* screen;
    std::array<int, SortingMini::kBoxes>& boxCategories;
    std::array<int, SortingMini::kBoxes>& requiredCounts;
    std::array<int, SortingMini::kBoxes>& placedCounts;
    int& minutesLeft;
    int& secondsLeft;
    int& nextObjectTag;
    bool& dragging;
    // Changes whenever a box takes an object, because the looping sound is then started anew under
    // another id.
    unsigned& beltSoundId;
    tc::Sprite*& backdrop;
    tc::Sprite*& belt;
    std::array<tc::Sprite*, 5>& beltWheels;
    std::array<tc::Sprite*, SortingMini::kBoxes>& iconBoxes;
    std::array<tc::Label*, SortingMini::kBoxes>& countLabels;
    std::array<tc::Sprite*, SortingMini::kBoxes>& doneTicks;
    tc::Sprite*& timeBox;
    tc::Label*& timeLabel;
    std::array<tc::Sprite*, SortingMini::kBoxes>& sortBoxes;
    // Indexed by box first and then by the item's place in that box.
    std::array<std::array<tc::Sprite*, SortingMini::kItemsPerBox>, SortingMini::kBoxes>&
        sortBoxItems;
    std::array<tc::Sprite*, SortingMini::kBoxes>& boxFronts;
    std::array<tc::Sprite*, SortingMini::kBoxes>& doneMarks;
    tc::Sprite*& dragPicture;
};

namespace game::test {
namespace {

// Starts a game in set-up but keeps start() separate, so that a test can begin again in the same
// fixture with another random seed.
class Sorting : public GameTest {
protected:
    void SetUp() override {
        computeScaleFactors(view_.width, view_.height);
        start();
    }
    // Notes the game time before the first step, since playUntil() counts from there. Sounds made
    // while starting are discarded.
    void start() {
        driver().runScene(SortingMini::createScene());
        start_ = director().gameTime();
        driver().step();
        newEffects();
    }
    SortingMiniTestAccess game() {
        return SortingMiniTestAccess(
            dynamic_cast<SortingMini*>(director().getRunningScene()->getChildren().front()));
    }
    // Game time since the scene began.
    void playUntil(double seconds) { runUntil(start_ + seconds); }
    // An object of `category` held still at a design point.
    tc::Sprite* onBelt(int category, float x = 700, float y = 620) {
        auto g = game();
        // Makes the object and moves nextObjectTag on, so the tag less one finds it again.
        g->CrateImg();
        auto* o = dynamic_cast<tc::Sprite*>(g->getChildByTag(g.nextObjectTag - 1));
        // Ends the ride, which would otherwise carry the object away from the position set below.
        o->stopAllActions();
        // Picture and name are replaced together: the drag picture takes over both, and boxes
        // carry their category as a name too.
        o->setTexture(GetTexchar(TagSet[static_cast<size_t>(category)]));
        o->setName(TagSet[static_cast<size_t>(category)]);
        o->setPosition(driver().design(x, y));
        return o;
    }
    // Picks up a fresh object of the category of box `box` (or of `category`).
    void pickUpFor(int box, int category = -1) {
        // 0 is a real category, so -1 stands for none given and the box's own is used.
        onBelt(category >= 0 ? category : game().boxCategories[static_cast<size_t>(box)]);
        // The same point as the defaults of onBelt(); the two have to be changed together.
        driver().touchDown(driver().design(700, 620));
        // A failed ASSERT leaves this helper only, and the calling test goes on.
        ASSERT_TRUE(game().dragging);
    }
    // The centre of box `box`'s drop zone, in design units.
    tc::Vec2 zoneOf(int box) {
        // These are the x centres of the boxes. For box 0 the result is 170 - 105 = 65, halfway
        // between 25 and 105, and 205 is halfway between 165 and 245.
        static constexpr float kBoxX[3] = {170, 542, 901};
        return {kBoxX[box] - 105, 205};
    }
    // The box takes the object during the move, so by the time the finger lifts nothing is held
    // and no copy falls.
    void dropInto(int box) {
        pickUpFor(box);
        tc::Vec2 z = zoneOf(box);
        driver().touchMove(driver().design(z.x, z.y));
        driver().touchUp(driver().design(z.x, z.y));
    }
    // Falling copies share draw order 10 with the drag picture, which therefore has to be left out
    // of the count.
    int fallingCopies() {
        int n = 0;
        for (tc::Node* c : game()->getChildren())
            if (c->getLocalZOrder() == 10 && c != game().dragPicture) ++n;
        return n;
    }
    double start_ = 0;
};

TEST_F(Sorting, RequiredCountsFollowTheDrawAndBoxCategoriesAreShuffled) {
    // One row for each result of the draw; a row always adds up to 25 objects.
    const std::array<int, 3> expected[3] = {{10, 5, 10}, {5, 10, 10}, {10, 10, 5}};
    std::set<int> draws;
    std::set<std::array<int, 3>> deals;
    for (unsigned seed = 1; seed <= 12; ++seed) {
        // Draws the number that the game will draw, then seeds again so that the game gets the
        // same one. This holds as long as the required counts use the first random number taken
        // after the seed.
        std::srand(seed);
        int r = std::rand() % 3;
        std::srand(seed);
        start();
        auto g = game();
        SCOPED_TRACE(seed);
        EXPECT_EQ(g.requiredCounts, expected[r]);
        draws.insert(r);
        std::set<int> categories(g.boxCategories.begin(), g.boxCategories.end());
        EXPECT_EQ(categories.size(), 3u);
        EXPECT_LE(*categories.rbegin(), 5);  // never the brushes
        deals.insert(g.boxCategories);
        for (size_t i = 0; i < 3; ++i) {
            char label[16];
            std::snprintf(label, sizeof label, "%d/%d", g.requiredCounts[i], g.requiredCounts[i]);
            EXPECT_EQ(g.countLabels[i]->getString(), label);
            EXPECT_EQ(g.sortBoxes[i]->getName(), TagSet[static_cast<size_t>(g.boxCategories[i])]);
        }
    }
    // All three rows of the table must have come up, or one of them would go unchecked.
    EXPECT_EQ(draws.size(), 3u);
    EXPECT_GT(deals.size(), 3u);
}

TEST_F(Sorting, CategoryPicturesComeFromTheirTables) {
    const std::vector<std::set<std::string>> tables = {
        {str.begin(), str.end()},   {str1.begin(), str1.end()}, {str2.begin(), str2.end()},
        {str3.begin(), str3.end()}, {str4.begin(), str4.end()}, {str5.begin(), str5.end()},
        {str6.begin(), str6.end()}};
    for (size_t k = 0; k < tables.size(); ++k) {
        std::set<std::string> seen;
        // With 200 draws a table's pictures should all turn up. Comparing whole sets catches both
        // a picture from another table and one that is never drawn.
        for (int i = 0; i < 200; ++i) seen.insert(GetTexchar(TagSet[k]));
        EXPECT_EQ(seen, tables[k]) << TagSet[k];
    }
    // A name that no table answers to gives an empty string instead of some default picture.
    EXPECT_EQ(GetTexchar("Hammer"), "");
    EXPECT_EQ(GetTexchar("paintbox"), "");
}

TEST_F(Sorting, ObjectsRideTheBeltEveryTwoSecondsAndAreHiddenAtItsEnd) {
    auto g = game();
    // One step before and one step after 2 s, to show that the first object comes then and not at
    // the start.
    playUntil(2.0 - 1.0 / 60);
    EXPECT_EQ(g.nextObjectTag, 500);
    playUntil(2.0 + 1.0 / 60);
    ASSERT_EQ(g.nextObjectTag, 501);
    tc::Node* o = g->getChildByTag(500);
    EXPECT_NEAR(o->getPositionX(), 1223, 4);  // one step of the ride
    EXPECT_NEAR(o->getPositionY(), 468, 1);
    EXPECT_NE(std::find(TagSet.begin(), TagSet.end(), o->getName()), TagSet.end());
    playUntil(8.0 + 1.0 / 60);
    // Objects at 2, 4, 6 and 8 s take tags 500 to 503. The first has had 6 s by now to reach the
    // end of the belt.
    EXPECT_EQ(g.nextObjectTag, 504);
    EXPECT_FLOAT_EQ(o->getPositionX(), -80);
    EXPECT_FLOAT_EQ(o->getPositionY(), 469);
    EXPECT_FALSE(o->isVisible());
    // At the end of the belt an object is hidden but stays a child of the screen, so its tag can
    // still be found.
    EXPECT_EQ(o->getParent(), g.screen);
}

TEST_F(Sorting, PickingUpTakesTheObjectOffTheBeltAndASecondTouchTakesNothing) {
    auto g = game();
    tc::Sprite* a = onBelt(1);
    tc::Sprite* b = onBelt(2, 300, 620);
    // The last argument is the finger: 0 holds the first object while 1 tries to take the second.
    driver().touchDown(driver().design(700, 620), 0);
    EXPECT_TRUE(g.dragging);
    EXPECT_FALSE(a->isVisible());
    EXPECT_TRUE(g.dragPicture->isVisible());
    EXPECT_EQ(g.dragPicture->getFileName(), a->getFileName());
    EXPECT_EQ(g.dragPicture->getName(), "Kakra");
    EXPECT_EQ(newEffects(), std::vector<std::string>{"pick.mp3"});
    driver().touchDown(driver().design(300, 620), 1);
    EXPECT_TRUE(b->isVisible());
    EXPECT_EQ(g.dragPicture->getName(), "Kakra");
    EXPECT_TRUE(newEffects().empty());
    // A hidden object is not picked up either.
    driver().touchUp(driver().design(300, 620), 1);
    driver().touchUp(driver().design(300, 620), 0);
    b->setVisible(false);
    driver().touchDown(driver().design(300, 620));
    EXPECT_FALSE(g.dragging);
}

TEST_F(Sorting, OnlyTheSquareAtTheBoxLeftEdgeTakesTheObject) {
    // Box 0 spans x 25..315 and y 45..245; its zone is (25, 165) to (105, 245). The carried
    // picture is 110 x 110.
    struct Case {
        float x, y;
        bool taken;
    };
    // The picture reaches 55 to each side, so its centre may lie from x -30 to 160 and y 110 to
    // 300. Touching edges count here: 160 is taken and 161 is not, 300 is taken and 301 is not.
    // The first case is the middle of the box itself, which lies outside the zone.
    const Case cases[] = {{170, 145, false}, {160, 200, true}, {161, 200, false},
                          {65, 301, false},  {65, 300, true},  {65, 109, false},
                          {65, 110, true},   {-31, 200, false}};
    auto g = game();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        // Read anew each time, as the count grows. Three cases are taken and a box needs at least
        // 5, so box 0 cannot fill up and refuse for that reason.
        int placed = g.placedCounts[0];
        pickUpFor(0);
        driver().touchMove(driver().design(c.x, c.y));
        EXPECT_EQ(g.placedCounts[0], placed + (c.taken ? 1 : 0));
        EXPECT_EQ(g.dragging, !c.taken);
        EXPECT_EQ(g.dragPicture->isVisible(), !c.taken);
        // Lets go of an object that was refused, so that the next case starts with nothing held.
        driver().touchUp(driver().design(c.x, c.y));
    }
}

TEST_F(Sorting, LettingGoAnywhereElseDropsTheObjectOutOfTheScreen) {
    auto g = game();
    pickUpFor(1);
    driver().touchMove(driver().design(500, 400));
    driver().touchUp(driver().design(500, 400));
    EXPECT_FALSE(g.dragging);
    EXPECT_FALSE(g.dragPicture->isVisible());
    // A copy does the falling, while the drag picture itself is hidden and free for the next
    // pick-up.
    ASSERT_EQ(fallingCopies(), 1);
    EXPECT_EQ(g.placedCounts, (std::array<int, 3>{0, 0, 0}));
    driver().advance(1.0);
    EXPECT_EQ(fallingCopies(), 0);
    // A touch the system cancels lets go the same way.
    pickUpFor(1);
    driver().touchCancel(driver().design(500, 400));
    EXPECT_FALSE(g.dragging);
    EXPECT_EQ(fallingCopies(), 1);
}

TEST_F(Sorting, WrongCategoryAndFullBoxesRefuseAndTheCountRunsDown) {
    auto g = game();
    // Every draw gives exactly one box a count of 5, so the search finds it, and it is the
    // quickest to fill.
    size_t five = static_cast<size_t>(
        std::find(g.requiredCounts.begin(), g.requiredCounts.end(), 5) - g.requiredCounts.begin());
    int box = static_cast<int>(five);
    // The next box's category, which differs from this one's because the three are distinct.
    int other = g.boxCategories[(five + 1) % 3];
    pickUpFor(box, other);
    tc::Vec2 z = zoneOf(box);
    driver().touchMove(driver().design(z.x, z.y));
    // The object is over the zone but of the wrong category, so it stays on the finger.
    EXPECT_TRUE(g.dragging);
    driver().touchUp(driver().design(z.x, z.y));

    for (int left = 4; left >= 0; --left) {
        dropInto(box);
        EXPECT_EQ(g.countLabels[five]->getString(), std::to_string(left) + "/5");
    }
    // Opacity 254 marks a full box, as it marks counted objects in the catching game.
    EXPECT_EQ(g.sortBoxes[five]->getOpacity(), 254);
    EXPECT_TRUE(g.doneTicks[five]->isVisible());
    EXPECT_TRUE(g.doneMarks[five]->isVisible());
    EXPECT_FALSE(Setting->donePopupShown);
    int items = 0;
    for (tc::Sprite* item : g.sortBoxItems[five]) items += item->isVisible() ? 1 : 0;
    EXPECT_EQ(items, 5);

    pickUpFor(box);
    driver().touchMove(driver().design(z.x, z.y));
    // This object has the right category, so only the full box can be the reason for the refusal.
    EXPECT_TRUE(g.dragging);
    EXPECT_TRUE(g.dragPicture->isVisible());
    EXPECT_EQ(g.placedCounts[five], 5);
    driver().touchUp(driver().design(z.x, z.y));
    // The wrong object and the surplus one. The test never advances the clock itself, so the first
    // copy is still on its way down.
    EXPECT_EQ(fallingCopies(), 2);
}

TEST_F(Sorting, DroppedObjectJumpsToItsLandingPointAndTheBeltSoundRestarts) {
    auto g = game();
    // Copied on purpose: `g.beltSoundId` is a reference and will show the new id after the drop.
    unsigned belt = g.beltSoundId;
    pickUpFor(2);
    tc::Vec2 z = zoneOf(2);
    // Taken after the pick-up, so that its own sound stays out of the compared calls.
    size_t log = driver().audioLog().size();
    driver().touchMove(driver().design(z.x, z.y));
    std::vector<std::string> calls;
    for (size_t i = log; i < driver().audioLog().size(); ++i) {
        const auto& c = driver().audioLog()[i];
        // A stopEffect entry carries no file name, which is why the expected text ends in a space.
        calls.push_back(c.op + " " + c.file + (c.loop ? " loop" : ""));
        if (c.op == "stopEffect") {
            EXPECT_EQ(static_cast<unsigned>(c.id), belt);
        }
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"playEffect put.mp3", "stopEffect ",
                                               "playEffect conveyar_belt.mp3 loop"}));
    EXPECT_NE(g.beltSoundId, belt);
    // The new loop must really be live, not merely have a new id.
    EXPECT_EQ(driver().audio().liveEffects().count(static_cast<int>(g.beltSoundId)), 1u);
    tc::Sprite* item = g.sortBoxItems[2][0];
    EXPECT_TRUE(item->isVisible());
    EXPECT_EQ(item->getFileName(), g.dragPicture->getFileName());
    driver().advance(0.5);
    // The landing point of the third box's first item, once the jump has ended.
    EXPECT_NEAR(item->getPositionX(), 78, 1e-3);
    EXPECT_NEAR(item->getPositionY(), 127, 1e-3);
}

TEST_F(Sorting, FillingAllThreeBoxesWins) {
    auto g = game();
    // Fills the boxes one after another, 25 objects in all, so the win can come only with the very
    // last drop.
    for (int box = 0; box < 3; ++box)
        for (int i = 0; i < g.requiredCounts[static_cast<size_t>(box)]; ++i) dropInto(box);
    ASSERT_TRUE(Setting->donePopupShown);
    EXPECT_EQ(Setting->doneGame, 2);
    // The belt's sound stops with the win although objects keep coming.
    EXPECT_EQ(driver().audio().liveEffects().count(static_cast<int>(g.beltSoundId)), 0u);
    std::string time = g.timeLabel->getString();
    int tag = g.nextObjectTag;
    // Two spawn intervals, long enough for a clock or belt that still runs to show it.
    driver().advance(4.0);
    EXPECT_EQ(g.timeLabel->getString(), time);
    EXPECT_GT(g.nextObjectTag, tag);  // the belt goes on under the popup
}

TEST_F(Sorting, CountdownShowsEverySecondFromThreeMinutesOneToZero) {
    auto g = game();
    EXPECT_EQ(g.timeLabel->getString(), "03:01");
    for (int t = 1; t <= 181; ++t) {
        // Half a step past each whole second, so that the tick due on it has happened. At t = 61,
        // for example, 120 s are left and the label reads 02:00.
        playUntil(t + 1.0 / 120);
        int left = 181 - t;
        char expected[16];
        std::snprintf(expected, sizeof expected, "%02d:%02d", left / 60, left % 60);
        ASSERT_EQ(g.timeLabel->getString(), expected) << t << " s";
        ASSERT_EQ(Setting->donePopupShown, t == 181) << t << " s";
    }
    // doneGame is 2 after a win as well, so it says nothing about the result; the missing cheer
    // does.
    EXPECT_EQ(Setting->doneGame, 2);
    auto effects = allEffects();
    EXPECT_EQ(std::count(effects.begin(), effects.end(), "cheer.mp3"), 0);
    EXPECT_EQ(driver().audio().liveEffects().count(static_cast<int>(g.beltSoundId)), 0u);
    // The clock must stay at zero and not run below it.
    playUntil(190);
    EXPECT_EQ(g.timeLabel->getString(), "00:00");
}

TEST_F(Sorting, AnObjectCarriedPastTimeUpIsNotTakenAnyMore) {
    auto g = game();
    // Half a second before the end, so that the object is already held when time runs out.
    playUntil(180.5);
    pickUpFor(0);
    playUntil(181 + 1.0 / 60);
    ASSERT_TRUE(Setting->donePopupShown);
    tc::Vec2 z = zoneOf(0);
    driver().touchMove(driver().design(z.x, z.y));
    EXPECT_EQ(g.placedCounts[0], 0);
    // Letting go still works after the end: the drag finishes and the copy falls, but no box has
    // counted it.
    driver().touchUp(driver().design(z.x, z.y));
    EXPECT_FALSE(g.dragging);
    EXPECT_EQ(fallingCopies(), 1);
}

TEST_F(Sorting, PauseFreezesClockAndBeltButPickingStillWorks) {
    auto g = game();
    // One second after the first object came, so it is in the middle of its ride.
    playUntil(3.0);
    tc::Node* riding = g->getChildByTag(500);
    float x = riding->getPositionX();
    std::string time = g.timeLabel->getString();
    tapDesign(68, 600);
    ASSERT_TRUE(director().isPaused());
    driver().advance(5.0);
    EXPECT_FLOAT_EQ(riding->getPositionX(), x);
    EXPECT_EQ(g.timeLabel->getString(), time);
    // Checked before dropInto(), which makes an object itself and moves the tag on even while
    // paused.
    EXPECT_EQ(g.nextObjectTag, 501);
    dropInto(0);
    EXPECT_EQ(g.placedCounts[0], 1);
}

TEST_F(Sorting, ExitQuestionBlocksPickingUp) {
    auto g = game();
    // An object lies right under the touch, so without the open question it would be picked up.
    onBelt(0);
    driver().back();
    ASSERT_TRUE(Setting->alertOpen());
    driver().touchDown(driver().design(700, 620));
    EXPECT_FALSE(g.dragging);
}

}  // namespace
}  // namespace game::test
