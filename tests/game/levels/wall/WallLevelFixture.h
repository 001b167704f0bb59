// The wall level on the headless driver, with stand-in pictures of the real content's sizes, and
// a player's hands: a brick carried from the pile to its slot, the trowel dragged onto its mark,
// rubbing over a point move by move, a colour tapped, the roller rubbed with its tip on a point.
// Points are design units unless they say pixels.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "game/app/Globals.h"
#include "game/levels/wall/WallBuild.h"
#include "game/levels/wall/WallLayout.h"
#include "game/panel/SettingPanel.h"
#include "support/GameTestSupport.h"

// What the tests read of the level; everything else goes through touches and the node tree.
struct WallBuildTestAccess {
    WallBuild* w;
    int stage() const { return w->stage; }
    bool dragging() const { return w->dragging; }
    int currentSlot() const { return w->currentSlot; }
    int rightThrows() const { return w->rightThrows; }
    int leftThrows() const { return w->leftThrows; }
    int colourIndex() const { return w->colourIndex; }
    int rubSoundId() const { return w->rubSoundId; }
    tc::Sprite* background() const { return w->background; }
    tc::Sprite* hand() const { return w->hintHand; }
    tc::Sprite* rightHalf() const { return w->rightHalf; }
    tc::Sprite* leftHalf() const { return w->leftHalf; }
    tc::Sprite* pile(int i) const { return w->pileBricks[i]; }
    tc::Sprite* carried() const { return w->carriedBrick; }
    tc::Sprite* marker(int i) const { return w->slotMarkers[i]; }
    tc::Sprite* applier() const { return w->applier; }
    tc::Sprite* load() const { return w->applierLoad; }
    tc::Sprite* rightSplash(int i) const { return w->rightSplashes[i]; }
    tc::Sprite* leftSplash(int i) const { return w->leftSplashes[i]; }
    tc::Sprite* cementRight() const { return w->cementRight; }
    tc::Sprite* cementLeft() const { return w->cementLeft; }
    tc::Sprite* paintRight() const { return w->paintRight; }
    tc::Sprite* paintLeft() const { return w->paintLeft; }
    tc::Sprite* grid() const { return w->colourGrid; }
    tc::Sprite* thumb(int i) const { return w->colourThumbs[i]; }
    tc::Sprite* roller() const { return w->roller; }
    tc::Sprite* cart() const { return w->cart; }
    tc::Sprite* cementProp() const { return w->cementProp; }
    tc::Sprite* sandProp() const { return w->sandProp; }
    tc::Vec2 slot(int i) const { return w->brickSlots[i]; }
};

namespace game::test {

class WallLevel : public GameTest {
protected:
    // The pile's touch point, below the hint.
    static constexpr wall::Point kPile = {348, 290};

    // The game test's content has the level's pictures at the real sizes.
    explicit WallLevel(tc::Size view = {1024, 768}) : GameTest(view) {}
    void SetUp() override {
        level_ = openLevel<WallBuild>();
        ASSERT_NE(level_, nullptr);
    }

    WallBuildTestAccess w() const { return {level_}; }
    tc::Vec2 px(wall::Point p) { return driver().design(p.x, p.y); }
    tc::Vec2 px(float x, float y) { return driver().design(x, y); }
    bool handShown() { return w().hand()->isVisible(); }
    // Steps until the hint shows and the level takes touches; false after `limit` seconds.
    bool untilHint(double limit = 10) {
        auto ready = [this] { return handShown() && level_->touchListener->isEnabled(); };
        for (double end = now() + limit; now() < end && !ready();) driver().step();
        return ready();
    }
    // The finger goes down at `from` and moves to `to` in `moves` steps (pixels); stays down.
    void slide(tc::Vec2 from, tc::Vec2 to, int moves = 10) {
        driver().touchDown(from);
        for (int i = 1; i <= moves; ++i)
            driver().touchMove(from + (to - from) * (static_cast<float>(i) / moves));
    }
    // A brick from the pile onto slot `i`; the finger lifts; waits for the next hint.
    void layBrick(int i) {
        ASSERT_TRUE(untilHint());
        slide(px(kPile), px(wall::kBrickSlots[i]));
        driver().touchUp(px(wall::kBrickSlots[i]));
        ASSERT_TRUE(untilHint()) << "brick " << i;
    }
    void layBricks(int n = WallBuild::kSlots) {
        for (int i = 0; i < n; ++i) layBrick(i);
    }
    // The trowel from where it rests onto the mark at `mark`; waits for the next hint.
    void throwOnto(wall::Point mark) {
        ASSERT_TRUE(untilHint());
        slide(w().applier()->getPosition(), px(mark));
        driver().touchUp(px(mark));
        ASSERT_TRUE(untilHint(3)) << mark.x << ", " << mark.y;
    }
    void throwAll() {
        for (const auto& s : wall::kRightSplashes) throwOnto({s.x, s.y});
        for (const auto& s : wall::kLeftSplashes) throwOnto({s.x, s.y});
    }
    // `moves` move events alternating between two points a pixel either side of `p` (pixels),
    // with the finger already down.
    void rubAt(tc::Vec2 p, int moves) {
        for (int i = 0; i < moves; ++i) driver().touchMove(p + tc::Vec2(i % 2 ? 1.f : -1.f, 0));
    }
    // Takes the held tool (the trowel or the roller) and rubs at `p` until `done` holds.
    template <class Done>
    void rubUntil(tc::Sprite* tool, tc::Vec2 p, Done done, int limit = 600) {
        driver().touchDown(tool->getParent()->convertToWorldSpace(tool->getPosition()));
        for (int i = 0; i < limit && !done(); ++i)
            driver().touchMove(p + tc::Vec2(i % 2 ? 1.f : -1.f, 0));
        driver().touchUp(p);
    }
    void spreadAll() {
        ASSERT_TRUE(untilHint());
        rubUntil(w().applier(), px(wall::kRightSplashes[0].x, wall::kRightSplashes[0].y),
                 [&] { return w().cementRight()->getOpacity() == 255; });
        driver().advance(0.7);
        rubUntil(w().applier(), px(wall::kLeftSplashes[1].x, wall::kLeftSplashes[1].y),
                 [&] { return w().cementLeft()->getOpacity() == 255; });
    }
    // Plays to stage 4 with the colour board in place.
    void toColours() {
        layBricks();
        throwAll();
        spreadAll();
        driver().advance(1 + 2 + 1.4);
        ASSERT_EQ(w().stage(), 4);
    }
    // The centre of colour tin i on screen.
    tc::Vec2 thumbOnScreen(int i) {
        return w().grid()->convertToWorldSpace(w().thumb(i)->getPosition());
    }
    // Where the roller's centre must be for its tip's centre to be at `p` (pixels).
    tc::Vec2 rollerFor(tc::Vec2 p) {
        tc::Rect box = w().roller()->getBoundingBox();
        tc::Vec2 corner{box.minX(), box.maxY()};
        tc::Vec2 tipCentre = corner + tc::Vec2(25 * scaleX, 25 * scaleY);
        return p + (w().roller()->getPosition() - tipCentre);
    }
    // Picks colour `i` and waits for the roller's hint.
    void chooseAndWait(int i) {
        driver().tap(thumbOnScreen(i));
        ASSERT_TRUE(untilHint(3));
    }
    void paintAll() {
        for (const tc::Rect& zone : {wall::kPaintZoneLeft, wall::kPaintZoneRight}) {
            tc::Sprite* layer = zone.origin.x < 500 ? w().paintLeft() : w().paintRight();
            rubUntil(w().roller(), rollerFor(px(zone.midX(), zone.midY())),
                     [&] { return layer->getOpacity() == 255; });
            driver().advance(0.7);
        }
    }
    // The hint hand bobs 10 pixels up and down about its point.
    void expectHintAt(tc::Vec2 p) {
        EXPECT_TRUE(handShown());
        EXPECT_FLOAT_EQ(w().hand()->getPositionX(), p.x);
        EXPECT_NEAR(w().hand()->getPositionY(), p.y, 10 + 1e-3);
        EXPECT_FLOAT_EQ(w().hand()->getRotation(), 180);
    }
    void expectHintAbove(tc::Sprite* tool) {
        expectHintAt(tool->getPosition() + tc::Vec2(0, 100 * scaleY));
    }
    // Steps until `done` holds; the game time then (or -1 after `limit` seconds).
    template <class Done>
    double until(Done done, double limit = 10) {
        for (double end = now() + limit; now() < end; driver().step())
            if (done()) return now();
        return done() ? now() : -1;
    }
    // When the sound was last played (-1 if never).
    double lastPlayed(const std::string& file) {
        const auto& log = driver().audioLog();
        for (auto c = log.rbegin(); c != log.rend(); ++c)
            if (c->op == "playEffect" && c->file == file) return c->time;
        return -1;
    }
    int count(const std::vector<std::string>& effects, const std::string& file) {
        return static_cast<int>(std::count(effects.begin(), effects.end(), file));
    }
    // The design point a node stands at.
    tc::Vec2 designOf(tc::Node* n) {
        tc::Vec2 p = n->getParent()->convertToWorldSpace(n->getPosition());
        return {p.x / scaleX, p.y / scaleY};
    }

    WallBuild* level_ = nullptr;
};

}  // namespace game::test
