// The content check: manifest lines, and one problem line for each missing or broken file of
// every kind, through the font alias table.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "PlatformTestSupport.h"
#include "engine/base/FileUtils.h"
#include "engine/scene/Label.h"
#include "platform/sdl/SdlContentProbe.h"
#include "testkit/AssetCheck.h"
#include "testkit/Content.h"

namespace tc::test {
namespace {

TEST(AssetCheck, ReadsManifestAndFontTable) {
    auto entries = app::parseManifest(
        "# comment\npicture BT Play.png\nskeleton\tcrane.json\tcrane.atlas\tidle\tlift\n"
        "sprite x.png\nsound\n");
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].names[0], "BT Play.png");
    EXPECT_EQ(entries[1].kind, "skeleton");
    EXPECT_EQ(entries[1].names,
              (std::vector<std::string>{"crane.json", "crane.atlas", "idle", "lift"}));
    EXPECT_EQ(entries[2].kind, "");
    EXPECT_EQ(entries[3].kind, "");
    auto fonts = app::parseFontTable("# fonts\nARLRDBD.TTF\tComfortaa-Bold.ttf\r\nbroken line\n");
    ASSERT_EQ(fonts.size(), 1u);
    EXPECT_EQ(fonts[0].second, "Comfortaa-Bold.ttf");
}

TEST(AssetCheck, ReportsEachMissingOrBrokenFile) {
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
    writeText(
        dir.file("crane.json"),
        R"({"skeleton":{"version":"3.8.99"},"bones":[{"name":"root"}],)"
        R"("slots":[{"name":"hook","bone":"root","attachment":"hook"}],)"
        R"("skins":[{"name":"default","attachments":{"hook":{"hook":{"width":8,"height":8}}}}],)"
        R"("animations":{"lift":{}}})");
    std::string fontFile = testFontPath();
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
    EXPECT_EQ(problems, 7) << report;
    for (const char* line :
         {"broken picture broken.png", "missing picture gone.png", "broken sound noise.wav",
          "missing font Gone.ttf", "broken particles bad.plist",
          "skeleton crane.json has no animation drop", "manifest line 12 cannot be read"})
        EXPECT_NE(report.find(line), std::string::npos) << line << "\n" << report;
    for (const char* fine : {"good.png", "tap.wav", "Rounded.ttf", "spark.plist", "lift"})
        EXPECT_EQ(report.find(std::string(fine) + "\n"), std::string::npos) << fine;
    Label::setFontAlias("Rounded.ttf", "");
}

}  // namespace
}  // namespace tc::test
