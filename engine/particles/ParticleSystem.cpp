// The particle emitter node; see ParticleSystem.h.
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/Renderer.h"
#include "engine/scene/Director.h"

namespace tc {

namespace {

// Angles and spins are kept in degrees and converted only where sine and cosine need radians.
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// The picture named by the list, beside the list. A name that climbs out of the folder or is
// absolute is reduced to its file name, so content cannot point the loader elsewhere.
TexturePtr namedTexture(const std::string& plistFile, const std::string& name) {
    for (const std::string& c : particlePictureCandidates(plistFile, name)) {
        if (!FileUtils::fullPath(c)) continue;
        // A file that exists but gives no texture does not end the search; the next candidate is
        // tried.
        if (TexturePtr t = Director::get()->textureCache().get(c)) return t;
    }
    return nullptr;
}

// A picture file beside the list wins over the embedded data. Null means the emitter still runs
// but draws nothing.
TexturePtr configTexture(const std::string& plistFile, const ParticleConfig& config) {
    if (TexturePtr t = namedTexture(plistFile, config.textureFileName)) return t;
    if (config.textureImageData.empty()) return nullptr;
    auto bytes = decodeEmbeddedImage(config.textureImageData);
    if (!bytes) {
        logVerbose("particle picture data does not decode: " + plistFile);
        return nullptr;
    }
    // The list's path is part of the cache key, so embedded pictures with the same name in two
    // lists do not collide.
    return Director::get()->textureCache().getFromMemory(plistFile + "#" + config.textureFileName,
                                                         *bytes);
}

Color4F clampColor(Color4F c) {
    return {clamp01(c.r), clamp01(c.g), clamp01(c.b), clamp01(c.a)};
}

}  // namespace

ParticleSystem::ParticleSystem(const ParticleConfig& config, TexturePtr texture)
    : config_(config), texture_(std::move(texture)), rng_(Random::systemRandom32()) {
    enableEngineStep();
    // emit() never fills the pool past maxParticles, so this one reservation is enough. A config
    // built by hand must not have a negative maxParticles, which would turn into a huge size here.
    particles_.reserve(size_t(config_.maxParticles));
}

// A missing file or one that is no particle list does not stop creation: the emitter gets a config
// with `valid` false, and engineStep then does nothing.
ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    ParticleConfig config;
    auto path = FileUtils::fullPath(plistFile);
    auto text = path ? FileUtils::readFile(*path) : std::nullopt;
    if (text) config = parseParticleConfig(*text);
    if (!config.valid) logVerbose("not a particle list: " + plistFile);
    TexturePtr texture = config.valid ? configTexture(plistFile, config) : nullptr;
    return createWithConfig(config, std::move(texture));
}

ParticleSystem* ParticleSystem::createWithConfig(const ParticleConfig& config, TexturePtr texture) {
    return adopt(std::unique_ptr<ParticleSystem>(new ParticleSystem(config, std::move(texture))));
}

// Restarts the emission clock and drops the carried emission time, but leaves living particles
// alone; reset() clears those first.
void ParticleSystem::start() {
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
}

// Ends emission only. engineStep goes on moving the living particles until they die.
void ParticleSystem::stop() {
    active_ = false;
}

void ParticleSystem::reset() {
    particles_.clear();
    start();
}

float ParticleSystem::random11() {
    // 24 random bits to [-1, 1): the same sequence on every platform for a given seed.
    return static_cast<float>(rng_() >> 8) * (2.0f / 16777216.0f) - 1.0f;
}

// Sets the starting velocity and accelerations. Each random11() call moves the generator on, so
// reordering these lines changes what a given seed produces.
void ParticleSystem::initGravity(Particle& p) {
    float a = (config_.angle + config_.angleVar * random11()) * kDegToRad;
    float speed = config_.speed + config_.speedVar * random11();
    p.dir = Vec2(std::cos(a), std::sin(a)) * speed;
    p.radialAccel = config_.radialAccel + config_.radialAccelVar * random11();
    p.tangentialAccel = config_.tangentialAccel + config_.tangentialAccelVar * random11();
    // Spin is drawn clockwise while the angle runs counter-clockwise, hence the minus. This
    // replaces the start spin that addParticle has already set.
    if (config_.rotationIsDir) p.spin = -a / kDegToRad;
}

void ParticleSystem::initRadius(Particle& p) {
    float life = p.timeToLive;
    p.radius = config_.startRadius + config_.startRadiusVar * random11();
    // Drawn even when an end radius of -1 ignores it, so the random values that follow do not
    // shift.
    float endVariance = config_.endRadiusVar * random11();
    float end = config_.endRadius == -1 ? p.radius : config_.endRadius + endVariance;
    // Change per second: from 100 to 0 over 2 seconds is -50. A life of 0 would divide by zero.
    p.deltaRadius = life > 0 ? (end - p.radius) / life : 0;
    p.angle = config_.angle + config_.angleVar * random11();
    p.degreesPerSecond = config_.rotatePerSecond + config_.rotatePerSecondVar * random11();
    // The minus signs put angle 0 to the left of the centre. This overwrites the source position
    // variance that addParticle applied.
    p.pos = {-std::cos(p.angle * kDegToRad) * p.radius, -std::sin(p.angle * kDegToRad) * p.radius};
}

void ParticleSystem::addParticle() {
    Particle p;
    // Variance can push the life below 0, so it is clamped. A particle with life 0 is removed by
    // the advance pass of the same step and is never drawn.
    p.timeToLive = std::max(0.0f, config_.life + config_.lifeVar * random11());
    float life = p.timeToLive;
    auto perSecond = [life](float from, float to) { return life > 0 ? (to - from) / life : 0; };
    p.pos = {config_.sourcePositionVar.x * random11(), config_.sourcePositionVar.y * random11()};
    // Remembers where the emitter was at birth: in world space for Free, in the parent's space for
    // Relative. cacheOrigin must use the same space for each type, since originShift subtracts the
    // two.
    if (config_.positionType == PositionType::Free) p.startPos = convertToWorldSpace({0, 0});
    if (config_.positionType == PositionType::Relative) p.startPos = getPosition();

    const Color4F &c0 = config_.startColor, &v0 = config_.startColorVar;
    const Color4F &c1 = config_.endColor, &v1 = config_.endColorVar;
    // Braces evaluate left to right, so the channels take their random values in a fixed order. As
    // plain function arguments the order would be up to the compiler.
    Color4F start = clampColor({c0.r + v0.r * random11(), c0.g + v0.g * random11(),
                                c0.b + v0.b * random11(), c0.a + v0.a * random11()});
    Color4F end = clampColor({c1.r + v1.r * random11(), c1.g + v1.g * random11(),
                              c1.b + v1.b * random11(), c1.a + v1.a * random11()});
    p.color = start;
    // Taken from the clamped ends, so the fade runs between colours that can be shown over exactly
    // the particle's life.
    p.deltaColor = {perSecond(start.r, end.r), perSecond(start.g, end.g), perSecond(start.b, end.b),
                    perSecond(start.a, end.a)};

    p.size = std::max(0.0f, config_.startSize + config_.startSizeVar * random11());
    // Exactly -1 means the size stays as it started: the change becomes 0 and the end variance is
    // not drawn.
    float endSize = config_.endSize == -1
                        ? p.size
                        : std::max(0.0f, config_.endSize + config_.endSizeVar * random11());
    p.deltaSize = perSecond(p.size, endSize);
    p.spin = config_.startSpin + config_.startSpinVar * random11();
    p.deltaSpin = perSecond(p.spin, config_.endSpin + config_.endSpinVar * random11());

    // Runs after the common setup because it overwrites parts of it: the spin in Gravity mode with
    // rotationIsDir, the position in Radius mode.
    if (config_.mode == EmitterMode::Gravity) {
        initGravity(p);
    } else {
        initRadius(p);
    }
    particles_.push_back(p);
}

void ParticleSystem::emit(float dt) {
    size_t capacity = size_t(config_.maxParticles);
    double rate = config_.emissionRate;
    // An infinite rate is a burst: the pool is filled at once and, while the emitter is active,
    // topped up again in each step.
    if (std::isinf(rate)) {
        while (particles_.size() < capacity) addParticle();
    } else if (rate > 0) {
        // Time is not saved up while the pool is full; otherwise the first free places would be
        // filled by a sudden rush.
        if (particles_.size() < capacity) emitCounter_ += dt;
        // The small epsilon keeps exact multiples (0.02 s at 50 per second) from losing one.
        double due = std::floor(emitCounter_ * rate + 1e-9);
        // At 50 per second a step of 0.05 s is worth 2.5 particles, so 2 are added. The
        // subtraction cannot wrap because the pool never exceeds its capacity.
        size_t count = std::min(capacity - particles_.size(), size_t(std::max(0.0, due)));
        for (size_t i = 0; i < count; ++i) addParticle();
        // Only the time of the particles really added is taken off. In that example 0.01 s is
        // carried into the next step.
        emitCounter_ -= double(count) / rate;
    }
    elapsed_ += dt;
    // Checked after emitting, so the step that crosses the duration still emits. -1 never stops.
    if (config_.duration != -1 && elapsed_ > config_.duration) stop();
}

// Moves one particle by dt and returns false once its life is over; the caller must then drop it,
// as its other fields were not updated.
bool ParticleSystem::advance(Particle& p, float dt) const {
    p.timeToLive -= dt;
    if (p.timeToLive <= 0) return false;
    if (config_.mode == EmitterMode::Gravity) {
        float len = p.pos.length();
        // A particle exactly at the centre has no outward direction; the zero vector avoids a
        // division by zero and leaves gravity alone to act.
        Vec2 n = len > 0 ? p.pos * (1.0f / len) : Vec2();
        // (-n.y, n.x) is the outward direction turned a quarter counter-clockwise, so a positive
        // tangential acceleration pushes that way round.
        Vec2 acc = config_.gravity + n * p.radialAccel + Vec2(-n.y, n.x) * p.tangentialAccel;
        // Velocity changes before position, so the step already uses the new velocity. Swapping
        // the two would alter every path.
        p.dir += acc * dt;
        Vec2 step = p.dir * dt;
        // The flip applies to the movement only; `dir` itself stays unflipped for the next step.
        p.pos += {step.x, step.y * config_.yCoordFlipped};
    } else {
        // In Radius mode angle and radius are the real state and the position is worked out afresh
        // from them, so forces play no part.
        p.angle += p.degreesPerSecond * dt;
        p.radius += p.deltaRadius * dt;
        float a = p.angle * kDegToRad;
        p.pos = {-std::cos(a) * p.radius, -std::sin(a) * p.radius * config_.yCoordFlipped};
    }
    p.color.r += p.deltaColor.r * dt, p.color.g += p.deltaColor.g * dt;
    p.color.b += p.deltaColor.b * dt, p.color.a += p.deltaColor.a * dt;
    // Stops rounding from taking a shrinking particle below zero. Colours get no such clamp here;
    // draw() limits them when it makes bytes.
    p.size = std::max(0.0f, p.size + p.deltaSize * dt);
    p.spin += p.deltaSpin * dt;
    return true;
}

void ParticleSystem::engineStep(float dt) {
    if (!config_.valid) return;
    // Emission comes first, so new particles already age and move by dt in the step that creates
    // them.
    if (active_) emit(dt);
    // Swap-and-pop keeps the pool compact; the order stays deterministic.
    for (size_t i = 0; i < particles_.size();) {
        if (advance(particles_[i], dt)) {
            ++i;
        } else {
            // The last particle takes the dead one's place and `i` stays put, because the moved
            // one has not been advanced yet.
            particles_[i] = particles_.back();
            particles_.pop_back();
        }
    }
    // Must stay the last statement: leaving the parent may end this node's life.
    if (autoRemove_ && isFinished() && getParent()) removeFromParent();
}

// Refreshes origin_ and undo_ from the emitter's present transform. It must run before
// originShift, once per pass over the particles. Grouped leaves the transform at identity, as its
// particles need no shift.
void ParticleSystem::cacheOrigin() const {
    AffineTransform t;
    if (config_.positionType == PositionType::Free) {
        t = nodeToWorldTransform();
        origin_ = {t.tx, t.ty};
    } else if (config_.positionType == PositionType::Relative) {
        t = nodeToParentTransform();
        origin_ = getPosition();
    }
    // Only rotation and scale are to be undone; the movement is already covered by subtracting
    // origin_.
    t.tx = t.ty = 0;
    // A collapsed emitter is not drawn; identity keeps its particles' box finite meanwhile.
    undo_ = t.isInvertible() ? t.inverted() : AffineTransform{};
}

// Offset in the emitter's own space that cancels its moves since the particle's birth. An
// unrotated, unscaled emitter that went from x 10 to x 30 gives -20, so the particle stays where
// it was in the world.
Vec2 ParticleSystem::originShift(const Particle& p) const {
    if (config_.positionType == PositionType::Grouped) return {};
    return undo_.apply(p.startPos - origin_);
}

// Refreshes the cached origin on each call, so loops call cacheOrigin once and originShift per
// particle instead.
Vec2 ParticleSystem::drawnPosition(const Particle& p) const {
    cacheOrigin();
    return p.pos + originShift(p);
}

Rect ParticleSystem::getBoundingBox() const {
    if (particles_.empty()) return nodeToParentTransform().applyToRect(Rect());
    cacheOrigin();
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (size_t i = 0; i < particles_.size(); ++i) {
        const Particle& p = particles_[i];
        Vec2 c = p.pos + originShift(p);
        float h = p.size / 2;
        // The first particle sets the box. Starting from the zeros would stretch it to the
        // emitter's origin even when no particle is near.
        if (i == 0) x0 = c.x - h, x1 = c.x + h, y0 = c.y - h, y1 = c.y + h;
        x0 = std::min(x0, c.x - h), x1 = std::max(x1, c.x + h);
        y0 = std::min(y0, c.y - h), y1 = std::max(y1, c.y + h);
    }
    // The shifted positions are in the emitter's space; this turns the box into the parent's.
    return nodeToParentTransform().applyToRect({x0, y0, x1 - x0, y1 - y0});
}

void ParticleSystem::draw(Canvas& canvas, const AffineTransform& world) {
    if (!texture_ || particles_.empty()) return;
    cacheOrigin();
    Color3B tint = getColor();
    // Colour channels 0..1 times the tint, to a byte (rounded, clamped).
    float nr = tint.r, ng = tint.g, nb = tint.b, na = static_cast<float>(getOpacity());
    auto byte = [](float v) {
        // Clamps before rounding: 127.5 becomes 128, and 300 becomes 255 and cannot wrap round.
        return static_cast<uint8_t>(std::min(255.0f, std::max(0.0f, v)) + 0.5f);
    };
    // The emitter writes its quads straight into one array, in view points: each particle's
    // centre through the transform, its two half-axes through the transform's linear part.
    size_t count = particles_.size();
    vertices_.resize(count * 4);
    growIndices(count);
    // Taken only after the resize, which may move the array.
    Vertex* out = vertices_.data();
    for (const Particle& p : particles_) {
        Vec2 c = world.apply(p.pos + originShift(p));
        float h = p.size / 2;
        float s = 0, co = 1;
        // Unspun particles keep sine 0 and cosine 1 and skip the trigonometry.
        if (p.spin != 0) s = std::sin(p.spin * kDegToRad), co = std::cos(p.spin * kDegToRad);
        // Clockwise by the spin: the local x axis is (cos, -sin), the local y axis (sin, cos).
        Vec2 ax{(world.a * co - world.c * s) * h, (world.b * co - world.d * s) * h};
        Vec2 ay{(world.a * s + world.c * co) * h, (world.b * s + world.d * co) * h};
        Color4B color{byte(p.color.r * nr), byte(p.color.g * ng), byte(p.color.b * nb),
                      byte(p.color.a * na)};
        // Corners go round from lower left: lower right, upper right, upper left. Texture v runs
        // downwards, so the lower corners get 1. growIndices relies on this order.
        out[0] = {{c.x - ax.x - ay.x, c.y - ax.y - ay.y}, {0, 1}, color};
        out[1] = {{c.x + ax.x - ay.x, c.y + ax.y - ay.y}, {1, 1}, color};
        out[2] = {{c.x + ax.x + ay.x, c.y + ax.y + ay.y}, {1, 0}, color};
        out[3] = {{c.x - ax.x + ay.x, c.y - ax.y + ay.y}, {0, 0}, color};
        out += 4;
    }
    // Four vertices and six indices per particle. The index array may be longer than this frame
    // needs, so the count is passed and not the array's size.
    canvas.drawTriangles(texture_.get(), vertices_.data(), int(count * 4), indices_.data(),
                         int(count * 6), config_.blendMode());
}

void ParticleSystem::growIndices(size_t quads) {
    // The same fan per quad every frame: built once, for the most particles seen.
    size_t have = indices_.size() / 6;
    // The array only grows; a frame with fewer particles uses its front part.
    if (have >= quads) return;
    indices_.resize(quads * 6);
    static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
    // Only the missing quads are added, each offset by its first vertex: quad 2 gets 8, 9, 10 and
    // 8, 10, 11.
    for (size_t q = have; q < quads; ++q)
        for (int i = 0; i < 6; ++i) indices_[q * 6 + i] = static_cast<int>(q * 4) + kQuad[i];
}

}  // namespace tc
