// Scripts: what the parser refuses (with file and line), what the runner checks against a live
// scene on the headless driver, and that a recording of live input replays to the same state.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string_view>

#include "PlatformTestSupport.h"
#include "engine/base/FileUtils.h"
#include "engine/platform/DirectorInput.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "platform/headless/HeadlessDriver.h"
#include "testkit/script/InputRecorder.h"
#include "testkit/script/Script.h"
#include "testkit/script/ScriptRunner.h"
#include "testkit/script/StateDump.h"

namespace tc::test {
namespace {

using script::ParseError;
using script::parseScript;

TEST(ScriptParser, RefusesBadLinesWithFileAndLine) {
    using namespace std::literals;
    struct Case {
        // The text must be a string_view because the last case holds a NUL byte. Its sv literal
        // carries the full length, while a plain char pointer would end at "wait 0.1" and the
        // script would look valid.
        std::string_view text;
        const char* message;
    };
    const Case cases[] = {
        {"wait 1\njump 3 4\n", "t.txt:2: unknown command \"jump\""},
        {"tap 12 abc\n", "t.txt:1: bad number \"abc\" for y"},
        {"wait -1\n", "t.txt:1: wait needs 0 or more seconds"},
        {"wait 1e999\n", "t.txt:1: bad number"},
        {"tap @\n", "t.txt:1: empty picture name"},
        {"tap @a.png#0\n", "t.txt:1: bad node number"},
        {"expect text \"03:00\n", "t.txt:1: unclosed quote"},
        {"expect @a.png opacity 300\n", "t.txt:1: opacity is 0 to 255"},
        {"expect @a.png at 1 2 ~3\n", "t.txt:1: tolerance is written"},
        {"expect music loud\n", "t.txt:1: music is playing, stopped or paused"},
        {"expect weather sunny\n", "t.txt:1: unknown expectation"},
        {"shot ../../etc/x.png\n", "t.txt:1: \"../../etc/x.png\" must be a plain file name"},
        {"dump /tmp/x.json\n", "t.txt:1: \"/tmp/x.json\" must be a plain file name"},
        {"down 1 2 ; wait 1\n", "t.txt:1: only touch, key and tilt"},
        {"tap 1 2\nview 800 600\n", "t.txt:2: \"view\" belongs before the first command"},
        {"key home\n", "t.txt:1: unknown key"},
        {"tap 1 2 3\n", "t.txt:1: unexpected \"3\""},
        {"wait 1\nwait 0.1\0garbage\n"sv, "t.txt:2: a NUL byte in the line"},
    };
    for (const Case& c : cases) {
        ParseError e;
        EXPECT_FALSE(parseScript("t.txt", std::string(c.text), e)) << c.text;
        // rfind with position 0 can only match at the start, so this is a prefix test. A case may
        // therefore give just the beginning, as "t.txt:1: bad number" does for 1e999, and leave
        // the rest of the wording free.
        EXPECT_EQ(e.message.rfind(c.message, 0), 0u) << c.text << " gave " << e.message;
    }
}

TEST(ScriptParser, ReadsHeadersJoinedLinesAndComments) {
    ParseError e;
    // The \xC2\xB1 bytes are the UTF-8 form of ±. The space after them ends the hex escape.
    auto s =
        parseScript("t.txt",
                    "# a recording\nview 800 600\nseed 9\npreset clear\npreset b \"is Sound\" 1\n"
                    "wait 0.5   # half a second\n"
                    "down 10 20 px ; move 11 21 px\n"
                    "expect @a.png#2 at 476 290 \xC2\xB1 2\n"
                    "expect host showMoreApps \"https://x.org/a b\"\n",
                    e);
    // This has to be an ASSERT, since the checks below dereference s and a failed parse would
    // leave nothing to read.
    ASSERT_TRUE(s) << e.message;
    EXPECT_EQ(s->view->width, 800);
    EXPECT_EQ(*s->seed, 9u);
    EXPECT_TRUE(s->clearStore);
    // "preset clear" only sets clearStore, so of the two preset lines just "preset b" adds an
    // entry.
    ASSERT_EQ(s->presets.size(), 1u);
    EXPECT_EQ(s->presets[0].key, "is Sound");
    // Header and comment lines are not counted. The four are the wait, the joined down and move,
    // and the two expects; the semicolon keeps two commands in one line entry.
    ASSERT_EQ(s->lines.size(), 4u);
    EXPECT_EQ(s->lines[1].commands.size(), 2u);
    EXPECT_TRUE(s->lines[1].commands[0].target.pixels);
    EXPECT_EQ(s->lines[2].commands[0].target.index, 2);
    EXPECT_EQ(s->lines[2].commands[0].tolerance, 2);
    EXPECT_EQ(s->lines[3].commands[0].args, std::vector<std::string>{"https://x.org/a b"});
}

// The reference --help prints and the parser come from one table: every command, check and
// header line the reference names is one the parser knows.
TEST(ScriptParser, KnowsEveryLineTheReferenceNames) {
    std::istringstream in(script::scriptReference());
    std::string line;
    int named = 0;
    while (std::getline(in, line)) {
        // Only lines indented by exactly two spaces name a command; deeper ones are skipped.
        // Reading line[2] is fine even for a line of just two spaces, because a std::string yields
        // a NUL at its own size.
        if (line.rfind("  ", 0) != 0 || line[2] == ' ') continue;
        std::istringstream words(line);
        std::string first, second;
        words >> first >> second;
        // A bare command (or header) line; a check keeps its kind.
        std::string text = first == "expect" && second != "..." ? first + " " + second : first;
        // @PICTURE is the reference's placeholder, so a concrete picture name takes its place
        // before parsing.
        if (text == "expect @PICTURE") text = "expect @a.png";
        ParseError e;
        // The result is ignored on purpose. Most of these lines lack their arguments and may well
        // fail to parse; what counts is that the message never says "unknown".
        parseScript("t.txt", text + "\n", e);
        EXPECT_EQ(e.message.find("unknown"), std::string::npos) << line << ": " << e.message;
        ++named;
    }
    // Without this floor the test would pass if the reference were empty or its indentation
    // changed, because the loop would then check nothing.
    EXPECT_GT(named, 20);
}

// A screen with a button picture, a hidden picture and a clock label; touching plays a sound,
// the end of a touch calls the host, opens a link and writes the store.
class TestScreen : public Layer {
public:
    static TestScreen* create() {
        auto* s = adopt(std::unique_ptr<TestScreen>(new TestScreen()));
        s->build();
        return s;
    }
    // The layer sits inside a plain Scene, and this is the name that "expect scene TestScreen" and
    // the dump's "scene" entry show.
    std::string className() const override { return "TestScreen"; }
    Sprite* marker = nullptr;

private:
    void build() {
        Sprite* play = Sprite::create("play.png");
        play->setPosition(476, 290);
        addChild(play);
        Sprite* hidden = Sprite::create("hidden.png");
        hidden->setVisible(false);
        addChild(hidden);
        addChild(Label::createWithTTF("03:00", "font.ttf", 20));
        // The marker shares the button's picture, so scripts reach it as @play.png#2 while plain
        // @play.png means the button added earlier. Its opacity of 254 against the button's 255
        // lets a check prove which of the two was picked.
        marker = Sprite::create("play.png");
        marker->setPosition(0, 0);
        marker->setOpacity(254);
        addChild(marker);
        auto* l = Director::get()->eventDispatcher().addTouchListener(this);
        // The marker follows the first touch of the list, which makes the touch position visible
        // to scripts as the position of @play.png#2. The handler keeps a raw this, so the listener
        // must not outlive the layer.
        l->onTouchesBegan = [this](const TouchList& t) {
            Director::get()->audio().playEffect("tap.mp3");
            marker->setPosition(t[0].getLocation());
        };
        l->onTouchesMoved = [this](const TouchList& t) { marker->setPosition(t[0].getLocation()); };
        l->onTouchesEnded = [](const TouchList& t) {
            Director* d = Director::get();
            d->host()->showMoreApps("https://tinycrew.org/more");
            d->platform()->openUrl("https://tinycrew.org/privacy");
            KeyValueStore& s = d->store();
            s.setIntegerForKey("touches", s.getIntegerForKey("touches") + 1);
            // The threshold lies between the two places the scripts release a touch: a tap on the
            // button ends at x 476 and stores false, the drag ends at x 700 and stores true.
            s.setBoolForKey("isSound", t[0].getLocation().x > 500);
        };
    }
};

class ScriptRun : public ::testing::Test {
protected:
    // Order matters here: the pictures must be on disk and the search path set before boot()
    // creates sprites that name them without a folder.
    void SetUp() override {
        HeadlessDriver::Options o;
        driver = std::make_unique<HeadlessDriver>(o);
        makePng("play.png", 100, 60);
        makePng("hidden.png", 10, 10);
        FileUtils::setSearchPaths({dir.path()});
        boot();
    }
    void makePng(const std::string& name, int w, int h) {
        writePicture(dir.file(name), w, h, {200, 100, 50, 255});
    }
    void boot() {
        Scene* scene = Scene::create();
        screen = TestScreen::create();
        scene->addChild(screen);
        driver->runScene(scene);
    }
    // The context holds plain pointers into the current driver, so it is built anew for each run
    // and must not be kept once the driver is replaced. Dumps land in the temporary folder, where
    // the tests read them back.
    script::RunContext context() {
        script::RunContext c;
        c.director = &driver->director();
        c.audio = &driver->audio();
        c.host = &driver->host();
        c.platform = &driver->platform();
        c.outputDir = dir.path();
        return c;
    }
    // Returns an empty string on success, so a test can compare the result directly. Parse
    // failures get a "parse: " prefix, which keeps them apart from failures of the runner.
    std::string run(const std::string& text) {
        ParseError e;
        auto s = parseScript("s.txt", text, e);
        if (!s) return "parse: " + e.message;
        script::ScriptRunner r(context());
        return r.run(*s) ? "" : r.error();
    }
    // Members are destroyed in reverse order, so the driver goes away before the folder it was
    // given pictures from.
    TempDir dir;
    std::unique_ptr<HeadlessDriver> driver;
    TestScreen* screen = nullptr;
};

TEST_F(ScriptRun, ExpectationsHoldAgainstTheScene) {
    EXPECT_EQ(run("expect scene TestScreen\n"
                  "tap @play.png\n"
                  "expect sound \"tap.mp3\"\n"
                  "expect host showMoreApps \"https://tinycrew.org/more\"\n"
                  "expect link \"https://tinycrew.org/privacy\"\n"
                  "expect store touches 1\n"
                  "expect store isSound false\n"
                  "expect store neverWritten false\n"
                  "expect @play.png at 476 290 ±0.5\n"
                  "expect @play.png opacity 255\n"
                  "expect @play.png#2 opacity 254\n"
                  "expect @play.png#2 at 476 290 ±1\n"
                  "expect @hidden.png hidden\n"
                  "expect text \"03:00\" visible\n"
                  "expect text \"02:59\" hidden\n"
                  "expect music stopped\n"
                  "drag @play.png 700 100 0.5\n"
                  "expect @play.png#2 at 700 100 ±1\n"
                  "expect store touches 2\n"
                  "expect store isSound true\n"
                  "wait 1\n"
                  "dump state.json\n"),
              "");
    // At 60 steps a second the 0.5 second drag accounts for 30 and "wait 1" for 60. Three single
    // steps remain, 93 in all, so an expectation that consumed time would break this count.
    EXPECT_EQ(driver->director().stepCount(), 1u + 1 + 30 + 1 + 60);
    auto dump = FileUtils::readFile(dir.file("state.json"));
    ASSERT_TRUE(dump);
    EXPECT_NE(dump->find("\"scene\": \"TestScreen\""), std::string::npos);
    EXPECT_NE(dump->find("\"text\": \"03:00\""), std::string::npos);
    EXPECT_NE(dump->find("\"showMoreApps https://tinycrew.org/more\""), std::string::npos);
}

// Besides the wording, the cases pin down some rules: a matched sound is used up, so asking for
// the same one twice finds nothing, and a store number never written reads as 0.
TEST_F(ScriptRun, FailuresNameTheLineWhatWasExpectedAndWhatWasFound) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"wait 0.1\ntap @missing.png\n",
         "s.txt:2: expected a visible node showing missing.png, found none"},
        {"expect @hidden.png visible\n", "s.txt:1: expected @hidden.png visible, found no"},
        {"expect @play.png opacity 100\n", "s.txt:1: expected @play.png opacity 100, found 255"},
        {"expect @play.png at 10 10 ±2\n",
         "s.txt:1: expected @play.png at 10 10 ±2, found 476 290"},
        {"expect scene MainScreen\n", "s.txt:1: expected scene MainScreen, found TestScreen"},
        {"tap 1 1\nexpect sound \"bg.mp3\"\n",
         "s.txt:2: expected sound \"bg.mp3\", found \"tap.mp3\""},
        {"tap 1 1\nexpect sound \"tap.mp3\"\nexpect sound \"tap.mp3\"\n",
         "s.txt:3: expected sound \"tap.mp3\", found nothing"},
        {"expect store touches 3\n", "s.txt:1: expected store touches 3, found 0"},
        {"expect music playing\n", "s.txt:1: expected music playing, found stopped"},
        {"expect host hideAd\n", "s.txt:1: expected host call \"hideAd\", found nothing"},
        {"expect text \"03:00\" hidden\n", "s.txt:1: expected text \"03:00\" hidden"},
    };
    for (const Case& c : cases) {
        // Resetting first destroys the old driver before the next one is built; assignment alone
        // would let the two overlap. A new driver and scene per case keep sounds and touches from
        // leaking into the next. The pictures and search path from SetUp are reused.
        driver.reset();
        driver = std::make_unique<HeadlessDriver>(HeadlessDriver::Options());
        boot();
        std::string error = run(c.text);
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << c.text << " gave \"" << error << "\"";
    }
}

TEST(Recording, ReplayReproducesLivePlayExactly) {
    TempDir dir;
    writePicture(dir.file("play.png"), 100, 60, {200, 100, 50, 255});
    std::string path = dir.file("rec.txt");
    // Declared outside the block so that the text survives the live driver, which is gone before
    // the replay creates its own.
    std::string liveState;
    {
        HeadlessDriver driver;
        FileUtils::setSearchPaths({dir.path()});
        Scene* scene = Scene::create();
        scene->addChild(TestScreen::create());
        driver.runScene(scene);
        Director& d = driver.director();
        DirectorInput live(d);
        script::InputRecorder rec(path, live, d);
        // The header comes before any input because the parser refuses a "view" line after the
        // first command.
        rec.writeHeader(1);
        TouchTracker tracker;
        auto touch = [&](TouchPhase p, int id, float x, float y) {
            TouchList l(1);
            l[0].id = id;
            // View coordinates count down from the top, scene coordinates up from the bottom, so y
            // is flipped within the 768 high view: 290.5 becomes 477.5.
            l[0].locationInView = {x, 768 - y};
            tracker.fill(p, l);
            rec.touches(p, l);
        };
        driver.step(7);
        // The quarter and half positions, like the 13.3 strides further down, show whether the
        // recording keeps fractions. With no step between down and up, the replay must also keep
        // both inside one step.
        touch(TouchPhase::Began, 0, 476.25f, 290.5f);  // down and up in one step
        touch(TouchPhase::Ended, 0, 476.25f, 290.5f);
        driver.step(3);
        touch(TouchPhase::Began, 0, 100, 100);
        driver.step(1);
        for (int i = 1; i <= 5; ++i) {
            touch(TouchPhase::Moved, 0, 100.0f + i * 13.3f, 100.0f + i * 7);
            driver.step(1);
        }
        // The app goes to the background and returns while touch 0 is still down, so the recording
        // has to keep these events in order between the last move and the release.
        rec.background();
        rec.foreground();
        touch(TouchPhase::Ended, 0, 170, 135);
        rec.key(KeyCode::Back, true);
        driver.step(2);
        rec.key(KeyCode::Back, false);
        driver.step(40);
        rec.finish();
        // Taken inside the block, as the context points at objects the live driver owns.
        script::RunContext c{&d, &driver.audio(), &driver.host(), &driver.platform(), {}, "", {}};
        liveState = script::stateJson(c);
    }
    auto text = FileUtils::readFile(path);
    ASSERT_TRUE(text);
    ParseError e;
    auto s = parseScript(path, *text, e);
    ASSERT_TRUE(s) << e.message;
    EXPECT_EQ(s->view->width, 1024);
    // The replay starts just as the live run did, with a new driver, the same pictures and a new
    // TestScreen, so any difference in the final state comes from the recording or its playback.
    HeadlessDriver driver;
    FileUtils::setSearchPaths({dir.path()});
    Scene* scene = Scene::create();
    scene->addChild(TestScreen::create());
    driver.runScene(scene);
    script::RunContext c{
        &driver.director(), &driver.audio(), &driver.host(), &driver.platform(), {}, "", {}};
    script::ScriptRunner runner(c);
    ASSERT_TRUE(runner.run(*s)) << runner.error();
    // The whole state is compared as text, with no tolerance, so even a slightly rounded position
    // or one missed touch fails. The recording is printed to help find the spot.
    EXPECT_EQ(script::stateJson(c), liveState) << "recording:\n" << *text;
}

}  // namespace
}  // namespace tc::test
