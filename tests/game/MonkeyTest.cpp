// The toddler monkey: seeded random hands of a small child on the whole game, from launch on:
// rapid taps, taps on whatever is on screen, palm presses with five or more fingers, long
// drags, the Back key, tilting, going to the background and back. After every step the game
// must still be on one of its screens. A failing seed writes a script that replays its input.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <set>
#include <sstream>

#include "engine/scene/DrawOrder.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "game/app/GameApplication.h"
#include "game/common/ParentalGate.h"
#include "levels/bridge/BridgeContent.h"
#include "support/GameTestSupport.h"
#include "testkit/autoplay/Autoplayer.h"

namespace game::test {
namespace {

// clang-format off
const std::set<std::string> kScreens = {
    "MainScreen",
    "LevelSelect",
    "LoadingScreen",
    "MakingRode",
    "WallBuild",
    "buildingMakeing",
    "CatchMini",
    "SortingMini",
    "bridge",
};
// clang-format on

class Monkey : public GameTest {
protected:
    // The child can play the bridge level through: its test machines have boxes to hit.
    Monkey() { addBridgeTestContent(contentDir_); }
    // Plays `minutes` of game time with the child's hands seeded by `seed`. Returns "" when
    // the game held, else what went wrong.
    std::string play(uint32_t seed, double minutes);
    void writeReplay(uint32_t seed);
    // Lets the autoplayer take over from wherever the child left the game; "" when it reaches
    // its next milestone, else why not.
    std::string autoplayTakesOver();

    std::mt19937 rng_;
    std::ostringstream script_;
    double lastInput_ = 0;
    std::set<std::string> seen_;
    int relaunches_ = 0;
    // Store pages and links that left the game: with the grown-up check on, none may.
    int linksOpened_ = 0;

private:
    float uniform(float lo, float hi) {
        return std::uniform_real_distribution<float>(lo, hi)(rng_);
    }
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    tc::Vec2 randomPoint() { return {uniform(0, 1024), uniform(0, 768)}; }
    // The centre of a random visible picture on screen, in design units (children tap what
    // they see); a random point when there is none.
    tc::Vec2 somethingOnScreen();
    void note(const std::string& line);
    void act();
};

void Monkey::note(const std::string& line) {
    double now = director().gameTime();
    if (now > lastInput_ + 1e-9) script_ << "wait " << now - lastInput_ << "\n";
    script_ << line << "\n";
    lastInput_ = now + tc::Director::kStepSeconds;  // the line itself runs one step
}

tc::Vec2 Monkey::somethingOnScreen() {
    std::vector<tc::DrawOrderEntry> order, scratch;
    tc::collectDrawOrder(director().getRunningScene(), false, order, scratch);
    std::vector<tc::Vec2> centres;
    for (const auto& e : order) {
        auto* s = dynamic_cast<tc::Sprite*>(e.node);
        if (!s || !s->getTexture() || s->getOpacity() == 0) continue;
        tc::Size size = s->getContentSize();
        tc::Vec2 c = e.world.apply({size.width / 2, size.height / 2});
        tc::Vec2 d{c.x * 1024 / view_.width, c.y * 768 / view_.height};
        if (d.x >= 0 && d.x <= 1024 && d.y >= 0 && d.y <= 768) centres.push_back(d);
    }
    if (centres.empty()) return randomPoint();
    return centres[static_cast<size_t>(pick(static_cast<int>(centres.size())))];
}

void Monkey::act() {
    auto px = [this](tc::Vec2 d) { return driver().design(d.x, d.y); };
    auto at = [](tc::Vec2 d) {
        std::ostringstream s;
        s << d.x << " " << d.y;
        return s.str();
    };
    int what = pick(100);
    if (what < 35) {  // a tap on something the child sees
        tc::Vec2 d = somethingOnScreen();
        note("tap " + at(d));
        driver().tap(px(d));
    } else if (what < 60) {  // rapid taps anywhere
        for (int i = 0, n = 1 + pick(4); i < n; ++i) {
            tc::Vec2 d = randomPoint();
            note("tap " + at(d));
            driver().tap(px(d));
        }
    } else if (what < 72) {  // a palm: five or more fingers at once, pressing and sliding
        int fingers = 5 + pick(4);
        std::vector<std::pair<int, tc::Vec2>> hand;
        std::string began = "touches began", moved = "touches moved", ended = "touches ended";
        tc::Vec2 centre = randomPoint(), slide{uniform(-40, 40), uniform(-40, 40)};
        for (int f = 0; f < fingers; ++f) {
            tc::Vec2 d = centre + tc::Vec2(uniform(-60, 60), uniform(-60, 60));
            hand.push_back({f, d});
            began += " " + std::to_string(f) + " " + at(d);
            moved += " " + std::to_string(f) + " " + at(d + slide);
            ended += " " + std::to_string(f) + " " + at(d + slide);
        }
        auto inPixels = [&](tc::Vec2 shift) {
            std::vector<std::pair<int, tc::Vec2>> out;
            for (auto& [id, d] : hand) out.push_back({id, px(d + shift)});
            return out;
        };
        note(began);
        driver().touches(tc::TouchPhase::Began, inPixels({}));
        note(moved);
        driver().touches(tc::TouchPhase::Moved, inPixels(slide));
        note(ended);
        driver().touches(tc::TouchPhase::Ended, inPixels(slide));
    } else if (what < 84) {  // a long drag from something on screen
        tc::Vec2 from = somethingOnScreen(), to = randomPoint();
        note("down " + at(from));
        driver().touchDown(px(from));
        int steps = 10 + pick(50);
        for (int i = 1; i <= steps; ++i) {
            tc::Vec2 p = from + (to - from) * (static_cast<float>(i) / steps);
            note("move " + at(p));
            driver().touchMove(px(p));
        }
        note("up " + at(to));
        driver().touchUp(px(to));
    } else if (what < 89) {
        note("key back");
        driver().back();
    } else if (what < 95) {
        float a = uniform(-10, 10);
        note("tilt " + std::to_string(a));
        driver().tilt(a);
    } else if (what < 97) {
        note("background");
        driver().background();
        note("foreground");
        driver().foreground();
    } else {
        // Stillness: the child watches for a while.
        driver().advance(uniform(0.5, 4));
    }
}

std::string Monkey::play(uint32_t seed, double minutes) {
    rng_.seed(seed);
    ParentalGate::switchedOn = true;
    launch();
    double end = minutes * 60;
    while (director().gameTime() < end) {
        act();
        // Between actions a small child pauses a little.
        int rest = pick(30);
        for (int i = 0; i < rest; ++i) {
            driver().step();
        }
        tc::Scene* scene = director().getRunningScene();
        std::string name = screenName();
        if (!scene || !kScreens.count(name)) {
            std::ostringstream why;
            why << "unknown screen \"" << name << "\" at " << director().gameTime() << " s";
            return why.str();
        }
        seen_.insert(name);
        // The exit question's yes asks the host to close the app; the host would, and the
        // child starts it again.
        auto& calls = driver().host().calls;
        bool closed = false;
        for (const auto& c : calls) {
            closed = closed || c.rfind("setValueForCheckScreen", 0) == 0;
            linksOpened_ += c.rfind("showMoreApps", 0) == 0;
        }
        calls.clear();
        linksOpened_ += static_cast<int>(driver().platform().links.size());
        driver().platform().links.clear();
        if (closed) {
            ++relaunches_;
            double at = director().gameTime();
            releaseGameApplication();
            driver().restart();
            launch();
            end -= at;  // the new run's clock starts at 0
            script_ << "# the host closed the game here; the rest is a new launch\n";
            lastInput_ = 0;
        }
        if (director().hasEnded())
            return "the game ended at " + std::to_string(director().gameTime());
    }
    return "";
}

std::string Monkey::autoplayTakesOver() {
    tc::autoplay::Autoplayer::Options o;
    o.sites = {"catch"};
    std::ostringstream out, err;
    tc::autoplay::Autoplayer player(director(), o, out, err);
    double start = director().gameTime();
    while (director().gameTime() < start + 900) {
        auto status = player.beforeStep();
        if (status == tc::autoplay::Autoplayer::Status::Stuck) return "stuck: " + err.str();
        if (!out.str().empty() || status == tc::autoplay::Autoplayer::Status::Done) return "";
        driver().step();
    }
    return "no milestone within 900 s of game time";
}

void Monkey::writeReplay(uint32_t seed) {
    std::string path = "monkey-seed-" + std::to_string(seed) + ".txt";
    std::ofstream out(path);
    out << "# toddler monkey, seed " << seed << "\nview " << view_.width << " " << view_.height
        << "\nseed 1\n"
        << script_.str();
    std::fprintf(stderr, "replay written to %s\n", path.c_str());
}

// Minutes of game time per seed; TINYCREW_MONKEY_MINUTES changes it (the sanitizer run is
// slower, a long soak is longer).
double monkeyMinutes() {
    const char* env = std::getenv("TINYCREW_MONKEY_MINUTES");
    return env ? std::atof(env) : 15.0;
}

class MonkeySeeds : public Monkey, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(MonkeySeeds, TheGameHoldsUnderAChildsHands) {
    uint32_t seed = GetParam();
    std::string failure = play(seed, monkeyMinutes());
    if (!failure.empty()) writeReplay(seed);
    EXPECT_EQ(failure, "") << "seed " << seed;
    EXPECT_EQ(linksOpened_, 0) << "seed " << seed << ": a link left past the grown-up check";
    // However the child left it, the game can still be played on.
    EXPECT_EQ(autoplayTakesOver(), "") << "seed " << seed << " on " << screenName();
    EXPECT_GE(seen_.size(), 3u) << "the child saw too little of the game";
    std::string screens;
    for (const auto& s : seen_) screens += " " + s;
    std::printf("seed %u: %.0f min, %d relaunches, screens:%s\n", seed, monkeyMinutes(),
                relaunches_, screens.c_str());
}

INSTANTIATE_TEST_SUITE_P(Toddler, MonkeySeeds, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u));

}  // namespace
}  // namespace game::test
