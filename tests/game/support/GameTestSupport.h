// The game on the headless driver: a content folder of stand-in pictures with the sizes the
// screens need (headers only; the headless loader reads just the size), the application
// launched through its entry hook, and helpers to read the audio log and touch design points;
// and what the level fixtures share: opening a level as the site selection leaves the game,
// game time since the level opened, the sounds still looping and whether the offer is up.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/TempDir.h"
#include "engine/scene/Director.h"
#include "platform/headless/HeadlessDriver.h"

namespace game::test {

// A stand-in picture: the headless loader reads only a picture's size.
struct Picture {
    const char* name;
    int width, height;
};
// Writes stand-in pictures into a content folder.
void writePictures(const std::string& contentDir, const Picture* pictures, size_t count);
template <size_t N>
void writePictures(const std::string& contentDir, const Picture (&pictures)[N]) {
    writePictures(contentDir, pictures, N);
}
// Copies every file of a folder of test data (skeletons, atlases) into a content folder.
void copyTestData(const char* folder, const std::string& contentDir);

// "1366x768": the test name of a screen-size parameter.
std::string viewName(const ::testing::TestParamInfo<tc::Size>& info);

class GameTest : public ::testing::Test {
protected:
    explicit GameTest(tc::Size view = {1024, 768});
    ~GameTest() override;

    // Runs the entry hook and the launch sequence (as the host would).
    void launch();
    tc::HeadlessDriver& driver() { return *driver_; }
    tc::Director& director() { return driver_->director(); }
    // Steps until `seconds` of game time since the start.
    void runUntil(double seconds);
    void tapDesign(float x, float y) { driver_->tap(driver_->design(x, y)); }
    // Effect files played since the last call (or the start).
    std::vector<std::string> newEffects();
    // Files of every playEffect call so far.
    std::vector<std::string> allEffects() const;
    // className() of the running scene's first child (the screen layer).
    std::string screenName();
    // Taps where a node stands.
    void tapNode(tc::Node* n);
    // The first node of the running scene showing `picture`, visible or not; null when none.
    tc::Node* showing(const std::string& picture);
    // Taps a node every `seconds`, as a child who keeps tapping, until the offer shows (or
    // `atMost` taps).
    void tapUntilOffer(tc::Node* n, double seconds, int atMost);

    // ---- levels ----
    static constexpr double kStep = tc::Director::kStepSeconds;
    // Runs a level's scene with the scale factors of the view and the site index the site
    // selection sets; returns the level (null when the scene holds another screen first) and
    // starts the level's clock.
    template <class Level>
    Level* openLevel() {
        prepareLevel();
        driver().runScene(Level::createScene());
        start_ = now();
        return dynamic_cast<Level*>(screen());
    }
    double now() { return driver().gameTime(); }
    double sinceStart() { return now() - start_; }
    // Sounds still looping.
    int loopingSounds();
    bool offerShown();

    tc::TempDir content_{"tinycrew-game"};
    std::string contentDir_ = content_.path();
    tc::Size view_;
    std::unique_ptr<tc::HeadlessDriver> driver_;
    size_t seenLog_ = 0;
    double start_ = 0;  // game time when the level opened

    // The scale factors of the view and the site index, as the site selection leaves them.
    void prepareLevel();

private:
    tc::Node* screen();
};

}  // namespace game::test
