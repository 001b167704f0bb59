// Fuzz target: the particle property-list parser and the embedded picture decoder take any
// bytes without crashing, and an emitter made from whatever parses runs a few steps.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/particles/ParticleConfig.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Layer.h"
#include "platform/headless/HeadlessDriver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static tc::HeadlessDriver* driver = [] {
        auto* d = new tc::HeadlessDriver();
        d->runScene(tc::Scene::create());
        return d;
    }();
    std::string text(reinterpret_cast<const char*>(data), size);
    tc::ParticleConfig config = tc::parseParticleConfig(text);
    if (!config.textureImageData.empty()) (void)tc::decodeEmbeddedImage(config.textureImageData);
    if (!config.valid) return 0;
    tc::ParticleSystem* p = tc::ParticleSystem::createWithConfig(config, nullptr);
    p->seed(1);
    driver->director().getRunningScene()->addChild(p);
    driver->step(8);
    (void)p->getBoundingBox();
    p->removeFromParent();
    driver->step(1);
    return 0;
}
