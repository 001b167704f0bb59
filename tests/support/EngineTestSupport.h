// Small helpers shared by the engine tests: a headless engine with a content folder of tiny
// pictures, and a canvas that records what would be drawn.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/TempDir.h"
#include "engine/platform/Renderer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Texture.h"
#include "platform/headless/HeadlessDriver.h"

namespace tc::test {

// Writes a file that starts like a PNG of the given size (enough for the headless loader).
void writePngHeader(const std::string& path, int width, int height);

// Records each drawTriangles / drawText call (and whether it came in a rehearsal, which it
// takes when `takesRehearsals` is set).
class RecordingCanvas : public Renderer {
public:
    struct Call {
        std::string texture;  // texture name, "" for a colour fill, "text:<text>" for text
        std::vector<Vertex> vertices;
        BlendMode blend = BlendMode::Normal;
        bool rehearsed = false;
    };
    void beginFrame(Size, Color4B) override { calls.clear(); }
    void endFrame() override {}
    bool beginRehearsal() override { return rehearsing = takesRehearsals; }
    void endRehearsal() override { rehearsing = false; }
    void drawTriangles(const Texture* texture, const Vertex* v, int n, const int*, int,
                       BlendMode blend) override {
        calls.push_back(
            {texture ? texture->name() : "", std::vector<Vertex>(v, v + n), blend, rehearsing});
    }
    void drawText(const TextRun& run, const AffineTransform& world, Color4B color) override {
        Vertex corner{world.apply({0, 0}), {0, 0}, color};
        calls.push_back({"text:" + *run.text, {corner}, BlendMode::Normal, rehearsing});
    }
    bool takesRehearsals = false, rehearsing = false;
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& c : calls) out.push_back(c.texture);
        return out;
    }
    std::vector<Call> calls;
};

// A headless engine (1024 x 768 unless told) with pictures "a.png" (100 x 50), "b.png"
// (64 x 64), "c.png" (20 x 10) and a running empty scene.
class EngineTest : public ::testing::Test {
protected:
    explicit EngineTest(Size view = {1024, 768});
    ~EngineTest() override;

    Director& director() { return driver_->director(); }
    HeadlessDriver& driver() { return *driver_; }
    Scene* scene() { return scene_; }
    // Steps until `seconds` of game time have passed since the start of the test.
    void runUntil(double seconds);

    TempDir content_{"tinycrew-content"};
    std::string contentDir_ = content_.path();
    std::unique_ptr<HeadlessDriver> driver_;
    Scene* scene_ = nullptr;
};

}  // namespace tc::test
