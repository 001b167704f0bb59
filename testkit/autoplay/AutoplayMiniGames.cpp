// The autoplayer in the two mini games; see Autoplayer.h.
//
// Catching: the icon in the bar shows the wanted kind; the finger holds the box and slides it
// under the lowest wanted object that can still be caught. Sorting: each box shows its category
// (the name the game gives it and the objects of its kind); the finger picks the belt object
// that will leave the screen first among those an open box takes and carries it onto that box's
// upper part, sweeping along it until the box takes it.
#include <algorithm>
#include <cmath>
#include <string>

#include "testkit/autoplay/Autoplayer.h"

namespace tc::autoplay {

namespace {

// The box cannot be slid past these design x (of 1024).
constexpr float kBoxLeftmost = 52, kBoxRightmost = 998;
// A carried object's way to its box, and the sweep along the box's top if it was not taken.
constexpr int kCarrySteps = 24;
constexpr int kSweepSteps = 30;

std::string objectPicture(int kind) {
    return "catch_object" + std::to_string(kind) + ".png";
}

// Where a carried object is put first: over the upper left of the box.
Vec2 dropPoint(const Rect& box) {
    return {box.minX() + 0.2f * box.size.width, box.midY() + 0.3f * box.size.height};
}

}  // namespace

// ---- catching ----

void Autoplayer::playCatch() {
    const Thing* box = sight_.find("catch_box_back.png");
    std::vector<const Thing*> icons = sight_.startingWith("catch_icon");
    if (!box || icons.empty()) return;
    int wanted = numberAfter(icons.front()->picture, "catch_icon");
    if (!holdingBox_) {
        if (!ready()) return;
        finger_.down(box->centre());
        holdingBox_ = true;
        return;
    }
    // The box did not come along: take hold of it again.
    if (std::fabs(box->centre().x - finger_.at().x) > box->box.size.width / 2) {
        finger_.up();
        holdingBox_ = false;
        wait(0.1);
        return;
    }
    const Thing* next = nullptr;
    for (const Thing& t : sight_.things()) {
        if (t.picture != objectPicture(wanted) || isUnder(t.node, box->node)) continue;
        // Gone past the box: no longer catchable.
        if (t.box.maxY() < box->box.midY()) continue;
        if (!next || t.box.minY() < next->box.minY()) next = &t;
    }
    if (!next) return;
    float w = sight_.view().width;
    float x = std::clamp(next->centre().x, kBoxLeftmost / 1024 * w, kBoxRightmost / 1024 * w);
    if (std::fabs(x - finger_.at().x) >= 0.5f) finger_.move({x, box->centre().y});
}

// ---- sorting ----

void Autoplayer::playSort() {
    if (drag_.on) {
        carryToBox();
        return;
    }
    if (!ready()) return;
    std::vector<const Thing*> boxes;
    for (const Thing& t : sight_.things()) {
        if (t.picture != "sorting_box_back.png") continue;
        bool full = false;
        for (const Thing& mark : sight_.things())
            full = full || (mark.picture == "sorting_done.png" && isUnder(mark.node, t.node));
        if (!full) boxes.push_back(&t);
    }
    float w = sight_.view().width;
    const Thing* pick = nullptr;
    const Thing* into = nullptr;
    for (const Thing& t : sight_.things()) {
        if (t.picture.rfind("sorting_object", 0) != 0 || t.name.empty()) continue;
        if (t.box.minX() < 0 || t.box.maxX() > w) continue;
        for (const Thing* b : boxes) {
            if (isUnder(t.node, b->node) || b->name != t.name) continue;
            if (!pick || t.box.minX() < pick->box.minX()) {
                pick = &t;
                into = b;
            }
        }
    }
    if (!pick) return;
    startDrag(pick->centre(), dropPoint(into->box), kCarrySteps);
    drag_.name = pick->name;
    drag_.sweepBy = 0.6f * into->box.size.width;
}

// One step of carrying a belt object: along the way to its box, then along the box's top. The
// carried picture follows the finger; once it is gone the box took it (or it was never picked).
void Autoplayer::carryToBox() {
    bool carrying = false;
    for (const Thing& t : sight_.things()) {
        Vec2 c = t.centre();
        carrying = carrying || (t.name == drag_.name && std::fabs(c.x - finger_.at().x) < 2 &&
                                std::fabs(c.y - finger_.at().y) < 2);
    }
    if (drag_.step > 0 && !carrying) {
        endDrag();
        return;
    }
    if (++drag_.step > drag_.steps) {
        if (drag_.sweeping) {
            // Not taken anywhere along the box: let go and pick another.
            endDrag();
            wait(0.2);
            return;
        }
        drag_.sweeping = true;
        drag_.from = drag_.to;
        drag_.to = drag_.from + Vec2(drag_.sweepBy, 0);
        drag_.step = 1;
        drag_.steps = kSweepSteps;
    }
    moveAlongDrag();
}

}  // namespace tc::autoplay
