// A particle emitter on screen (sparkles, dust, pouring). Made from a particle property list;
// the emitter sits at the node's position and emits while active. It simulates in engineStep,
// so pausing the director freezes it, and it simulates whether or not anything draws it.
//
// Emission: `emissionRate` particles per second up to the pool size; a life of 0 fills the
// pool at once. With a finite duration emission stops after that many seconds; the live
// particles then finish their lives. stop() does the same at once.
//
// Randomness comes from the emitter's own generator, seeded from the system random source
// when the emitter is made (reproducible under a global seed) or by seed().
//
// A file that cannot be read or is not a particle list gives an emitter that emits nothing.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/particles/ParticleConfig.h"
#include "engine/scene/Node.h"
#include "engine/scene/Texture.h"

namespace tc {

struct Particle {
    Vec2 pos;       // relative to the emitter origin at the time of emission
    Vec2 startPos;  // that origin (world for Free, the parent's space for Relative)
    Color4F color, deltaColor;
    float size = 0, deltaSize = 0;
    float spin = 0, deltaSpin = 0;  // degrees, drawn clockwise
    float timeToLive = 0;
    // Gravity mode.
    Vec2 dir;
    float radialAccel = 0, tangentialAccel = 0;
    // Radius mode.
    float angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0;
};

class ParticleSystem : public Node {
public:
    // A content file name as the game names it. The picture is the file named in the list
    // (looked up beside the list) or, failing that, the picture embedded in it.
    static ParticleSystem* create(const std::string& plistFile);
    static ParticleSystem* createWithConfig(const ParticleConfig& config, TexturePtr texture);

    // Starts emitting from the beginning of the duration; live particles stay.
    void start();
    // No new particles; the live ones finish.
    void stop();
    // Removes every live particle and starts emitting again.
    void reset();
    bool isActive() const { return active_; }
    // Stopped (or past its duration) with no particle left.
    bool isFinished() const { return !active_ && particles_.empty(); }
    // Removes the node from its parent once finished.
    void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }

    void setPositionType(PositionType t) { config_.positionType = t; }
    PositionType getPositionType() const { return config_.positionType; }
    void setDuration(float seconds) { config_.duration = seconds; }
    // Seconds of emission so far.
    double getElapsed() const { return elapsed_; }
    void seed(uint32_t value) { rng_.seed(value); }

    bool isLoaded() const { return config_.valid; }
    const ParticleConfig& getConfig() const { return config_; }
    const TexturePtr& getTexture() const { return texture_; }
    int getParticleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Where a particle is drawn, in the node's own coordinates (position type applied).
    Vec2 drawnPosition(const Particle& p) const;

    // The box of the live particles' squares in the parent's coordinates; a zero-size box at
    // the node's position when there are none.
    Rect getBoundingBox() const override;
    void engineStep(float dt) override;
    void draw(Canvas& canvas, const AffineTransform& world) override;
    std::string className() const override { return "ParticleSystem"; }

protected:
    ParticleSystem(const ParticleConfig& config, TexturePtr texture);

private:
    float random11();
    void emit(float dt);
    void addParticle();
    void initGravity(Particle& p);
    void initRadius(Particle& p);
    bool advance(Particle& p, float dt) const;
    // The offset that position types add to every particle, for the current transform.
    Vec2 originShift(const Particle& p) const;
    void cacheOrigin() const;

    ParticleConfig config_;
    TexturePtr texture_;
    std::mt19937 rng_;
    std::vector<Particle> particles_;
    bool active_ = true;
    bool autoRemove_ = false;
    double elapsed_ = 0;
    double emitCounter_ = 0;
    // Inverse of the linear part of the transform that position types undo, and the current
    // origin (refreshed by cacheOrigin before drawing or measuring).
    mutable AffineTransform undo_;
    mutable Vec2 origin_;
    void growIndices(size_t quads);
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace tc
