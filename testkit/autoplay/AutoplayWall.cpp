// The autoplayer on the wall level; see Autoplayer.h. The hand points down at what to take: a
// brick on the pile, the trowel or the roller. Taken, the thing shows where it goes: a brick
// its dashed slot, the loaded trowel a faint mark to throw at; the trowel without a load is
// rubbed over the grey splashes until they are gone, and the roller, whose roll is on its
// top-left corner, is rubbed with that corner over the places where the splashes were. With no
// hint, a board of paint tins asks for a tap on one of them (a seeded choice).
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "testkit/autoplay/Autoplayer.h"

namespace tc::autoplay {

namespace {

constexpr int kRestSteps = 10;
constexpr double kRetrySeconds = 1.0;
// A brick or the trowel goes to its target in this many moves.
constexpr int kCarrySteps = 20;
// Rubbing: small strokes about one spot, then the next spot.
constexpr int kStrokesPerSpot = 30;
constexpr float kStrokePixels = 4;
// A painting session ends after this many moves, to look again.
constexpr int kMaxRubMoves = 1200;
constexpr uint8_t kFaintMark = 150;

bool isSplash(const Thing& t) {
    return t.picture.rfind("wall_cement_splash", 0) == 0;
}

bool isWallTool(const Thing& t) {
    return t.picture.rfind("wall_brick_", 0) == 0 || t.picture == "wall_cement_applier1.png" ||
           t.picture.rfind("wall_roller_color", 0) == 0;
}

// What the hand points at: the tool under its fingertip, or else the nearest one straight below
// it (on a tall screen the hand stands further above).
const Thing* pointedAt(const Sight& sight, const Thing& hand) {
    Vec2 tip{hand.box.midX(), hand.box.minY() - 4};
    const Thing* below = nullptr;
    const auto& things = sight.things();
    for (auto t = things.rbegin(); t != things.rend(); ++t) {
        if (!isWallTool(*t)) continue;
        if (t->box.containsPoint(tip)) return &*t;
        bool under = t->box.minX() <= tip.x && tip.x <= t->box.maxX() && t->box.maxY() < tip.y;
        if (under && (!below || t->box.maxY() > below->box.maxY())) below = &*t;
    }
    return below;
}

Vec2 toward(Vec2 from, Vec2 to, int step, int steps) {
    return from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps));
}

// A small stroke about `spot`, back and forth.
Vec2 stroke(Vec2 spot, int move) {
    return spot + Vec2(move % 2 ? kStrokePixels : -kStrokePixels, move % 4 < 2 ? 1.f : -1.f);
}

}  // namespace

void Autoplayer::playWall() {
    if (wall_.scene != director_.getRunningScene()) {
        wall_ = {};
        wall_.scene = director_.getRunningScene();
    }
    for (const Thing& t : sight_.things()) {
        if (!isSplash(t)) continue;
        auto seen = std::find_if(wall_.splashes.begin(), wall_.splashes.end(),
                                 [&](const auto& s) { return s.first == t.node; });
        if (seen == wall_.splashes.end()) wall_.splashes.emplace_back(t.node, t.centre());
    }
    if (wall_.mode != WallPlay::None) {
        continueWallGesture();
        return;
    }
    const Thing* hand = sight_.find("Indication_Hand.png");
    if (hintWasShown_ && !hand) {
        ++hints_;
        progress();
        if (options_.verbose) milestone("hint " + std::to_string(hints_) + " answered");
    }
    hintWasShown_ = hand != nullptr;
    if (!hand) {
        chooseWallColour();
        return;
    }
    const Thing* target = pointedAt(sight_, *hand);
    if (!target || !atRest("wall tool", target->centre(), kRestSteps) || !ready()) return;
    Vec2 at = target->picture.rfind("wall_brick_", 0) == 0
                  ? Vec2(hand->box.midX(), std::min(hand->box.minY(), target->box.maxY()) - 4)
                  : target->centre();
    wall_.mode = target->picture.rfind("wall_brick_", 0) == 0    ? WallPlay::Brick
                 : target->picture == "wall_cement_applier1.png" ? WallPlay::Trowel
                                                                 : WallPlay::Roller;
    wall_.tool = target->node;
    wall_.from = at;
    wall_.moves = 0;
    finger_.down(at);
}

void Autoplayer::chooseWallColour() {
    std::vector<const Thing*> tins = sight_.startingWith("color_thumb");
    if (tins.empty() || !atRest("tins", tins.front()->centre(), kRestSteps) || !ready()) return;
    if (!wall_.seeded) {
        wall_.rng.seed(Random::seed().value_or(1));
        wall_.seeded = true;
    }
    size_t pick = wall_.rng() % tins.size();
    tap(tins[pick]->centre(), kRetrySeconds);
    progress();
}

void Autoplayer::endWallGesture() {
    finger_.up();
    wall_.mode = WallPlay::None;
    progress();
    wait(kRetrySeconds);
}

void Autoplayer::continueWallGesture() {
    ++wall_.moves;
    if (wall_.mode == WallPlay::Brick) {
        carryWallBrick();
    } else if (wall_.mode == WallPlay::Trowel) {
        useWallTrowel();
    } else {
        rubWallRoller();
    }
}

// The brick goes to the dashed slot that showed when it was taken.
void Autoplayer::carryWallBrick() {
    const Thing* slot = nullptr;
    for (const Thing* t : sight_.startingWith("wall2_left_brick_indi.png"))
        if (t->node->getOpacity() == 255) slot = t;
    if (!slot || wall_.moves > kCarrySteps) return endWallGesture();
    finger_.move(toward(wall_.from, slot->centre(), wall_.moves, kCarrySteps));
}

// With its load the trowel goes to the faint mark; without one it spreads the grey splashes.
void Autoplayer::useWallTrowel() {
    const Thing* mark = nullptr;
    const Thing* splash = nullptr;
    for (const Thing& t : sight_.things()) {
        if (!isSplash(t)) continue;
        if (t.node->getOpacity() == kFaintMark)
            mark = &t;
        else if (!splash)
            splash = &t;
    }
    if (wall_.moves == 1) wall_.throwing = mark != nullptr;
    if (wall_.throwing) {
        // The mark turns solid when the lump lands on it: the throw is done.
        if (!mark || wall_.moves > kCarrySteps) return endWallGesture();
        finger_.move(toward(wall_.from, mark->centre(), wall_.moves, kCarrySteps));
        return;
    }
    if (!splash || wall_.moves > kMaxRubMoves) return endWallGesture();
    // A few strokes on one splash, then look for the next one still showing.
    if (wall_.moves % kStrokesPerSpot == 1) wall_.spot = splash->centre();
    finger_.move(stroke(wall_.spot, wall_.moves));
}

// The roller's top-left corner goes over the places where the cement was, a few strokes each.
void Autoplayer::rubWallRoller() {
    const Thing* roller = sight_.of(wall_.tool);
    if (!roller || wall_.splashes.empty() || wall_.moves > kMaxRubMoves) return endWallGesture();
    Vec2 corner{roller->box.minX(), roller->box.maxY()};
    Vec2 grip = finger_.at() - corner;
    size_t n = static_cast<size_t>(wall_.moves / kStrokesPerSpot) % wall_.splashes.size();
    finger_.move(stroke(wall_.splashes[n].second, wall_.moves) + grip);
}

}  // namespace tc::autoplay
