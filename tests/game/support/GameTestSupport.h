// The game on the headless driver: a content folder of stand-in pictures with the sizes the
// screens need (headers only; the headless loader reads just the size), the application
// launched through its entry hook, and helpers to read the audio log and touch design points.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/TempDir.h"
#include "platform/headless/HeadlessDriver.h"

namespace game::test {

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

    tc::TempDir content_{"tinycrew-game"};
    std::string contentDir_ = content_.path();
    tc::Size view_;
    std::unique_ptr<tc::HeadlessDriver> driver_;
    size_t seenLog_ = 0;
};

}  // namespace game::test
