// The persistent store: defaults for unwritten keys, typed round trips, damaged files set
// aside, and durability when the process dies in the middle of a write.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/TempDir.h"
#include "engine/storage/KeyValueStore.h"

namespace tc {
namespace {

// Gives each test a fresh temporary folder with a store path in it, and gathers every log line in
// memory, so that a test can compare what the store reports with what it left on disk. Tests
// either write through a store and open a second one on the same path, or plant raw bytes with
// writeRaw before opening one.
class Store : public ::testing::Test {
protected:
    void SetUp() override {
        setLogSink([this](LogLevel, const std::string& line) { log.push_back(line); });
    }
    // The sink captures this fixture, so it has to be replaced before log is destroyed.
    void TearDown() override { setLogSink({}); }
    void writeRaw(const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    int linesWith(const std::string& part) const {
        int n = 0;
        // Adds one per matching line, even when the part occurs twice in it.
        for (const std::string& line : log) n += line.find(part) != std::string::npos;
        return n;
    }
    TempDir temp{"tinycrew-kv"};
    // Members are initialised in the order they are declared, so temp must stay above these two.
    std::string dir = temp.path(), path = temp.file("store");
    std::vector<std::string> log;
};

TEST_F(Store, UnwrittenKeysReadAsFalseAndZero) {
    KeyValueStore s(path);
    EXPECT_FALSE(s.getBoolForKey("isFirstTime"));
    EXPECT_EQ(s.getIntegerForKey("WhichLevel"), 0);
    EXPECT_EQ(s.getFloatForKey("x"), 0.0f);
    EXPECT_EQ(s.getStringForKey("y"), "");
    EXPECT_TRUE(s.getBoolForKey("missing", true));
    EXPECT_FALSE(FileUtils::exists(path));  // nothing written, no file
}

TEST_F(Store, ValuesSurviveARestart) {
    {
        KeyValueStore s(path);
        s.setBoolForKey("isSound", true);
        s.setBoolForKey("isEffectVolume", false);
        s.setIntegerForKey("TotalGameCoin", -42);
        s.setFloatForKey("volume", 0.01f);
        s.setStringForKey("odd key\twith\ttabs", "line one\nline two \\ end");
        for (int i = 1; i <= 200; ++i) s.setBoolForKey("isLevel_Next" + std::to_string(i), false);
        // Flushed inside the block, so the store opened below has to get its values from the file.
        ASSERT_TRUE(s.flush());
    }
    KeyValueStore s(path);
    EXPECT_FALSE(s.wasReset());
    EXPECT_TRUE(s.getBoolForKey("isSound"));
    EXPECT_FALSE(s.getBoolForKey("isEffectVolume"));
    EXPECT_TRUE(s.hasKey("isEffectVolume"));
    EXPECT_EQ(s.getIntegerForKey("TotalGameCoin"), -42);
    EXPECT_FLOAT_EQ(s.getFloatForKey("volume"), 0.01f);
    EXPECT_EQ(s.getStringForKey("odd key\twith\ttabs"), "line one\nline two \\ end");
    // The 5 single keys plus the 200 numbered ones. The numbered ones are all false, so a false
    // that was set is kept as an entry and not dropped as equal to the default.
    EXPECT_EQ(s.entries().size(), 205u);
    // Reading with another number type converts.
    EXPECT_EQ(s.getIntegerForKey("isSound"), 1);
}

TEST_F(Store, DamagedOrForeignFilesAreSetAsideAndTheStoreStartsEmpty) {
    std::string good = KeyValueStore::serialize({{"isSound", true}, {"HintCount", 3}});
    // The junk case passes its length, 11, because it begins with a zero byte: without the length
    // the string would end there and repeat the empty case.
    const std::pair<const char*, std::string> cases[] = {
        {"empty file", ""},
        {"binary junk", std::string("\x00\xff\x13\x37garbage", 11)},
        {"foreign xml", "<?xml version=\"1.0\"?><map><entry key=\"isSound\">true</entry></map>\n"},
        {"cut short", good.substr(0, good.size() / 2)},
        {"one byte changed",
         [&] {
             std::string s = good;
             // A digit replaces a digit, so the length and the line layout stay as they were and
             // only the content differs.
             s[s.find("3\n")] = '4';
             return s;
         }()},
        {"missing end line", good.substr(0, good.rfind("end"))},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        writeRaw(text);
        KeyValueStore s(path);
        EXPECT_TRUE(s.wasReset());
        EXPECT_TRUE(s.entries().empty());
        EXPECT_FALSE(s.getBoolForKey("isSound"));
        EXPECT_TRUE(FileUtils::exists(path + ".damaged"));
        // Without this the next round's check would be met by the file left over from this one.
        std::filesystem::remove(path + ".damaged");
    }
    // The counter-check: the same text undamaged loads, so the resets above come from the damage.
    writeRaw(good);
    KeyValueStore s(path);
    EXPECT_FALSE(s.wasReset());
    EXPECT_EQ(s.getIntegerForKey("HintCount"), 3);
}

TEST_F(Store, EarlierDamagedFilesAreKeptNumbered) {
    const char* damaged[] = {"first damage", "second damage", "third damage"};
    for (const char* text : damaged) {
        writeRaw(text);
        KeyValueStore s(path);
        EXPECT_TRUE(s.wasReset());
    }
    // The oldest file keeps the plain name and numbering starts at 2; a later one never replaces
    // an earlier one.
    EXPECT_EQ(FileUtils::readFile(path + ".damaged"), "first damage");
    EXPECT_EQ(FileUtils::readFile(path + ".damaged.2"), "second damage");
    EXPECT_EQ(FileUtils::readFile(path + ".damaged.3"), "third damage");
    EXPECT_EQ(linesWith("moved aside to " + path + ".damaged.3"), 1);
}

TEST_F(Store, SaysMovedAsideOnlyWhenItWas) {
    // "<name>.damaged" is longer than a file name may be, so the move cannot happen.
    std::string longPath = temp.file(std::string(250, 's'));
    // 250 characters still fit the usual limit of 255, so this file can be created; with the 8 of
    // ".damaged" the name would need 258.
    std::ofstream(longPath) << "damaged";
    KeyValueStore s(longPath);
    EXPECT_TRUE(s.wasReset());
    EXPECT_EQ(linesWith("moved aside to"), 0);
    EXPECT_EQ(linesWith("could not be moved aside"), 1);
}

TEST_F(Store, AnythingButARegularFileIsRefusedAndTheStoreStartsEmpty) {
    // Functions rather than contents, because each must create its object at path after the loop
    // has cleared it. Opening a pipe that has no writer can block, and /dev/zero never reaches an
    // end.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"pipe", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
        {"endless device", [&] { std::filesystem::create_symlink("/dev/zero", path); }},
        {"folder", [&] { std::filesystem::create_directory(path); }},
        {"oversized", [&] { writeRaw(std::string(KeyValueStore::kMaxFileBytes + 1, 'x')); }},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        // Clears whatever kind of object the last case left; for the link this removes the link,
        // not the device.
        std::filesystem::remove_all(path);
        log.clear();
        make();
        KeyValueStore s(path);  // must come back at once, without reading without end
        EXPECT_TRUE(s.entries().empty());
        EXPECT_EQ(linesWith("starting with defaults"), 1);
    }
}

TEST_F(Store, FailedWritesAreReportedOnceAndRetriedWithBackOff) {
    // A folder where the temporary file goes makes every write fail.
    std::filesystem::create_directory(path + ".tmp");
    KeyValueStore s(path);
    s.setBoolForKey("isSound", true);
    // No real waiting happens here, so the back-off is counted in calls: 600 calls may give only 5
    // to 10 attempts.
    for (int step = 0; step < 600; ++step) s.flushWhenDue();
    EXPECT_EQ(linesWith("cannot be written"), 1);
    EXPECT_GE(s.failedWrites(), 5);
    EXPECT_LE(s.failedWrites(), 10);  // not one try per step
    EXPECT_TRUE(s.isDirty());
    EXPECT_TRUE(s.getBoolForKey("isSound"));  // still there for this run

    std::filesystem::remove(path + ".tmp");
    // One call more than the longest wait, so a retry falls inside the loop however far the
    // back-off had grown.
    for (int step = 0; step <= KeyValueStore::kMaxRetrySteps; ++step) s.flushWhenDue();
    EXPECT_EQ(s.failedWrites(), 0);
    EXPECT_EQ(linesWith("written again"), 1);
    // A second store reads the file itself, while s would answer from memory.
    EXPECT_TRUE(KeyValueStore(path).getBoolForKey("isSound"));
}

TEST_F(Store, ParserTakesAnyBytes) {
    std::string seed = KeyValueStore::serialize({{"a", 1}, {"b", std::string("x")}});
    for (size_t cut = 0; cut < seed.size(); ++cut) {
        std::string s = seed;
        // XOR with a value other than zero changes the byte whatever it was, so each round tests a
        // text that really differs, at position cut.
        s[cut] ^= 0x5a;
        auto parsed = KeyValueStore::parse(s);  // must not crash; the checksum catches it
        EXPECT_FALSE(parsed.has_value()) << cut;
    }
}

TEST_F(Store, ProcessKilledDuringWritesLeavesAReadableStore) {
    {
        // Puts a valid file in place first, so there is something to read even if a child dies
        // before its first flush.
        KeyValueStore s(path);
        s.setIntegerForKey("round", 0);
        ASSERT_TRUE(s.flush());
    }
    // The pause before the kill grows from 2 ms to 18.5 ms (2000 + 11 * 1500 microseconds), so the
    // kills land at different points of the child's work.
    for (int attempt = 0; attempt < 12; ++attempt) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child never leaves this loop and so never returns into the test runner; only SIGKILL
        // ends it, and no destructor runs.
        if (child == 0) {
            KeyValueStore s(path);
            for (int i = 1;; ++i) {
                s.setIntegerForKey("round", i);
                for (int k = 0; k < 50; ++k) s.setIntegerForKey("k" + std::to_string(k), i);
                s.flush();
            }
        }
        ::usleep(2000 + attempt * 1500);
        ::kill(child, SIGKILL);
        // The child must be reaped before the file is read, or it might still be writing.
        int status = 0;
        ::waitpid(child, &status, 0);
        // Parsed raw before a store opens the path, since opening would move a damaged file aside.
        // Only wholeness is required, not that the last round arrived.
        auto text = FileUtils::readFile(path);
        ASSERT_TRUE(text.has_value());
        EXPECT_TRUE(KeyValueStore::parse(*text).has_value()) << "attempt " << attempt;
        KeyValueStore after(path);
        EXPECT_FALSE(after.wasReset());
    }
}

}  // namespace
}  // namespace tc
