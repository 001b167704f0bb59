// The content check: manifest lines, and one problem line for each missing or broken file of
// every kind, through the font alias table.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "PlatformTestSupport.h"
#include "engine/base/FileUtils.h"
#include "engine/scene/Label.h"
#include "platform/sdl/SdlContentProbe.h"
#include "platform/sdl/SdlFonts.h"
#include "testkit/AssetCheck.h"
#include "testkit/Content.h"
#include "testkit/SoundCheck.h"

namespace tc::test {
namespace {

// Runs the content check over small folders made on the spot and compares its report with the
// faults planted in them. The larger tests write good and bad files and a manifest, point the
// search path at the folder, and pass the manifest to checkAssets with an SdlContentProbe; they
// check both the number returned and the text of the lines. The others call the parsers, the font
// cache or the MP3 walk directly. Search paths and font aliases are state shared by the whole
// process, so a test that loads files sets its own path first.
TEST(AssetCheck, ReadsManifestAndFontTable) {
    auto entries = app::parseManifest(
        "# comment\npicture BT Play.png\nskeleton\tcrane.json\tcrane.atlas\tidle\tlift\n"
        "sprite x.png\nsound\n");
    // The comment line gives no entry, but a line that cannot be read does: the unknown kind and
    // the sound without a name are kept with an empty kind, so that the check can report them.
    ASSERT_EQ(entries.size(), 4u);
    // A picture's name runs to the end of the line, spaces included, whereas the skeleton line is
    // split at its tabs.
    EXPECT_EQ(entries[0].names[0], "BT Play.png");
    EXPECT_EQ(entries[1].kind, "skeleton");
    EXPECT_EQ(entries[1].names,
              (std::vector<std::string>{"crane.json", "crane.atlas", "idle", "lift"}));
    EXPECT_EQ(entries[2].kind, "");
    EXPECT_EQ(entries[3].kind, "");
    // The carriage return must not stay on the second name, and the line without a tab is dropped.
    auto fonts = app::parseFontTable("# fonts\nARLRDBD.TTF\tComfortaa-Bold.ttf\r\nbroken line\n");
    ASSERT_EQ(fonts.size(), 1u);
    EXPECT_EQ(fonts[0].second, "Comfortaa-Bold.ttf");
}

TEST(AssetCheck, ReportsEachMissingOrBrokenFile) {
    // Lets the mixer open without sound hardware; it has to be set before the probe is made.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    TempDir dir;
    writePicture(dir.file("good.png"), 8, 8, {1, 2, 3, 255});
    writeText(dir.file("broken.png"), "not a picture");
    writeTone(dir.file("tap.wav"), 0.1);
    writeText(dir.file("noise.wav"), "not a sound");
    writeText(dir.file("spark.plist"),
              "<plist><dict><key>maxParticles</key><integer>5</integer>"
              "<key>textureFileName</key><string>good.png</string>"
              "</dict></plist>");
    writeText(dir.file("bad.plist"), "{ not xml");
    writeText(dir.file("crane.atlas"), "crane.png\nsize: 8,8\nhook\n  bounds: 0,0,8,8\n");
    writePicture(dir.file("crane.png"), 8, 8, {1, 2, 3, 255});
    // The slot, the attachment and the atlas region are all called hook, so the skeleton itself
    // loads. Its only animation is lift, which leaves the manifest's drop as the one fault.
    writeText(
        dir.file("crane.json"),
        R"({"skeleton":{"version":"3.8.99"},"bones":[{"name":"root"}],)"
        R"("slots":[{"name":"hook","bone":"root","attachment":"hook"}],)"
        R"("skins":[{"name":"default","attachments":{"hook":{"hook":{"width":8,"height":8}}}}],)"
        R"("animations":{"lift":{}}})");
    std::string fontFile = testFontPath();
    // The folder has no Rounded.ttf, so the manifest's font line can pass only through this alias.
    Label::setFontAlias("Rounded.ttf", fontFile);
    writeText(dir.file("manifest.txt"),
              "picture good.png\npicture broken.png\npicture gone.png\nsound tap.wav\n"
              "sound noise.wav\nmusic tap.wav\nfont Rounded.ttf\nfont Gone.ttf\n"
              "particles spark.plist\nparticles bad.plist\n"
              "skeleton\tcrane.json\tcrane.atlas\tlift\tdrop\nwhat is this\n");
    FileUtils::setSearchPaths({dir.path()});
    std::ostringstream out;
    sdl::SdlContentProbe probe;
    int problems = app::checkAssets(dir.file("manifest.txt"), probe, out);
    std::string report = out.str();
    // Twelve manifest lines, five of them good: good.png, tap.wav as sound and as music,
    // Rounded.ttf and spark.plist. The other seven give one problem each.
    EXPECT_EQ(problems, 7) << report;
    for (const char* line :
         {"broken picture broken.png", "missing picture gone.png", "broken sound noise.wav",
          "missing font Gone.ttf", "broken particles bad.plist",
          "skeleton crane.json has no animation drop", "manifest line 12 cannot be read"})
        EXPECT_NE(report.find(line), std::string::npos) << line << "\n" << report;
    // The added line feed limits the search to report lines that end in the name, which is where a
    // complaint such as "missing picture gone.png" puts it.
    for (const char* fine : {"good.png", "tap.wav", "Rounded.ttf", "spark.plist", "lift"})
        EXPECT_EQ(report.find(std::string(fine) + "\n"), std::string::npos) << fine;
    // The alias table outlives this test, so the entry is emptied for those that follow.
    Label::setFontAlias("Rounded.ttf", "");
}

// A label whose font is missing or broken is drawn in the content's fallback font, while the
// content check, which opens fonts directly, still names the broken one.
TEST(AssetCheck, BrokenFontsFallBackForLabelsButNotForTheCheck) {
    TempDir dir;
    writeText(dir.file("Broken.ttf"), "not a font at all");
    FileUtils::setSearchPaths({dir.path()});
    {
        // This cache lives in a block of its own, so a lookup that failed without the fallback
        // cannot carry over to the cache tested below.
        sdl::FontCache fonts;
        EXPECT_FALSE(fonts.get("Broken.ttf", 20));  // no fallback in the folder yet
    }
    std::filesystem::copy_file(testFontPath(), dir.file(kFallbackFontFile));
    sdl::FontCache fonts;
    sdl::TtfFontMetrics metrics(fonts);
    for (const char* name : {"Broken.ttf", "Gone.ttf"}) {
        SCOPED_TRACE(name);
        // Comparing the two results shows that the name gives the very font the fallback gives,
        // not just some font that opens.
        EXPECT_EQ(fonts.get(name, 20), fonts.get(kFallbackFontFile, 20));
        EXPECT_GT(metrics.measure(name, 20, "03:00").width, 10);
    }
    sdl::SdlContentProbe probe;
    // The probe returns a problem or nothing, so true means that the font is at fault.
    EXPECT_TRUE(probe.font("Broken.ttf"));
    EXPECT_FALSE(probe.font(kFallbackFontFile));
}

// MPEG-1 layer III frames of 128 kbit/s at 44.1 kHz, mono, all silence: 417 bytes each.
std::string mp3Frames(int count) {
    // 144 * 128000 / 44100 is 417.9, cut to 417 because the padding bit is clear: 4 header bytes
    // and 413 zeros.
    std::string frame = std::string("\xff\xfb\x90\xc4", 4) + std::string(413, '\0');
    std::string out;
    for (int i = 0; i < count; ++i) out += frame;
    return out;
}

TEST(AssetCheck, MP3sAreWalkedToTheirEnd) {
    EXPECT_FALSE(app::mp3Problem(mp3Frames(20)));
    // A ten-byte ID3 header whose size field says 2, then those two bytes, then the frames: the
    // walk has to skip the tag to find the first frame. The explicit length 7 keeps the zero bytes
    // in the string.
    EXPECT_FALSE(app::mp3Problem("ID3" + std::string("\x03\0\0\0\0\0\x02", 7) +
                                 std::string(2, 'x') + mp3Frames(3)));
    // Twelve whole frames and 100 bytes of the next, so the cut is in frame 13, counting from one.
    auto cut = app::mp3Problem(mp3Frames(20).substr(0, 417 * 12 + 100));
    ASSERT_TRUE(cut);
    EXPECT_EQ(*cut, "cut short in frame 13");
    EXPECT_FALSE(app::mp3Problem("RIFF....WAVE"));  // not an MP3: the mixer judges it
}

// Each fault is reported against the file that has it, with the reason, and nothing outside
// the content folder is looked at.
TEST(AssetCheck, NamesTheFileAtFaultAsTheGameWouldLoadIt) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    TempDir outside;
    writePicture(outside.file("secret.png"), 4, 4, {1, 2, 3, 255});
    TempDir root;
    std::string dir = root.file("content");
    std::filesystem::create_directory(dir);
    auto file = [&](const std::string& name) { return dir + "/" + name; };
    // The extra entries come after the first maxParticles. In pool.plist the key therefore appears
    // twice, 5 and then 1e9, and the expected report line shows that the later one counts.
    auto list = [](const std::string& entries) {
        return "<plist><dict><key>maxParticles</key><integer>5</integer>" + entries +
               "<key>textureFileName</key><string>good.png</string></dict></plist>";
    };
    writePicture(file("good.png"), 8, 8, {1, 2, 3, 255});
    // Just the PNG signature and the start of the header chunk, where 0x4e20 is 20000 for both
    // width and height. There is no pixel data, so the refusal has to come from the declared size.
    writeText(file("huge.png"),
              std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x4e\x20\0\0\x4e\x20", 24));
    writeText(file("pool.plist"), list("<key>maxParticles</key><real>1e9</real>"));
    writeText(file("stops.plist"), list("<key>duration</key><real>nan</real>"));
    writeText(file("climbs.plist"),
              "<plist><dict><key>maxParticles</key><integer>5</integer><key>textureFileName"
              "</key><string>../" +
                  std::filesystem::path(outside.path()).filename().string() +
                  "/secret.png</string></dict></plist>");
    writeText(file("empty.atlas"), "");
    writeText(file("climbs.atlas"), "../secret.png\nsize: 4,4\nhook\n  bounds: 0,0,4,4\n");
    writeText(file("crane.json"), R"({"bones":[{"name":"root"}]})");
    // Seven frames take 2919 bytes, which leaves 81 bytes of the eighth.
    writeText(file("cut.mp3"), mp3Frames(20).substr(0, 3000));
    writeText(file("manifest.txt"),
              "picture huge.png\nparticles pool.plist\nparticles stops.plist\n"
              "particles climbs.plist\nskeleton\tcrane.json\tempty.atlas\n"
              "skeleton\tcrane.json\tclimbs.atlas\nsound cut.mp3\nmusic cut.mp3\n"
              "picture ../" +
                  std::filesystem::path(outside.path()).filename().string() + "/secret.png\n");
    FileUtils::setSearchPaths({dir});
    std::ostringstream out;
    sdl::SdlContentProbe probe;
    // Nine manifest lines with one problem each. cut.mp3 counts twice, once as sound and once as
    // music, and a value that is merely clamped counts as well.
    EXPECT_EQ(app::checkAssets(file("manifest.txt"), probe, out), 9) << out.str();
    std::string report = out.str();
    for (const char* line : {
             "broken picture huge.png: 20000 x 20000 px, over the budget",
             "broken particles pool.plist: maxParticles 1e+09 clamped to 20000",
             "broken particles stops.plist: duration \"nan\" is not a number",
             "particles climbs.plist name no picture",
             "broken atlas empty.atlas: no pages",
             "missing atlas page secret.png (atlas climbs.atlas)",
             "broken sound cut.mp3: cut short in frame 8",
             "broken music cut.mp3: cut short in frame 8",
             "manifest line 9 names a file outside the content folder",
         })
        EXPECT_NE(report.find(line), std::string::npos) << line << "\n" << report;

    // Only the line without a tab is reported. That B.ttf is not in the folder is no problem of
    // the table itself.
    writeText(file("fonts.txt"), "garbage without a tab\n# fine\nA.ttf\tB.ttf\n");
    EXPECT_EQ(app::fontTableProblems(dir),
              std::vector<std::string>{"font table fonts.txt line 1 cannot be read"});
    EXPECT_EQ(app::fontTableProblems(outside.path()),
              std::vector<std::string>{"missing font table fonts.txt"});
}

}  // namespace
}  // namespace tc::test
