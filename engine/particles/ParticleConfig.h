// The settings of a particle emitter as read from a particle property list (an XML plist whose
// root dictionary holds the emitter keys), and the decoding of the picture such a file may
// carry inside itself (base64 text of gzip'd or zlib'd image bytes).
//
// Units: points (y up), degrees counter-clockwise, seconds, colours 0..1.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/platform/Renderer.h"

namespace tc {

enum class EmitterMode { Gravity = 0, Radius = 1 };
// Free: particles stay where they were emitted in the world. Relative: they follow the
// emitter's parent but not the emitter's own moves. Grouped: they move with the emitter.
enum class PositionType { Free = 0, Relative = 1, Grouped = 2 };

struct ParticleConfig {
    static constexpr int kMaxParticlesCap = 20000;

    bool valid = false;  // false for a file that is not a particle list; it emits nothing
    EmitterMode mode = EmitterMode::Gravity;
    int maxParticles = 0;
    float duration = -1;     // seconds of emission; -1 = endless
    float emissionRate = 0;  // particles per second (maxParticles / life unless the file says)
    float life = 0, lifeVar = 0;
    float angle = 0, angleVar = 0;
    Vec2 sourcePosition, sourcePositionVar;
    float startSize = 0, startSizeVar = 0, endSize = 0, endSizeVar = 0;  // end -1: keep start
    float startSpin = 0, startSpinVar = 0, endSpin = 0, endSpinVar = 0;
    Color4F startColor{0, 0, 0, 0}, startColorVar{0, 0, 0, 0};
    Color4F endColor{0, 0, 0, 0}, endColorVar{0, 0, 0, 0};
    int blendSource = 770, blendDestination = 771;  // GL blend factors
    PositionType positionType = PositionType::Free;
    float yCoordFlipped = 1;

    // Gravity mode.
    Vec2 gravity;
    float speed = 0, speedVar = 0;
    float radialAccel = 0, radialAccelVar = 0;
    float tangentialAccel = 0, tangentialAccelVar = 0;
    bool rotationIsDir = false;

    // Radius mode.
    float startRadius = 0, startRadiusVar = 0;
    float endRadius = 0, endRadiusVar = 0;  // end -1: keep the start radius
    float rotatePerSecond = 0, rotatePerSecondVar = 0;

    std::string textureFileName;
    std::string textureImageData;  // base64 text as written in the file

    // Every value the parser had to change before the emitter could run it ("maxParticles 1e+09
    // clamped to 20000", "duration \"nan\" is not a number: -1 used"); empty for a clean file.
    std::vector<std::string> adjusted;

    // The drawing blend for the GL factor pair.
    BlendMode blendMode() const;
};

// Parses property-list text. Anything that is not a particle list (not XML, no root
// dictionary, no maxParticles or emitterType key) gives a config with valid = false. Values
// are clamped to what the emitter can run (at most kMaxParticlesCap particles, no negative
// life, no magnitude past 1e7), and a value that is not a number counts as missing; each such
// change is listed in `adjusted`.
ParticleConfig parseParticleConfig(const std::string& text);

// Decodes embedded picture data: base64 (whitespace ignored), then gzip or zlib inflation when
// the bytes are compressed. Nothing for data that does not decode or inflates past 32 MiB.
std::optional<std::string> decodeEmbeddedImage(const std::string& base64Text);

// The files tried, in order, for the picture a particle list at `plistFile` names: the name
// beside the list, then its bare file name beside the list. A name that is absolute or climbs
// with ".." is only tried by its bare file name, so no list reaches outside the content.
std::vector<std::string> particlePictureCandidates(const std::string& plistFile,
                                                   const std::string& name);

}  // namespace tc
