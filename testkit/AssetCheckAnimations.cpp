// Content checks for skeletons (JSON, atlas, atlas pages, animation names) and particle lists
// (the list itself and its picture); see AssetCheck.h.
#include "testkit/AssetCheck.h"

#include "engine/base/FileUtils.h"
#include "engine/particles/ParticleConfig.h"
#include "engine/skeleton/SkeletonJson.h"

namespace tc::app {

namespace {
// A file beside another: atlas pages and particle pictures are named relative to their file.
std::optional<std::string> besides(const std::string& ownerPath, const std::string& name) {
    std::string dir = FileUtils::directoryOf(ownerPath);
    std::string near = dir.empty() ? name : dir + "/" + name;
    if (FileUtils::exists(near)) return near;
    return FileUtils::fullPath(name);
}
}  // namespace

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
    if (!atlasText || !skel::parseAtlas(*atlasText, atlas, error))
        return "broken atlas " + atlasName + ": " + error;
    for (const skel::AtlasPage& page : atlas.pages) {
        auto pagePath = besides(*atlasPath, page.file);
        if (!pagePath) return "missing atlas page " + page.file + " (atlas " + atlasName + ")";
        if (probe.picture(*pagePath))
            return "broken atlas page " + page.file + " (atlas " + atlasName + ")";
    }
    auto jsonText = FileUtils::readFile(*jsonPath);
    skel::SkeletonDataPtr data =
        jsonText ? skel::loadSkeletonJson(*jsonText, atlas, 1, error) : nullptr;
    if (!data) return "broken skeleton " + jsonName + ": " + error;
    std::string missing;
    for (size_t i = 2; i < e.names.size(); ++i)
        if (!data->findAnimation(e.names[i])) missing += (missing.empty() ? "" : ", ") + e.names[i];
    if (!missing.empty()) return "skeleton " + jsonName + " has no animation " + missing;
    return std::nullopt;
}

std::optional<std::string> checkParticles(const std::string& file, ContentProbe& probe) {
    auto path = FileUtils::fullPath(file);
    if (!path) return "missing particles " + file;
    auto text = FileUtils::readFile(*path);
    ParticleConfig config = text ? parseParticleConfig(*text) : ParticleConfig();
    if (!config.valid) return "broken particles " + file + ": not a particle list";
    if (!config.textureFileName.empty()) {
        if (auto picture = besides(*path, config.textureFileName)) {
            if (!probe.picture(*picture)) return std::nullopt;
            return "broken particle picture " + config.textureFileName + " (" + file + ")";
        }
    }
    if (!config.textureImageData.empty()) {
        auto bytes = decodeEmbeddedImage(config.textureImageData);
        if (bytes && !probe.pictureBytes(*bytes)) return std::nullopt;
        return "broken picture embedded in particles " + file;
    }
    return "particles " + file + " name no picture (" +
           (config.textureFileName.empty() ? std::string("none") : config.textureFileName) +
           " is missing)";
}

}  // namespace tc::app
