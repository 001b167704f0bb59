// The whole game is a function of its seed and its input. The autoplayer plays every site and
// both mini games on the built content while a recorder writes its touches as a script; that
// recording, replayed in a fresh launch with the same seed, ends in the very state the live
// session ended in (node tree, audio log, host log, links, store), and replaying it a second
// time gives the same state again.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "engine/base/FileUtils.h"
#include "engine/platform/DirectorInput.h"
#include "engine/scene/Director.h"
#include "support/GameTestSupport.h"
#include "testkit/Content.h"
#include "testkit/autoplay/Autoplayer.h"
#include "testkit/script/InputRecorder.h"
#include "testkit/script/Script.h"
#include "testkit/script/ScriptRunner.h"
#include "testkit/script/StateDump.h"

namespace game::test {
namespace {

constexpr uint32_t kSeed = 11;

// One launch of the game as GameTest makes it (a fresh store, the globals as the library loads
// them), on the built content and with one seed every time.
class Launch : public GameTest {
public:
    Launch() {
        driver_.reset();
        tc::HeadlessDriver::Options o;
        o.view = view_;
        o.seed = kSeed;
        o.assetPaths = {tc::app::contentDir()};
        driver_ = std::make_unique<tc::HeadlessDriver>(o);
    }
    void TestBody() override {}

    using GameTest::director;
    using GameTest::launch;
    using GameTest::screenName;
    tc::script::RunContext context() {
        tc::script::RunContext c;
        c.director = &director();
        c.audio = &driver().audio();
        c.host = &driver().host();
        c.platform = &driver().platform();
        return c;
    }
    std::string state() { return tc::script::stateJson(context()); }
};

struct Session {
    std::string state;
    std::set<std::string> screens;
};

// The autoplayer plays the whole game; its touches are recorded into `recording`.
Session playRecorded(const std::string& recording) {
    Launch game;
    tc::DirectorInput toDirector(game.director());
    tc::script::InputRecorder recorder(recording, toDirector, game.director());
    recorder.writeHeader(kSeed);
    game.launch();
    tc::autoplay::Autoplayer::Options o;
    o.sites = {std::begin(tc::autoplay::kAllSites), std::end(tc::autoplay::kAllSites)};
    o.sink = &recorder;
    std::ostringstream out, err;
    tc::autoplay::Autoplayer player(game.director(), o, out, err);
    Session s;
    while (!game.director().hasEnded() &&
           player.beforeStep() == tc::autoplay::Autoplayer::Status::Playing) {
        game.director().step();
        s.screens.insert(game.screenName());
    }
    EXPECT_EQ(player.status(), tc::autoplay::Autoplayer::Status::Done) << err.str();
    // The player's last touch is still queued; a second more delivers it, and the recording
    // ends at the same step.
    for (int i = 0; i < 60; ++i) game.director().step();
    recorder.finish();
    s.state = game.state();
    return s;
}

std::string replay(const tc::script::Script& script) {
    Launch game;
    game.launch();
    tc::script::ScriptRunner runner(game.context());
    EXPECT_TRUE(runner.run(script)) << runner.error();
    return game.state();
}

// The first line where two dumps differ, for a readable failure; "" when they are the same.
std::string firstDifference(const std::string& a, const std::string& b) {
    if (a == b) return "";
    std::istringstream sa(a), sb(b);
    std::string la, lb;
    for (int n = 1;; ++n) {
        bool moreA = static_cast<bool>(std::getline(sa, la));
        bool moreB = static_cast<bool>(std::getline(sb, lb));
        if (!moreA || !moreB || la != lb)
            return "line " + std::to_string(n) + ":\n  " + (moreA ? la : "(end)") + "\n  " +
                   (moreB ? lb : "(end)");
    }
}

TEST(Determinism, ARecordedSessionOfEveryScreenReplaysToTheSameState) {
    tc::TempDir dir("tinycrew-determinism");
    std::string path = dir.file("session.txt");
    Session live = playRecorded(path);
    for (const char* screen :
         {"MainScreen", "LevelSelect", "MakingRode", "CatchMini", "SortingMini"})
        EXPECT_TRUE(live.screens.count(screen)) << screen << " was not played";

    auto text = tc::FileUtils::readFile(path);
    ASSERT_TRUE(text);
    tc::script::ParseError e;
    auto script = tc::script::parseScript(path, *text, e);
    ASSERT_TRUE(script) << e.message;
    std::string first = replay(*script);
    EXPECT_EQ(firstDifference(live.state, first), "") << "the replay left the live session";
    std::string second = replay(*script);
    EXPECT_EQ(firstDifference(first, second), "") << "one script, one seed, two states";
}

}  // namespace
}  // namespace game::test
