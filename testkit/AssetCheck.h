// --check-assets: loads every file the content manifest names the way the game would load it
// (pictures decoded, sounds and music opened by the mixer, fonts opened through the alias
// table, particle lists and skeletons with their atlases and animation names parsed) and
// prints one line per missing or broken file.
//
// Manifest lines: `<kind> <name>`, kind one of picture, sound, music, font, particles, or
// `skeleton <json>\t<atlas>\t<animation>[\t<animation>...]`; `#` starts a comment.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/platform/ContentProbe.h"

namespace tc::app {

struct ManifestEntry {
    int line = 0;
    std::string kind;
    std::vector<std::string> names;  // one name, or a skeleton's json, atlas and animations
};

// The entries of a manifest; a line that cannot be read comes back with kind "" and the line
// text as its name, and is reported as a problem.
std::vector<ManifestEntry> parseManifest(const std::string& text);

// Checks everything the manifest names, loading each file through the probe; writes one line
// per problem to `out` and returns how many problems there were.
int checkAssets(const std::string& manifestPath, ContentProbe& probe, std::ostream& out);

// The checks of the animated kinds (AssetCheckAnimations.cpp): nothing when the entry is good.
std::optional<std::string> checkSkeleton(const ManifestEntry& entry, ContentProbe& probe);
std::optional<std::string> checkParticles(const std::string& file, ContentProbe& probe);

}  // namespace tc::app
