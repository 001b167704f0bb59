// Script execution; see ScriptRunner.h.
#include "testkit/script/ScriptRunner.h"

#include <cmath>
#include <sstream>

#include "engine/scene/Application.h"
#include "engine/scene/DrawOrder.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "testkit/script/StateDump.h"

namespace tc::script {

namespace {

// The first type that fits decides. A menu item answers to its normal image or its file name, a
// sprite to its file name and a bar to the file of the sprite inside it; other nodes match no
// picture.
bool showsPicture(Node* n, const std::string& picture) {
    if (auto* item = dynamic_cast<MenuItemImage*>(n))
        return item->getNormalImage() == picture || item->getFileName() == picture;
    if (auto* s = dynamic_cast<Sprite*>(n)) return s->getFileName() == picture;
    // A bar without a sprite counts as not showing the picture, so the null sprite is not read.
    if (auto* bar = dynamic_cast<ProgressTimer*>(n))
        return bar->getSprite() && bar->getSprite()->getFileName() == picture;
    return false;
}

// The node's box in the world (the scene's coordinates).
Rect worldBox(Node* n) {
    // The bounding box is in the parent's coordinates, so it is the parent's transform, not the
    // node's own, that takes it to the world. A node without a parent is already there.
    Rect box = n->getBoundingBox();
    Node* parent = n->getParent();
    return parent ? parent->nodeToWorldTransform().applyToRect(box) : box;
}

// Quotes and joins items for the "found ..." half of a failure message. An empty list becomes
// "nothing", so that half does not end in a blank.
std::string list(const std::vector<std::string>& items) {
    if (items.empty()) return "nothing";
    std::string out;
    for (const auto& i : items) out += (out.empty() ? "" : ", ") + quote(i);
    return out;
}

// These words are compared as they stand with the word in an `expect music` line, so changing one
// breaks scripts. States other than Playing and Paused read as "stopped".
std::string showMusic(RecordingAudioBackend::MusicState m) {
    switch (m) {
        case RecordingAudioBackend::MusicState::Playing:
            return "playing";
        case RecordingAudioBackend::MusicState::Paused:
            return "paused";
        default:
            return "stopped";
    }
}

// Adds the slash only when there is a folder: "out" and "a.png" give "out/a.png", while an empty
// folder leaves "a.png" relative to the current one.
std::string joinPath(const std::string& dir, const std::string& name) {
    return dir.empty() ? name : dir + "/" + name;
}

}  // namespace

// Goes through the nodes in the order collectDrawOrder() lists them and counts matches from 1. An
// index of 0 or less finds nothing, because the first match already makes the count 1. The outputs
// are written only on success.
bool ScriptRunner::findPicture(Node* root, const std::string& picture, int index, Vec2& centre,
                               Node** node) {
    if (!root) return false;
    std::vector<DrawOrderEntry> order, scratch;
    collectDrawOrder(root, false, order, scratch);
    int seen = 0;
    for (const DrawOrderEntry& e : order) {
        // The count rises only for nodes that show the picture, since || skips ++seen for the
        // others. With index 2 the first match makes it 1 and is passed over, and the second makes
        // it 2 and is taken.
        if (!showsPicture(e.node, picture) || ++seen != index) continue;
        centre = worldBox(e.node).center();
        if (node) *node = e.node;
        return true;
    }
    return false;
}

// Scripts give positions on a 1024 x 768 design area, and each axis is scaled on its own. In a
// 2048 x 1536 view, (512, 384) becomes (1024, 768). Pixel positions pass through unscaled.
// expectNode() does the reverse, so the two must use the same design size.
Vec2 ScriptRunner::toPoints(Vec2 p, bool pixels) const {
    if (pixels) return p;
    Size v = ctx_.director->getVisibleSize();
    return {p.x * v.width / 1024.0f, p.y * v.height / 768.0f};
}

// Returns false in every case so that callers can write `return fail(...)`. The place in the
// message comes from file_ and lineNo_, which run() and runLine() must have set before.
bool ScriptRunner::fail(const std::string& why) {
    error_ = file_ + ":" + std::to_string(lineNo_) + ": " + why;
    return false;
}

// Checks for the end before each step, so a long wait stops early once the game has ended.
// afterStep still runs for the step in which it ended. A count of 0 does nothing.
void ScriptRunner::step(int n) {
    for (int i = 0; i < n && !ctx_.director->hasEnded(); ++i) {
        ctx_.director->step();
        if (ctx_.afterStep) ctx_.afterStep();
    }
}

// Looks the picture up in the tree as it is at the moment of the call, so a moving node is hit
// where it stands now. If no node shows it, the failure is recorded and the caller must not use
// the point.
bool ScriptRunner::resolve(const Target& t, Vec2& points) {
    if (t.picture.empty()) {
        points = toPoints(t.point, t.pixels);
        return true;
    }
    if (!findPicture(ctx_.director->getRunningScene(), t.picture, t.index, points)) {
        std::string which =
            t.index > 1 ? "a visible node #" + std::to_string(t.index) + " showing " + t.picture
                        : "a visible node showing " + t.picture;
        return fail("expected " + which + ", found none");
    }
    return true;
}

void ScriptRunner::touch(TouchPhase phase, std::vector<std::pair<int, Vec2>> fingers) {
    float h = ctx_.director->getVisibleSize().height;
    TouchList list;
    for (auto& [id, p] : fingers) {
        Touch t;
        t.id = id;
        // Engine points have y going up and view locations have it going down, so y is flipped: in
        // a view 768 high, 100 becomes 668.
        t.locationInView = {p.x, h - p.y};
        list.push_back(t);
    }
    // The tracker must fill in the list before it is queued, because the next line moves the list
    // away.
    tracker_.fill(phase, list);
    ctx_.director->queueTouches(phase, std::move(list));
}

// Only queues events; runLine() steps the clock afterwards so that the game receives them. The
// exception is a drag, which steps by itself and says so through `stepped`. False means that
// fail() has set the message.
bool ScriptRunner::queueInput(const Command& c, bool& stepped) {
    Director& d = *ctx_.director;
    Vec2 p;
    switch (c.op) {
        case Op::Tap:
            if (!resolve(c.target, p)) return false;
            // Press and release are queued together with no step between them, so both are waiting
            // when the next step runs.
            touch(TouchPhase::Began, {{0, p}});
            touch(TouchPhase::Ended, {{0, p}});
            return true;
        case Op::Down:
        case Op::Move:
        case Op::Up:
        case Op::Cancel: {
            // Single-finger commands all use finger 0, so a down, a move and an up on separate
            // lines belong to the same finger. Only Op::Touches brings its own ids.
            if (!resolve(c.target, p)) return false;
            TouchPhase phase = c.op == Op::Down   ? TouchPhase::Began
                               : c.op == Op::Move ? TouchPhase::Moved
                               : c.op == Op::Up   ? TouchPhase::Ended
                                                  : TouchPhase::Cancelled;
            touch(phase, {{0, p}});
            return true;
        }
        case Op::Touches: {
            std::vector<std::pair<int, Vec2>> fingers;
            for (const Finger& f : c.fingers)
                fingers.push_back({f.id, toPoints(f.point, c.fingersInPixels)});
            touch(c.phase, fingers);
            return true;
        }
        case Op::KeyBack:
            // Both halves of the key stroke wait for the same step. To hold the key for longer, a
            // script uses the separate press and release commands.
            d.queueKey(KeyCode::Back, true);
            d.queueKey(KeyCode::Back, false);
            return true;
        case Op::KeyPress:
        case Op::KeyRelease:
            d.queueKey(KeyCode::Back, c.op == Op::KeyPress);
            return true;
        case Op::Tilt: {
            Acceleration a;
            a.x = c.tilt[0];
            a.y = c.tilt[1];
            a.z = c.tilt[2];
            // The time comes from the game's clock, so it depends on the steps run and not on how
            // fast the machine is.
            a.timestamp = d.gameTime();
            d.queueAcceleration(a);
            return true;
        }
        case Op::Drag:
            stepped = true;
            return drag(c);
        default:
            return fail("internal: not an input command");
    }
}

// Presses, moves in a straight line and releases, with one step after each event. At 60 steps a
// second a 0.5 s drag makes 30 moves and takes 32 steps, counting the press and the release. The
// end point is fixed at the start, and a picture target is looked up only once.
bool ScriptRunner::drag(const Command& c) {
    Vec2 from;
    if (!resolve(c.target, from)) return false;
    Vec2 to = toPoints(c.to, c.toPixels);
    touch(TouchPhase::Began, {{0, from}});
    step(1);
    // Rounding matters because a time such as 0.35 s may divide to just under 21 steps, which a
    // plain cast would cut to 20. At least one move is made, which also keeps the division below
    // from being by zero.
    int moves = std::max(1, static_cast<int>(std::lround(c.seconds / Director::kStepSeconds)));
    for (int i = 1; i <= moves; ++i) {
        // Runs from 1/moves to 1, so the last move lands on the end point: four moves give 0.25,
        // 0.5, 0.75 and 1.
        float f = static_cast<float>(i) / static_cast<float>(moves);
        touch(TouchPhase::Moved, {{0, from + (to - from) * f}});
        step(1);
    }
    touch(TouchPhase::Ended, {{0, to}});
    step(1);
    return true;
}

// The first command decides what kind of line it is. Waits, app switches, files and expectations
// use that command alone; in other lines all the commands are queued as input and share a step.
// The line must hold at least one command, since front() on an empty list is undefined.
bool ScriptRunner::runLine(const Script& script, const Line& line) {
    lineNo_ = line.number;
    const Command& first = line.commands.front();
    switch (first.op) {
        case Op::Wait:
            // Rounds to the nearest whole step: 0.5 s is 30 steps, and a wait of less than half a
            // step runs none.
            step(static_cast<int>(std::lround(first.seconds / Director::kStepSeconds)));
            return true;
        case Op::Background:
            // Without an Application the line does nothing and still passes. Neither app switch
            // steps the clock.
            if (Application* app = Application::get()) app->applicationDidEnterBackground();
            return true;
        case Op::Foreground:
            if (Application* app = Application::get()) app->applicationWillEnterForeground();
            return true;
        case Op::Shot:
            if (ctx_.shot) {
                if (!ctx_.shot(joinPath(ctx_.outputDir, first.name)))
                    return fail("could not write the picture " + first.name);
            }
            return true;
        case Op::Dump:
            if (!writeStateDump(ctx_, joinPath(ctx_.outputDir, first.name)))
                return fail("could not write " + first.name);
            return true;
        case Op::ExpectScene:
        case Op::ExpectNode:
        case Op::ExpectSound:
        case Op::ExpectMusic:
        case Op::ExpectStore:
        case Op::ExpectHost:
        case Op::ExpectText:
        case Op::ExpectLink:
            // Expectations do not step the clock, so they see the state the lines before them left
            // behind.
            return expect(first);
        default:
            break;
    }
    (void)script;
    bool stepped = false;
    for (const Command& c : line.commands)
        if (!queueInput(c, stepped)) return false;
    // One step hands over everything the line queued, so a line of several commands acts at one
    // moment. A drag has already run its own steps and gets no extra one.
    if (!stepped) step(1);
    return true;
}

// A game that has ended makes the run a success, and the lines still left, expectations included,
// are not run. The marks for sounds, host calls and links are not reset here, so a second run on
// the same runner carries on from them.
bool ScriptRunner::run(const Script& script) {
    file_ = script.file;
    for (const Line& line : script.lines) {
        if (ctx_.director->hasEnded()) return true;
        if (!runLine(script, line)) return false;
    }
    return true;
}

// Scene, music, text, node and store checks look at the state now. Sound, host and link checks
// look only at what was logged since the last check of the same kind, then move their mark to the
// end of the log.
bool ScriptRunner::expect(const Command& c) {
    Director& d = *ctx_.director;
    switch (c.op) {
        case Op::ExpectScene: {
            std::string found = sceneClassName(d.getRunningScene());
            if (found == c.name) return true;
            return fail("expected scene " + c.name + ", found " + found);
        }
        case Op::ExpectNode:
            return expectNode(c);
        case Op::ExpectSound: {
            const auto& log = ctx_.audio->log();
            std::vector<std::string> played;
            bool hit = false;
            for (size_t i = soundSeen_; i < log.size(); ++i) {
                if (log[i].op != "playEffect") continue;
                played.push_back(log[i].file);
                // The loop goes on after a hit, and the names are kept so that a failure can list
                // every effect played since the mark.
                hit = hit || log[i].file == c.name;
            }
            // The mark moves whether or not the sound was found. With the mark at 3 and five
            // entries, entries 3 and 4 are checked and the mark becomes 5, so a second check right
            // after this one has nothing to look at.
            soundSeen_ = log.size();
            if (hit) return true;
            return fail("expected sound " + quote(c.name) + ", found " + list(played));
        }
        case Op::ExpectMusic: {
            std::string found = showMusic(ctx_.audio->musicState());
            if (found == c.name) return true;
            return fail("expected music " + c.name + ", found " + found);
        }
        case Op::ExpectStore:
            return expectStore(c);
        case Op::ExpectHost: {
            // A host call is compared as one text, the name and its arguments joined by single
            // spaces: "open", "a" and "b" must match "open a b" exactly.
            std::string want = c.name;
            for (const auto& a : c.args) want += " " + a;
            const auto& calls = ctx_.host->calls;
            // The min() keeps the start inside the list if it has become shorter than the mark.
            std::vector<std::string> seen(
                calls.begin() + static_cast<long>(std::min(hostSeen_, calls.size())), calls.end());
            hostSeen_ = calls.size();
            for (const auto& s : seen)
                if (s == want) return true;
            return fail("expected host call " + quote(want) + ", found " + list(seen));
        }
        case Op::ExpectLink: {
            const auto& links = ctx_.platform->links;
            std::vector<std::string> seen(
                links.begin() + static_cast<long>(std::min(linkSeen_, links.size())), links.end());
            linkSeen_ = links.size();
            for (const auto& s : seen)
                if (s == c.name) return true;
            return fail("expected link " + quote(c.name) + ", found " + list(seen));
        }
        case Op::ExpectText: {
            std::vector<DrawOrderEntry> order, scratch;
            collectDrawOrder(d.getRunningScene(), false, order, scratch);
            bool shown = false;
            std::vector<std::string> texts;
            for (const auto& e : order)
                if (auto* l = dynamic_cast<Label*>(e.node)) {
                    texts.push_back(l->getString());
                    // The whole text of a label must be equal, not just part of it, and one such
                    // label is enough.
                    shown = shown || l->getString() == c.name;
                }
            // A word other than "visible" asks for the text to be absent. at() throws if the
            // argument is missing, so the index below is in range.
            bool wantVisible = c.args.at(0) == "visible";
            if (shown == wantVisible) return true;
            return fail("expected text " + quote(c.name) + " " + c.args[0] + ", found " +
                        (wantVisible ? "visible texts " + list(texts) : "it visible"));
        }
        default:
            return fail("internal: not an expectation");
    }
}

// Uses the same lookup as taps do, so a visible node here is one a tap could aim at. A name other
// than "hidden", "visible" and "opacity" is treated as a position check.
bool ScriptRunner::expectNode(const Command& c) {
    Director& d = *ctx_.director;
    Vec2 centre;
    Node* node = nullptr;
    bool found = findPicture(d.getRunningScene(), c.target.picture, c.target.index, centre, &node);
    std::string what =
        "@" + c.target.picture + (c.target.index > 1 ? "#" + std::to_string(c.target.index) : "");
    if (c.name == "hidden") {
        // Passes for a node that does not exist as well as for one that is not drawn.
        if (!found) return true;
        return fail("expected " + what + " hidden, found it visible");
    }
    if (!found) return fail("expected " + what + " " + c.name + ", found no visible node");
    if (c.name == "visible") return true;
    if (c.name == "opacity") {
        int o = node->getOpacity();
        if (o == static_cast<int>(c.value)) return true;
        return fail("expected " + what + " opacity " + number(c.value) + ", found " +
                    std::to_string(o));
    }
    // at: the anchor point in the world, in design units.
    Size cs = node->getContentSize();
    // The anchor is a fraction of the content size: on a 100 x 50 node, (0.5, 0.5) is the local
    // point (50, 25), which is then taken to the world.
    Vec2 a = node->getAnchorPoint();
    Vec2 world = node->convertToWorldSpace({a.x * cs.width, a.y * cs.height});
    Size v = d.getVisibleSize();
    // The reverse of toPoints(): in a view 2048 wide, a world x of 1024 is 512 design units.
    double x = world.x * 1024.0 / v.width, y = world.y * 768.0 / v.height;
    // Each axis is checked on its own, so the allowed area is a square. The extra 1e-4 absorbs
    // float rounding, so that a tolerance of 0 can still pass.
    if (std::fabs(x - c.value) <= c.tolerance + 1e-4 &&
        std::fabs(y - c.value2) <= c.tolerance + 1e-4)
        return true;
    return fail("expected " + what + " at " + number(c.value) + " " + number(c.value2) + " ±" +
                number(c.tolerance) + ", found " + number(x) + " " + number(y));
}

// The wanted text chooses the comparison first: "true" and "false" compare as booleans. After that
// a string entry compares as text, and the rest compares as a number.
bool ScriptRunner::expectStore(const Command& c) {
    const KeyValueStore& store = ctx_.director->store();
    const std::string& want = c.args.at(0);
    auto it = store.entries().find(c.name);
    std::string found;
    bool match = false;
    if (want == "true" || want == "false") {
        bool v = store.getBoolForKey(c.name);
        found = v ? "true" : "false";
        match = found == want;
    } else if (it != store.entries().end() && std::holds_alternative<std::string>(it->second)) {
        found = quote(std::get<std::string>(it->second));
        match = std::get<std::string>(it->second) == want;
    } else {
        char* end = nullptr;
        double w = std::strtod(want.c_str(), &end);
        double v = 0;
        // A float entry is read directly to keep its fraction. Other entries and missing keys go
        // through the integer getter.
        if (it != store.entries().end() && std::holds_alternative<float>(it->second))
            v = std::get<float>(it->second);
        else
            v = store.getIntegerForKey(c.name);
        found = number(v);
        // strtod() stops at the first character it cannot read: "12" leaves end at the closing
        // zero, "12x" at the x. An empty text also leaves it at the closing zero, hence the second
        // test. In this branch only an empty text can match, and only when the key has no entry.
        if (*end != '\0' || want.empty()) {
            match = it == store.entries().end() && want.empty();
            found = it == store.entries().end() ? "no entry" : found;
        } else {
            // The tolerance grows with values above 1: 0.5 allows a difference of 1e-6, 2000000
            // allows 2. This lets a stored float match its decimal text.
            match = std::fabs(v - w) <= 1e-6 * std::max(1.0, std::fabs(w));
        }
    }
    if (match) return true;
    return fail("expected store " + c.name + " " + want + ", found " + found);
}

}  // namespace tc::script
