// Runs a parsed script against a running game on the fixed clock: input goes to the director's
// queue (through one TouchTracker, as live touches do), `wait` steps the clock, and `expect`
// lines check the node tree, the audio log, the host log, the links opened and the store.
// The first failing line stops the run with "file:line: expected ..., found ...".
#pragma once

#include <functional>
#include <string>

#include "engine/events/TouchTracker.h"
#include "engine/scene/Director.h"
#include "platform/headless/RecordingStandIns.h"
#include "testkit/script/Script.h"

namespace tc::script {

struct RunContext {
    Director* director = nullptr;
    // What the game said and did; all required.
    RecordingAudioBackend* audio = nullptr;
    RecordingHostBridge* host = nullptr;
    RecordingPlatformServices* platform = nullptr;
    // Writes a picture of the current frame to a full path; null: `shot` lines are skipped.
    std::function<bool(const std::string& path)> shot;
    // Where `shot` and `dump` files go ("" = the current folder).
    std::string outputDir;
    // Called after every step (a window draws there).
    std::function<void()> afterStep;
};

class ScriptRunner {
public:
    explicit ScriptRunner(RunContext context) : ctx_(std::move(context)) {}

    // Runs every line; false with the failure in error() at the first line that fails.
    bool run(const Script& script);
    const std::string& error() const { return error_; }

    // The world centre of the k-th visible node showing the picture, in engine points; false
    // when there is none.
    static bool findPicture(Node* root, const std::string& picture, int index, Vec2& centre,
                            Node** node = nullptr);
    // Design units (or pixels) to engine points of the view.
    Vec2 toPoints(Vec2 p, bool pixels) const;

private:
    bool runLine(const Script& script, const Line& line);
    bool queueInput(const Command& c, bool& stepped);
    bool drag(const Command& c);
    bool expect(const Command& c);
    bool expectNode(const Command& c);
    bool expectStore(const Command& c);
    bool resolve(const Target& t, Vec2& points);
    void touch(TouchPhase phase, std::vector<std::pair<int, Vec2>> fingers);
    void step(int n);
    bool fail(const std::string& why);

    RunContext ctx_;
    TouchTracker tracker_;
    std::string error_;
    std::string file_;
    int lineNo_ = 0;
    size_t soundSeen_ = 0, hostSeen_ = 0, linkSeen_ = 0;
};

}  // namespace tc::script
