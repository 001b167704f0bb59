// The command line: every option and its value, and the refusals (one line each; the caller
// exits with code 2).
#include <gtest/gtest.h>

#include <cctype>
#include <sstream>

#include "app/Options.h"

namespace tc::app {
namespace {

// Feeds argument lists to parseOptions and examines the result, which carries both the options and
// an error text; an empty error means the line was accepted. One test checks the values read, one
// checks that unusable lines are refused with a message of a single line, and one reads the help
// text back and tries each option it names. The tests share no state, so their order does not
// matter.
ParseResult parse(std::vector<std::string> args) {
    return parseOptions(args);
}

TEST(Options, ReadsEveryOption) {
    // The seed is joined to its option with an equals sign while the other values are separate
    // arguments: both forms have to work.
    ParseResult r = parse({"--size", "800x600", "--fullscreen", "--data-dir", "/tmp/d", "--seed=42",
                           "--verbose", "--record", "rec.txt", "--shots", "out"});
    ASSERT_EQ(r.error, "");
    const Options& o = r.options;
    EXPECT_EQ(o.width, 800);
    EXPECT_EQ(o.height, 600);
    EXPECT_TRUE(o.sizeGiven && o.fullscreen && o.verbose);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.recordFile, "rec.txt");
    EXPECT_EQ(o.shotsDir, "out");
    // With a script, --headless is accepted; on its own it is among the refusals below.
    ParseResult h = parse({"--headless", "--script", "a.txt", "--check-assets", "--help"});
    ASSERT_EQ(h.error, "");
    EXPECT_TRUE(h.options.headless && h.options.checkAssets && h.options.help);
    EXPECT_EQ(parse({}).options.width, 1024);
    // The largest 32-bit value, 2^32 - 1. One more is refused in the next test.
    EXPECT_EQ(parse({"--seed", "4294967295"}).options.seed, 4294967295u);
}

TEST(Options, RefusesWhatCannotBeUsed) {
    // The table mixes faults within one option, such as a missing, malformed or out-of-range
    // value, with options that are fine alone but clash, such as --script with --replay.
    const std::vector<std::vector<std::string>> bad = {{"--sise", "800x600"},
                                                       {"--size"},
                                                       {"--size", "800"},
                                                       {"--size", "0x600"},
                                                       {"--size", "80x-6"},
                                                       {"--size", "99999x600"},
                                                       {"--seed", "-1"},
                                                       {"--seed", "4294967296"},
                                                       {"--seed", "12abc"},
                                                       {"--headless=yes"},
                                                       {"--script"},
                                                       {"--data-dir="},
                                                       {"--script", "a", "--replay", "b"},
                                                       {"--record", "r", "--headless"},
                                                       {"--record", "r", "--replay", "b"},
                                                       {"--fullscreen", "--headless"},
                                                       {"--headless"},
                                                       {"--headless", "--seed", "3"},
                                                       {"extra"}};
    for (const auto& args : bad) {
        ParseResult r = parse(args);
        std::string shown;
        for (const auto& a : args) shown += a + " ";
        EXPECT_NE(r.error, "") << shown;
        EXPECT_EQ(r.error.find('\n'), std::string::npos) << shown;
    }
}

// --help and the parser come from one table: every option the help names is one the parser
// knows, with or without its value as the help shows it.
TEST(Options, KnowsEveryOptionTheHelpNames) {
    std::istringstream in(usageText());
    std::string line;
    int named = 0;
    while (std::getline(in, line)) {
        // Only lines indented by two spaces and starting with dashes name an option; headings and
        // continued descriptions are passed over.
        if (line.rfind("  --", 0) != 0) continue;
        std::istringstream words(line);
        std::string name, value;
        words >> name >> value;
        // A second word starting with a capital is taken as the name of a value, any other as the
        // start of the description.
        bool takesValue = !value.empty() && std::isupper(static_cast<unsigned char>(value[0]));
        std::vector<std::string> args{name};
        if (takesValue) args.push_back(value);
        // The value's name from the help may itself be refused as a value, so only the "unknown
        // option" error counts as a failure here.
        EXPECT_EQ(parse(args).error.find("unknown option"), std::string::npos) << line;
        EXPECT_EQ(parse({name + "=x"}).error.find("unknown option"), std::string::npos) << line;
        ++named;
    }
    // Without this the test would pass without checking anything if the help's layout changed and
    // no line matched.
    EXPECT_GT(named, 10);
}

}  // namespace
}  // namespace tc::app
