// Content checks for skeletons (JSON, atlas, atlas pages, animation names) and particle lists
// (the list itself and its picture); see AssetCheck.h.
#include "testkit/AssetCheck.h"

#include "engine/base/FileUtils.h"
#include "engine/particles/ParticleConfig.h"
#include "engine/skeleton/SkeletonJson.h"

namespace tc::app {

// The atlas is judged first (it parses, it has pages, every page picture loads), so a fault in
// it is reported against the atlas and not against the skeleton that uses it.
std::optional<std::string> checkSkeleton(const ManifestEntry& e, ContentProbe& probe) {
    const std::string& jsonName = e.names[0];
    const std::string& atlasName = e.names[1];
    auto jsonPath = FileUtils::fullPath(jsonName);
    if (!jsonPath) return "missing skeleton " + jsonName;
    auto atlasPath = FileUtils::fullPath(atlasName);
    if (!atlasPath) return "missing atlas " + atlasName + " (skeleton " + jsonName + ")";
    auto atlasText = FileUtils::readFile(*atlasPath);
    skel::Atlas atlas;
    std::string error;
    if (!atlasText) return "broken atlas " + atlasName + ": cannot be read";
    if (!skel::parseAtlas(*atlasText, atlas, error))
        return "broken atlas " + atlasName + ": " + error;
    if (atlas.pages.empty()) return "broken atlas " + atlasName + ": no pages";
    for (const skel::AtlasPage& page : atlas.pages) {
        // The game's own rule for page names, found through the content folders as it does.
        std::string picture = skel::atlasPagePicture(atlasName, page.file);
        auto pagePath = FileUtils::fullPath(picture);
        if (!pagePath) return "missing atlas page " + picture + " (atlas " + atlasName + ")";
        if (auto why = probe.picture(*pagePath))
            return "broken atlas page " + picture + " (atlas " + atlasName + "): " + *why;
    }
    auto jsonText = FileUtils::readFile(*jsonPath);
    skel::SkeletonDataPtr data =
        jsonText ? skel::loadSkeletonJson(*jsonText, atlas, 1, error) : nullptr;
    if (!data && error.find("atlas region") != std::string::npos)
        return "broken atlas " + atlasName + ": " + error + " (skeleton " + jsonName + ")";
    if (!data) return "broken skeleton " + jsonName + ": " + error;
    std::string missing;
    for (size_t i = 2; i < e.names.size(); ++i)
        if (!data->findAnimation(e.names[i])) missing += (missing.empty() ? "" : ", ") + e.names[i];
    if (!missing.empty()) return "skeleton " + jsonName + " has no animation " + missing;
    return std::nullopt;
}

// The list as the emitter reads it (values it had to change are faults in the file), then its
// picture found by the emitter's own name rule: the named file first, the embedded one next.
std::optional<std::string> checkParticles(const std::string& file, ContentProbe& probe) {
    auto path = FileUtils::fullPath(file);
    if (!path) return "missing particles " + file;
    auto text = FileUtils::readFile(*path);
    ParticleConfig config = text ? parseParticleConfig(*text) : ParticleConfig();
    if (!config.valid) return "broken particles " + file + ": not a particle list";
    if (!config.adjusted.empty()) {
        std::string all;
        for (const std::string& a : config.adjusted) all += (all.empty() ? "" : "; ") + a;
        return "broken particles " + file + ": " + all;
    }
    for (const std::string& name : particlePictureCandidates(file, config.textureFileName)) {
        auto picture = FileUtils::fullPath(name);
        if (!picture) continue;
        if (auto why = probe.picture(*picture))
            return "broken particle picture " + name + " (" + file + "): " + *why;
        return std::nullopt;
    }
    if (!config.textureImageData.empty()) {
        auto bytes = decodeEmbeddedImage(config.textureImageData);
        if (!bytes) return "broken picture embedded in particles " + file + ": does not decode";
        if (auto why = probe.pictureBytes(*bytes))
            return "broken picture embedded in particles " + file + ": " + *why;
        return std::nullopt;
    }
    return "particles " + file + " name no picture (" +
           (config.textureFileName.empty() ? std::string("none") : config.textureFileName) +
           " is missing)";
}

}  // namespace tc::app
