// The game test fixture; see GameTestSupport.h.
#include "support/GameTestSupport.h"

#include <filesystem>

#include "engine/audio/AudioEngine.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "game/app/GameApplication.h"
#include "game/app/Globals.h"
#include "game/common/ParentalGate.h"
#include "game/panel/SettingPanel.h"
#include "support/EngineTestSupport.h"

namespace game::test {

namespace {
// Pictures the screens hit-test, at sizes close to the real content's.
// clang-format off
constexpr Picture kPictures[] = {
    {"splash_bg.png", 1024, 768},      {"splash_bg1.png", 1024, 768},
    {"title.png", 560, 760},           {"play.png", 170, 170},
    {"play_1.png", 90, 60},            {"BT_sound.png", 110, 110},
    {"BT_mute.png", 110, 110},         {"BT_Level_MoreApps.png", 110, 110},
    {"BT_Splash_Rateus.png", 150, 80}, {"BT_info.png", 90, 90},
    {"BT_selection1.png", 190, 150},   {"BT_selection2.png", 170, 150},
    {"BT_selection3.png", 200, 150},   {"BT_selection4.png", 190, 190},
    {"BT_Home.png", 110, 110},         {"BG_selection1.png", 1536, 768},
    {"black_screen.png", 64, 64},      {"Alert_Exit.png", 480, 380},
    {"Alert_Exit2.png", 480, 380},     {"social_media_alert.png", 480, 380},
    {"Alert_mini_game.png", 470, 360}, {"complete_rays.png", 580, 560},
    {"BT_Yes.png", 150, 80},           {"BT_No.png", 150, 80},
    {"BT_No_now.png", 150, 80},        {"BT_Rateus.png", 150, 80},
    {"BT_Close.png", 70, 70},          {"BT_facebook.png", 90, 90},
    {"BT_twitter.png", 90, 90},        {"BT_youtube.png", 90, 90},
    {"privacy.png", 200, 60},          {"privacy1.png", 200, 60},
    {"BT_Replay.png", 110, 110},       {"BT_Menu.png", 110, 110},
    {"BT_Pause.png", 110, 110},        {"BT_Play.png", 110, 110},
    {"BT_Level_Next.png", 110, 110},   {"complete_note1.png", 300, 120},
    {"complete_note2.png", 300, 120},   {"grownup_board.png", 480, 460},
    {"grownup_key.png", 64, 64},
    {"catch_box_back.png", 260, 150},  {"catch_box_front.png", 260, 150},
    {"catch_object1.png", 100, 100},   {"catch_object2.png", 100, 100},
    {"catch_object3.png", 100, 100},   {"catch_object4.png", 100, 100},
    {"catch_object5.png", 100, 100},   {"catch_object6.png", 100, 100},
    {"catch_object7.png", 100, 100},   {"catch_object8.png", 100, 100},
    {"catch_object9.png", 100, 100},   {"catch_object10.png", 100, 100},
    {"catch_object11.png", 100, 100},  {"progressbar.png", 740, 66},
    {"progressbar_1.png", 740, 66},    {"sorting_box_back.png", 290, 200},
    {"sorting_object1_1.png", 110, 110}, {"sorting_object1_2.png", 110, 110},
    {"sorting_object2_1.png", 110, 110}, {"sorting_object2_2.png", 110, 110},
    {"sorting_object3_1.png", 110, 110}, {"sorting_object4_8.png", 110, 110},
    {"sorting_object5_1.png", 110, 110}, {"sorting_object5_2.png", 110, 110},
    {"sorting_object5_3.png", 110, 110}, {"sorting_object6_1.png", 110, 110},
    {"sorting_object7_1.png", 110, 110}, {"sorting_object7_2.png", 110, 110},
    {"sorting_object7_3.png", 110, 110}, {"sorting_object7_4.png", 110, 110},
    {"BT_camera.png", 100, 100},       {"road_asphalt.png", 180, 200},
    {"road_color.png", 300, 260},
    // The wall level.
    {"wall2_bg.png", 1024, 768},           {"Indication_Hand.png", 120, 144},
    {"wall2_right6.png", 1024, 644},       {"wall2_left1.png", 1024, 644},
    {"wall2_left2.png", 1024, 644},        {"wall2_left3.png", 1024, 644},
    {"wall2_left4.png", 1024, 644},        {"wall2_left5.png", 1024, 644},
    {"wall2_left6.png", 1024, 644},        {"wall2_left7.png", 1024, 644},
    {"wall2_left8.png", 1024, 644},        {"wall2_cement1_1.png", 1024, 644},
    {"wall2_cement1_2.png", 1024, 644},    {"wall2_color1_1.png", 1024, 644},
    {"wall2_color1_2.png", 1024, 644},     {"wall2_color2_1.png", 1024, 644},
    {"wall2_color2_2.png", 1024, 644},     {"wall2_color3_1.png", 1024, 644},
    {"wall2_color3_2.png", 1024, 644},     {"wall2_color4_1.png", 1024, 644},
    {"wall2_color4_2.png", 1024, 644},     {"wall2_color5_1.png", 1024, 644},
    {"wall2_color5_2.png", 1024, 644},     {"wall_brick_1.png", 380, 160},
    {"wall_brick_2.png", 380, 160},        {"wall_brick_3.png", 380, 160},
    {"wall_brick_4.png", 380, 160},        {"wall_brick_5.png", 380, 160},
    {"wall_brick_6.png", 380, 160},        {"wall_brick_7.png", 380, 160},
    {"wall_brick_8.png", 380, 160},        {"wall_brick_9.png", 380, 160},
    {"wall_brick_10.png", 380, 160},       {"wall1_right_brick.png", 86, 38},
    {"wall2_left_brick_indi.png", 88, 38}, {"wall_cement_applier1.png", 200, 130},
    {"wall_cement_applier2.png", 72, 42},  {"wall_cement_splash1.png", 92, 84},
    {"wall_cement_splash3.png", 104, 80},  {"wall_cement.png", 190, 120},
    {"wall_sand.png", 220, 120},           {"wall_cart2.png", 230, 150},
    {"grid.png", 552, 134},                {"color_thumb1.png", 80, 80},
    {"color_thumb2.png", 80, 80},          {"color_thumb3.png", 80, 80},
    {"color_thumb4.png", 80, 80},          {"color_thumb5.png", 80, 80},
    {"wall_roller_color1.png", 170, 220},  {"wall_roller_color2.png", 170, 220},
    {"wall_roller_color3.png", 170, 220},  {"wall_roller_color4.png", 170, 220},
    {"wall_roller_color5.png", 170, 220},
    // The building level.
    {"Indication_Hand_Anim_1.png", 80, 90}, {"Indication_Hand_Anim_2.png", 80, 90},
    {"crane.png", 1000, 140},          {"hook_front.png", 90, 50},
};
// clang-format on
}  // namespace

// Each file goes straight into `contentDir`, which must exist. The array overload in the header
// ends up here with its length filled in.
void writePictures(const std::string& contentDir, const Picture* pictures, size_t count) {
    for (size_t i = 0; i < count; ++i)
        tc::test::writePngHeader(contentDir + "/" + pictures[i].name, pictures[i].width,
                                 pictures[i].height);
}

// Takes the entries of `folder` itself and does not go down into subfolders, so it should hold
// plain files. A folder that does not exist makes the iterator throw.
void copyTestData(const char* folder, const std::string& contentDir) {
    namespace fs = std::filesystem;
    for (const auto& e : fs::directory_iterator(folder))
        fs::copy_file(e.path(), fs::path(contentDir) / e.path().filename(),
                      fs::copy_options::overwrite_existing);
}

// The casts keep decimals and their point out of the name, since GoogleTest takes only letters,
// digits and underscores. Sizes in one suite must differ in their whole parts, as names must be
// unique.
std::string viewName(const ::testing::TestParamInfo<tc::Size>& info) {
    return std::to_string(static_cast<int>(info.param.width)) + "x" +
           std::to_string(static_cast<int>(info.param.height));
}

// Sets up content, driver and globals in the constructor, so that a derived fixture's SetUp()
// finds all of them ready. The content folder is a member declared before the driver and exists by
// the time this body runs.
GameTest::GameTest(tc::Size view) : view_(view) {
    writePictures(contentDir_, kPictures);
    tc::HeadlessDriver::Options o;
    o.view = view;
    o.assetPaths = {contentDir_};
    driver_ = std::make_unique<tc::HeadlessDriver>(o);
    // Each test starts from the values the globals have when the library loads.
    AlertIndexEx = indexScene = RingIndex = 0;
    isAvail = false;
    // offerShown() reads through this pointer whenever it is not null, so a panel of the previous
    // test must not stay behind in it.
    Setting = nullptr;
    // The screens' own tests see links leave at once; the grown-up check's tests switch it on.
    ParentalGate::switchedOn = false;
}

// The application is released first, while the driver still exists. The content folder goes last,
// because members are destroyed after this body.
GameTest::~GameTest() {
    releaseGameApplication();
    driver_.reset();
}

void GameTest::launch() {
    tinycrewEntryHook();
    gameApplication()->initSurfaceAttributes();
    // A failed ASSERT leaves launch() but not the test that called it; that test runs on with the
    // failure recorded.
    ASSERT_TRUE(gameApplication()->applicationDidFinishLaunching());
}

// Takes a point in game time, not a duration as advance() does; a time already reached takes no
// step. The 1e-9 absorbs rounding in the summed steps, so a clock at 0.9999999999 counts as 1 and
// gets no extra step.
void GameTest::runUntil(double seconds) {
    while (director().gameTime() < seconds - 1e-9) director().step();
}

// The member seenLog_ is the loop counter, so the place reached is kept for the next call. With 5
// entries and seenLog_ at 3 it looks at entries 3 and 4 and leaves 5; entries that are not
// playEffect are passed over for good.
std::vector<std::string> GameTest::newEffects() {
    std::vector<std::string> out;
    const auto& log = driver_->audioLog();
    for (; seenLog_ < log.size(); ++seenLog_)
        if (log[seenLog_].op == "playEffect") out.push_back(log[seenLog_].file);
    return out;
}

// Reads from the start and leaves seenLog_ alone, so it can be called between two newEffects()
// without changing what they return.
std::vector<std::string> GameTest::allEffects() const {
    std::vector<std::string> out;
    for (const auto& c : driver_->audioLog())
        if (c.op == "playEffect") out.push_back(c.file);
    return out;
}

void GameTest::tapNode(tc::Node* n) {
    // A position is given in the parent's space, so the parent converts it, and the node must have
    // one. The result goes straight to tap(), without the design conversion that tapDesign()
    // makes.
    driver().tap(n->getParent()->convertToWorldSpace(n->getPosition()));
}

// Walks the tree with a stack, a node before its children and the last child first: for a root
// with children A and B the order is root, B, all below B, then A. If two sprites show the
// picture, that order decides which is returned. A scene must be running.
tc::Node* GameTest::showing(const std::string& picture) {
    std::vector<tc::Node*> todo = {director().getRunningScene()};
    while (!todo.empty()) {
        tc::Node* n = todo.back();
        todo.pop_back();
        auto* s = dynamic_cast<tc::Sprite*>(n);
        // The cast gives null for layers, menus and other nodes without a picture; their children
        // are searched all the same.
        if (s && s->getFileName() == picture) return n;
        for (tc::Node* c : n->getChildren()) todo.push_back(c);
    }
    return nullptr;
}

// Waits before each tap, so the first one comes after `seconds`. The offer is checked before each
// round, and one that appears during the wait still gets that round's tap. Nothing reports which
// limit ended the loop, so callers check offerShown() themselves.
void GameTest::tapUntilOffer(tc::Node* n, double seconds, int atMost) {
    for (int i = 0; i < atMost && !offerShown(); ++i) {
        driver().advance(seconds);
        tapNode(n);
    }
}

int GameTest::loopingSounds() {
    int n = 0;
    // Adds the flag as 0 or 1. It asks for the live effects rather than the log, which also keeps
    // sounds that have since ended.
    for (const auto& [id, effect] : driver().audio().liveEffects()) n += effect.loop;
    return n;
}

bool GameTest::offerShown() {
    // The null check comes first because screens without a panel leave Setting null, as the
    // constructor set it.
    return Setting && Setting->offerShown;
}

// openLevel() calls this before it creates the scene, so the level's creation already finds the
// scale factors and the site index.
void GameTest::prepareLevel() {
    computeScaleFactors(view_.width, view_.height);
    indexScene = 1;
}

tc::Node* GameTest::screen() {
    tc::Scene* scene = director().getRunningScene();
    // Gives null both without a scene and for an empty one; openLevel() passes that on, since
    // dynamic_cast of null is null.
    return scene && !scene->getChildren().empty() ? scene->getChildren().front() : nullptr;
}

std::string GameTest::screenName() {
    tc::Scene* scene = director().getRunningScene();
    if (!scene) return "";
    auto kids = scene->getChildren();
    // An empty scene answers with its own class name, so an empty string means that no scene is
    // running at all.
    return kids.empty() ? scene->className() : kids.front()->className();
}

}  // namespace game::test
