// Engine test helpers; see EngineTestSupport.h.
#include "support/EngineTestSupport.h"

#include <cmath>
#include <fstream>

namespace tc::test {

void writePngHeader(const std::string& path, int width, int height) {
    unsigned char bytes[33] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                               0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    auto put32 = [&](int at, uint32_t v) {
        bytes[at] = static_cast<unsigned char>(v >> 24);
        bytes[at + 1] = static_cast<unsigned char>(v >> 16);
        bytes[at + 2] = static_cast<unsigned char>(v >> 8);
        bytes[at + 3] = static_cast<unsigned char>(v);
    };
    put32(16, static_cast<uint32_t>(width));
    put32(20, static_cast<uint32_t>(height));
    bytes[24] = 8;  // bit depth
    bytes[25] = 6;  // RGBA
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes), 33);
}

EngineTest::EngineTest(Size view) {
    writePngHeader(contentDir_ + "/a.png", 100, 50);
    writePngHeader(contentDir_ + "/b.png", 64, 64);
    writePngHeader(contentDir_ + "/c.png", 20, 10);
    HeadlessDriver::Options o;
    o.view = view;
    o.assetPaths = {contentDir_};
    driver_ = std::make_unique<HeadlessDriver>(o);
    scene_ = Scene::create();
    driver_->runScene(scene_);
}

EngineTest::~EngineTest() {
    driver_.reset();
}

void EngineTest::runUntil(double seconds) {
    while (director().gameTime() < seconds - 1e-9) director().step();
}

}  // namespace tc::test
