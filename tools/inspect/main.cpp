// tinycrew-inspect: prints what the engine reads from content files, one line per item, so that
// content authors can check their exports and CI can load every file the game ships.
//
//   tinycrew-inspect [--atlas FILE] FILE...
//
// A skeleton (.json) is loaded with the atlas beside it (same name, .atlas) or the one given;
// an atlas (.atlas) prints its pages and regions; a particle list (.plist) its mode and
// parameters. Lines start with the kind of item; names come after the kind, numbers last
// ("animation NAME DURATION", the duration in seconds). A file that cannot be read or loaded
// prints "error FILE: reason" on standard error and makes the exit status 1.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/base/FileUtils.h"
#include "engine/particles/ParticleConfig.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonJson.h"

namespace {

using namespace tc;

const char* const kInherit[] = {"normal", "onlyTranslation", "noRotationOrReflection", "noScale",
                                "noScaleOrReflection"};
const char* const kBlend[] = {"normal", "additive", "multiply", "screen"};

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

bool fail(const std::string& file, const std::string& why) {
    std::fprintf(stderr, "error %s: %s\n", file.c_str(), why.c_str());
    return false;
}

bool readAtlas(const std::string& file, skel::Atlas& atlas) {
    auto text = FileUtils::readFile(file);
    if (!text) return fail(file, "cannot be read");
    std::string error;
    if (!skel::parseAtlas(*text, atlas, error)) return fail(file, error);
    return true;
}

bool inspectAtlas(const std::string& file) {
    skel::Atlas atlas;
    if (!readAtlas(file, atlas)) return false;
    std::printf("atlas %s pages %zu regions %zu\n", file.c_str(), atlas.pages.size(),
                atlas.regions.size());
    for (const skel::AtlasPage& p : atlas.pages) {
        std::printf("page %s size %d %d format %s filter %s %s repeat %s pma %s\n", p.file.c_str(),
                    p.width, p.height, p.format.empty() ? "-" : p.format.c_str(),
                    p.minFilter.c_str(), p.magFilter.c_str(), p.repeat.c_str(),
                    p.premultipliedAlpha ? "true" : "false");
    }
    for (const skel::AtlasRegion& r : atlas.regions) {
        std::printf(
            "region %s page %d xy %d %d size %d %d orig %d %d offset %d %d rotate %d "
            "index %d\n",
            r.name.c_str(), r.page, r.x, r.y, r.width, r.height, r.originalWidth, r.originalHeight,
            r.offsetX, r.offsetY, r.degrees, r.index);
    }
    return true;
}

bool inspectSkeleton(const std::string& file, const std::string& atlasOption) {
    std::string atlasFile = atlasOption;
    if (atlasFile.empty()) atlasFile = file.substr(0, file.size() - 5) + ".atlas";
    auto json = FileUtils::readFile(file);
    if (!json) return fail(file, "cannot be read");
    skel::Atlas atlas;
    if (!readAtlas(atlasFile, atlas)) return fail(file, "its atlas " + atlasFile + " is unusable");
    std::string error;
    skel::SkeletonDataPtr data = skel::loadSkeletonJson(*json, atlas, 1, error);
    if (!data) return fail(file, error);
    std::printf("skeleton %s version %s bones %zu slots %zu skins %zu animations %zu\n",
                file.c_str(), data->version.empty() ? "-" : data->version.c_str(),
                data->bones.size(), data->slots.size(), data->skins.size(),
                data->animations.size());
    for (const skel::BoneData& b : data->bones) {
        const char* parent = b.parent < 0 ? "-" : data->bones[b.parent].name.c_str();
        std::printf("bone %s parent %s x %g y %g rotation %g scale %g %g shear %g %g inherit %s\n",
                    b.name.c_str(), parent, b.x, b.y, b.rotation, b.scaleX, b.scaleY, b.shearX,
                    b.shearY, kInherit[int(b.inherit)]);
    }
    for (const skel::SlotData& s : data->slots) {
        std::printf("slot %s bone %s attachment %s blend %s\n", s.name.c_str(),
                    data->bones[s.bone].name.c_str(),
                    s.attachment.empty() ? "-" : s.attachment.c_str(), kBlend[int(s.blend)]);
    }
    for (const skel::Skin& skin : data->skins) {
        size_t count = 0;
        for (const auto& slot : skin.attachments) count += slot.size();
        std::printf("skin %s attachments %zu\n", skin.name.c_str(), count);
    }
    for (const auto& [type, count] : data->skippedAttachments)
        std::printf("skipped %s %d\n", type.c_str(), count);
    for (const skel::Animation& a : data->animations)
        std::printf("animation %s %.4f\n", a.name.c_str(), a.duration);
    return true;
}

bool inspectParticles(const std::string& file) {
    auto text = FileUtils::readFile(file);
    if (!text) return fail(file, "cannot be read");
    ParticleConfig c = parseParticleConfig(*text);
    if (!c.valid) return fail(file, "not a particle list");
    std::printf("particles %s mode %s\n", file.c_str(),
                c.mode == EmitterMode::Gravity ? "gravity" : "radius");
    auto line = [](const char* key, double v, double var) {
        std::printf("%s %g variance %g\n", key, v, var);
    };
    std::printf("maxParticles %d\n", c.maxParticles);
    std::printf("duration %g\n", c.duration);
    if (std::isinf(c.emissionRate)) {
        std::printf("emissionRate burst\n");
    } else {
        std::printf("emissionRate %g\n", c.emissionRate);
    }
    line("life", c.life, c.lifeVar);
    line("angle", c.angle, c.angleVar);
    line("startSize", c.startSize, c.startSizeVar);
    line("endSize", c.endSize, c.endSizeVar);
    line("startSpin", c.startSpin, c.startSpinVar);
    line("endSpin", c.endSpin, c.endSpinVar);
    std::printf("sourcePositionVariance %g %g\n", c.sourcePositionVar.x, c.sourcePositionVar.y);
    std::printf("startColor %g %g %g %g\n", c.startColor.r, c.startColor.g, c.startColor.b,
                c.startColor.a);
    std::printf("endColor %g %g %g %g\n", c.endColor.r, c.endColor.g, c.endColor.b, c.endColor.a);
    if (c.mode == EmitterMode::Gravity) {
        std::printf("gravity %g %g\n", c.gravity.x, c.gravity.y);
        line("speed", c.speed, c.speedVar);
        line("radialAcceleration", c.radialAccel, c.radialAccelVar);
        line("tangentialAcceleration", c.tangentialAccel, c.tangentialAccelVar);
    } else {
        line("startRadius", c.startRadius, c.startRadiusVar);
        line("endRadius", c.endRadius, c.endRadiusVar);
        line("rotatePerSecond", c.rotatePerSecond, c.rotatePerSecondVar);
    }
    std::printf("blend %d %d %s\n", c.blendSource, c.blendDestination, kBlend[int(c.blendMode())]);
    std::printf("positionType %d\n", int(c.positionType));
    std::printf("texture %s\n", c.textureFileName.empty() ? "-" : c.textureFileName.c_str());
    if (!c.textureImageData.empty()) {
        auto bytes = decodeEmbeddedImage(c.textureImageData);
        if (!bytes) return fail(file, "embedded picture does not decode");
        std::printf("embedded %zu\n", bytes->size());
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string atlas;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--atlas" && i + 1 < argc) {
            atlas = argv[++i];
        } else {
            files.push_back(arg);
        }
    }
    if (files.empty()) {
        std::fprintf(stderr, "usage: tinycrew-inspect [--atlas FILE] FILE...\n");
        return 2;
    }
    bool ok = true;
    for (const std::string& f : files) {
        if (endsWith(f, ".json")) {
            ok = inspectSkeleton(f, atlas) && ok;
        } else if (endsWith(f, ".atlas")) {
            ok = inspectAtlas(f) && ok;
        } else if (endsWith(f, ".plist")) {
            ok = inspectParticles(f) && ok;
        } else {
            ok = fail(f, "not a skeleton (.json), atlas (.atlas) or particle list (.plist)") && ok;
        }
    }
    return ok ? 0 : 1;
}
