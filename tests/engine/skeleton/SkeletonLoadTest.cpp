// Loading and posing skeletons without the scene graph: the atlas in both spellings, region
// placement, bone chains, curves and durations in both dialects, and damaged input.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/skeleton/AnimationTracks.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonJson.h"

namespace tc::skel {
namespace {

std::string readData(const std::string& name) {
    std::ifstream in(std::string(TINYCREW_TEST_DATA) + "/skeleton/" + name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

Atlas atlasFile(const std::string& name) {
    Atlas atlas;
    std::string error;
    EXPECT_TRUE(parseAtlas(readData(name), atlas, error)) << error;
    return atlas;
}

SkeletonDataPtr load(const std::string& json, const std::string& atlas = "crane.atlas",
                     float scale = 1) {
    std::string error;
    SkeletonDataPtr data = loadSkeletonJson(readData(json), atlasFile(atlas), scale, error);
    EXPECT_TRUE(data) << json << ": " << error;
    return data;
}

void expectNear(Vec2 got, Vec2 want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-3) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3) << what;
}

TEST(AtlasTest, OlderAndNewerSpellingsGiveTheSameRegions) {
    Atlas newer = atlasFile("crane.atlas");
    Atlas older = atlasFile("crane_old.atlas");
    ASSERT_EQ(newer.pages.size(), 1u);
    ASSERT_EQ(older.pages.size(), 1u);
    EXPECT_EQ(newer.pages[0].file, "crane.png");
    EXPECT_EQ(newer.pages[0].width, 64);
    EXPECT_EQ(newer.pages[0].minFilter, "Linear");
    EXPECT_EQ(older.pages[0].format, "RGBA8888");
    ASSERT_EQ(newer.regions.size(), 3u);
    ASSERT_EQ(older.regions.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const AtlasRegion &a = newer.regions[i], &b = older.regions[i];
        SCOPED_TRACE(a.name);
        EXPECT_EQ(a.name, b.name);
        EXPECT_EQ(a.degrees, b.degrees);
        EXPECT_EQ(std::vector<int>({a.x, a.y, a.width, a.height, a.offsetX, a.offsetY,
                                    a.originalWidth, a.originalHeight}),
                  std::vector<int>({b.x, b.y, b.width, b.height, b.offsetX, b.offsetY,
                                    b.originalWidth, b.originalHeight}));
    }
    EXPECT_TRUE(newer.findRegion("dot")->rotated());
    EXPECT_FALSE(newer.findRegion("box")->rotated());
    EXPECT_EQ(newer.findRegion("box")->originalWidth, 40);  // no offsets line: orig = size
}

TEST(AtlasTest, MultiplePagesUnknownKeysAndBadNumbers) {
    Atlas atlas;
    std::string error;
    ASSERT_TRUE(
        parseAtlas("scale: 2\n\na.png\nsize: 8,8\nx\nbounds: 0,0,4,4\nsplit: 1,1,1,1\n"
                   "\nb.png\nsize: 16,16\ny\nxy: 1, 2\nsize: 3, 4\nindex: 2\n",
                   atlas, error))
        << error;
    ASSERT_EQ(atlas.pages.size(), 2u);
    ASSERT_EQ(atlas.regions.size(), 2u);
    EXPECT_EQ(atlas.regions[1].page, 1);
    EXPECT_EQ(atlas.regions[1].index, 2);
    EXPECT_FALSE(parseAtlas("a.png\nsize: 8,8\nx\nbounds: 0,0,four,4\n", atlas, error));
    EXPECT_NE(error.find("line 4"), std::string::npos) << error;
    EXPECT_TRUE(atlas.regions.empty());
}

TEST(SkeletonPoseTest, BoneChainWorldTransforms) {
    Skeleton skeleton(load("crane.json"));
    const Bone& arm = skeleton.bones[1];
    const Bone& hand = skeleton.bones[2];
    expectNear({arm.worldX, arm.worldY}, {100, 0}, "arm origin");
    expectNear({arm.a, arm.c}, {0, 1}, "arm x axis turned a quarter");
    // The hand turns back by -90 and doubles its x scale: axis-aligned, 2 wide.
    expectNear({hand.worldX, hand.worldY}, {100, 50}, "hand origin");
    expectNear({hand.a, hand.b}, {2, 0}, "hand row 1");
    expectNear({hand.c, hand.d}, {0, 1}, "hand row 2");
}

TEST(SkeletonPoseTest, RegionsArePlacedOnTheirBonesWithAtlasCoordinates) {
    SkeletonDataPtr data = load("crane.json");
    Skeleton skeleton(data);
    Vec2 c[4];
    ASSERT_TRUE(skeleton.regionCorners(1, c));
    // 10 x 6 at x = 5 on the hand (scaled 2 in x, at (100, 50)): BL, TL, TR, BR.
    expectNear(c[0], {100, 47}, "BL");
    expectNear(c[1], {100, 53}, "TL");
    expectNear(c[2], {120, 53}, "TR");
    expectNear(c[3], {120, 47}, "BR");
    // "dot" is stored turned a quarter: 6 x 10 page pixels at (40, 0) of 64 x 64.
    const RegionAttachment* dot = skeleton.slots[1].attachment;
    expectNear(dot->uvs[0], {46 / 64.f, 10 / 64.f}, "BL uv");
    expectNear(dot->uvs[1], {40 / 64.f, 10 / 64.f}, "TL uv");
    expectNear(dot->uvs[2], {40 / 64.f, 0}, "TR uv");
    expectNear(dot->uvs[3], {46 / 64.f, 0}, "BR uv");
    // "strip" lost 2 px at the left and 4 at the bottom of 20 x 20: its quad covers 10 x 12.
    const RegionAttachment* strip = data->skins[0].find(2, "strip");
    ASSERT_TRUE(strip);
    expectNear(strip->offsets[0], {-8, -6}, "stripped BL");
    expectNear(strip->offsets[2], {2, 6}, "stripped TR");
    EXPECT_EQ(data->skippedAttachments.at("mesh"), 1);
    // Setup box: the body box and the tip.
    Rect box = skeleton.bounds();
    EXPECT_NEAR(box.minX(), -20, 1e-3);
    EXPECT_NEAR(box.minY(), -10, 1e-3);
    EXPECT_NEAR(box.maxX(), 120, 1e-3);
    EXPECT_NEAR(box.maxY(), 53, 1e-3);
}

TEST(SkeletonPoseTest, LoadScaleMultipliesPositionsAndSizes) {
    Skeleton skeleton(load("crane.json", "crane.atlas", 0.5f));
    EXPECT_NEAR(skeleton.bones[2].worldY, 25, 1e-3);
    Rect box = skeleton.bounds();
    EXPECT_NEAR(box.minX(), -10, 1e-3);
    EXPECT_NEAR(box.maxX(), 60, 1e-3);
}

// The value of a bone's rotation (or x) after posing `animation` at `time`.
float posed(const SkeletonDataPtr& data, const std::string& animation, float time, int bone,
            bool rotation = true) {
    Skeleton skeleton(data);
    skeleton.setToSetupPose();
    applyAnimation(*data->findAnimation(animation), time, skeleton);
    skeleton.updateWorldTransform();
    return rotation ? skeleton.bones[bone].rotation : skeleton.bones[bone].x;
}

TEST(SkeletonCurveTest, BezierSampleInEveryCurveSpelling) {
    // Handles at a third and two thirds of the time make time linear in the curve parameter;
    // value handles at 0 then give 90 * s^3: 11.25 half way.
    struct Case {
        const char* file;
        const char* animation;
        float time;
        int bone;
        bool rotation;
        float want;
    } cases[] = {
        {"crane.json", "swing", 0.5f, 1, true, 90 + 11.25f},            // 4.x absolute
        {"crane_old.json", "swing", 0.5f, 1, true, 90 + 11.25f},        // 3.x normalised array
        {"crane_old.json", "nudge", 0.5f, 2, false, 50 + 1.25f},        // 3.8 numeric curve
        {"crane_noversion.json", "swing", 1.5f, 1, true, 90 + 11.25f},  // 4.x found by shape
        {"crane.json", "swing", 0.0f, 1, true, 90},
        {"crane.json", "swing", 1.0f, 1, true, 180},
        {"crane.json", "swing", 7.0f, 1, true, 180},  // after the last key it holds
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.animation + " @" + std::to_string(c.time));
        EXPECT_NEAR(posed(load(c.file), c.animation, c.time, c.bone, c.rotation), c.want, 0.01);
    }
}

TEST(SkeletonCurveTest, SteppedHoldsAndBeforeTheFirstKeyTheSetupStays) {
    SkeletonDataPtr data = load("crane.json");
    Skeleton skeleton(data);
    auto armY = [&](float t) {
        skeleton.setToSetupPose();
        applyAnimation(*data->findAnimation("lift"), t, skeleton);
        return skeleton.bones[1].y;
    };
    EXPECT_NEAR(armY(0.2f), 15, 1e-3);  // linear 0 -> 30 over 0.4 s
    EXPECT_NEAR(armY(0.6f), 30, 1e-3);  // stepped: held until 0.8
    EXPECT_NEAR(armY(0.8f), 60, 1e-3);
    // Attachment keys start at 0.25: before that the setup attachment (none) stays.
    skeleton.setToSetupPose();
    applyAnimation(*data->findAnimation("blink"), 0.1f, skeleton);
    EXPECT_EQ(skeleton.slots[2].attachment, nullptr);
    applyAnimation(*data->findAnimation("blink"), 0.5f, skeleton);
    ASSERT_NE(skeleton.slots[2].attachment, nullptr);
    EXPECT_EQ(skeleton.slots[2].attachment->name, "strip");
    EXPECT_NEAR(skeleton.slots[1].color.a, 0, 1e-3);
    applyAnimation(*data->findAnimation("blink"), 0.8f, skeleton);
    EXPECT_EQ(skeleton.slots[2].attachment, nullptr);
}

TEST(SkeletonCurveTest, OlderFilesRotateTheShortWay) {
    // 170 to -170 degrees passes through 180, not through 0.
    EXPECT_NEAR(posed(load("crane_old.json"), "turn", 0.5f, 0), 180, 0.01);
}

TEST(SkeletonDataTest, DurationIsTheLastKeyOfAnyTimeline) {
    SkeletonDataPtr data = load("crane.json");
    struct {
        const char* name;
        float duration;
    } cases[] = {{"swing", 1}, {"short", 0.5f}, {"blink", 2}, {"lift", 1.5f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(data->findAnimation(c.name)->duration, c.duration);
    EXPECT_FLOAT_EQ(load("crane_old.json")->findAnimation("blink")->duration, 1.75f);  // deform
    EXPECT_EQ(data->findAnimation("nothing"), nullptr);
    EXPECT_EQ(data->version, "4.1.23");
}

TEST(SkeletonDataTest, DamagedInputGivesNullAndAReason) {
    struct {
        const char* file;
        const char* reason;
    } cases[] = {
        {"broken_syntax.json", "JSON"},
        {"broken_cycle.json", "unknown parent"},
        {"broken_region.json", "no_such_region"},
        {"broken_type.json", "not a number"},
        {"broken_slot_bone.json", "unknown bone"},
    };
    for (const auto& c : cases) {
        std::string error;
        SkeletonDataPtr data =
            loadSkeletonJson(readData(c.file), atlasFile("crane.atlas"), 1, error);
        EXPECT_FALSE(data) << c.file;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.file << ": " << error;
    }
    std::string error;
    EXPECT_TRUE(loadSkeletonJson("{\"future\": {\"x\": [1, 2]}, \"bones\": []}", Atlas(), 1, error))
        << "unknown keys are ignored: " << error;
}

// Track timing on the data alone: the queue, delays and leftover time.
TEST(AnimationTracksTest, QueuedEntriesTakeOverWithLeftoverTime) {
    SkeletonDataPtr data = load("crane.json");
    const Animation* shortAnim = data->findAnimation("short");  // 0.5 s
    const Animation* swing = data->findAnimation("swing");      // 1 s
    AnimationTracks tracks;
    tracks.set(1, shortAnim, false);
    tracks.add(1, swing, false, 0);         // after short completes
    tracks.add(1, shortAnim, true, 0.25f);  // 0.25 s after swing starts
    tracks.update(0.4f);
    EXPECT_EQ(tracks.current(1)->animation, shortAnim);
    tracks.update(0.2f);
    ASSERT_EQ(tracks.current(1)->animation, swing);
    EXPECT_NEAR(tracks.current(1)->trackTime, 0.1f, 1e-5);
    tracks.update(0.2f);
    ASSERT_EQ(tracks.current(1)->animation, shortAnim);
    EXPECT_NEAR(tracks.current(1)->trackTime, 0.05f, 1e-5);
    EXPECT_TRUE(tracks.current(1)->loop);
    tracks.update(1.0f);
    EXPECT_NEAR(AnimationTracks::animationTime(*tracks.current(1)), 0.05f, 1e-4);  // looped
    EXPECT_EQ(tracks.current(0), nullptr);
}

TEST(AnimationTracksTest, DelaysOnEmptyTracksAndAfterLoops) {
    SkeletonDataPtr data = load("crane.json");
    const Animation* swing = data->findAnimation("swing");
    const Animation* shortAnim = data->findAnimation("short");
    AnimationTracks tracks;
    tracks.add(0, swing, false, 0.5f);  // empty track: current, but starts in 0.5 s
    tracks.update(0.3f);
    EXPECT_GT(tracks.current(0)->delay, 0);
    EXPECT_FLOAT_EQ(tracks.current(0)->trackTime, 0);
    tracks.update(0.3f);
    EXPECT_NEAR(tracks.current(0)->trackTime, 0.1f, 1e-5);

    // A loop running its second pass: a queued entry waits for the end of that pass (2 s).
    tracks.set(0, swing, true);
    tracks.update(1.5f);
    tracks.add(0, shortAnim, false, 0);
    tracks.update(0.4f);
    EXPECT_EQ(tracks.current(0)->animation, swing);
    tracks.update(0.2f);
    EXPECT_EQ(tracks.current(0)->animation, shortAnim);
    // A one-shot past its end holds the last pose.
    tracks.update(5);
    EXPECT_FLOAT_EQ(AnimationTracks::animationTime(*tracks.current(0)), 0.5f);
    // A negative delay starts the next entry before the previous completes.
    tracks.set(2, swing, false);
    tracks.add(2, shortAnim, false, -0.25f);
    tracks.update(0.8f);
    EXPECT_EQ(tracks.current(2)->animation, shortAnim);
}

TEST(AnimationTracksTest, HigherTracksOverrideWhatTheyKey) {
    SkeletonDataPtr data = load("crane.json");
    Skeleton skeleton(data);
    AnimationTracks tracks;
    tracks.set(0, data->findAnimation("swing"), false);
    tracks.set(1, data->findAnimation("lift"), false);
    tracks.update(1.0f);
    tracks.apply(skeleton);
    EXPECT_NEAR(skeleton.bones[1].rotation, 180, 1e-3);  // only track 0 keys the rotation
    EXPECT_NEAR(skeleton.bones[1].y, 60, 1e-3);          // track 1 keys y
}

}  // namespace
}  // namespace tc::skel
