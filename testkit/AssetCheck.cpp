// Content checks for pictures, sounds, music and fonts; see AssetCheck.h.
#include "testkit/AssetCheck.h"

#include <sstream>

#include "engine/base/FileUtils.h"
#include "engine/scene/Label.h"
#include "testkit/SoundCheck.h"

namespace tc::app {

namespace {
// Also drops the carriage return of a CRLF line. Text made only of blanks gives an empty string.
std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return {};
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// Content names are plain names found through the content folders; one that is absolute or
// climbs with ".." is never opened.
bool insideContent(const ManifestEntry& e) {
    // A skeleton's names after the first two are animations, not files, so they are not tested.
    // Reading the first character relies on parseManifest never storing an empty name.
    size_t files = e.kind == "skeleton" ? 2 : 1;
    for (size_t i = 0; i < files && i < e.names.size(); ++i)
        if (e.names[i][0] == '/' || e.names[i].find("..") != std::string::npos) return false;
    return true;
}

// Expects an entry of a known kind that insideContent has passed, and stops at the first fault it
// finds.
std::optional<std::string> checkOne(const ManifestEntry& e, ContentProbe& probe) {
    const std::string& name = e.names.front();
    if (e.kind == "font") {
        // The manifest holds the font name the game asks for, so the aliases must be registered
        // before this runs.
        std::string file = Label::resolveFont(name);
        if (!FileUtils::fullPath(file)) return "missing font " + name + " (file " + file + ")";
        if (probe.font(file)) return "broken font " + name + " (file " + file + ")";
        return std::nullopt;
    }
    // These two kinds look up several files and word their own messages, so they branch off before
    // the single lookup below.
    if (e.kind == "skeleton") return checkSkeleton(e, probe);
    if (e.kind == "particles") return checkParticles(name, probe);
    auto path = FileUtils::fullPath(name);
    if (!path) return "missing " + e.kind + " " + name;
    if (e.kind == "picture") {
        if (auto why = probe.picture(*path)) return "broken picture " + name + ": " + *why;
    } else if (e.kind == "sound" || e.kind == "music") {
        // Without a mixer the entry counts as a problem, so sounds nobody could open do not pass.
        if (!probe.canCheckSounds())
            return "cannot check " + e.kind + " " + name + ": no audio mixer";
        FileUtils::ReadProblem problem;
        auto bytes = FileUtils::readFile(*path, FileUtils::kDefaultReadCap, &problem);
        if (!bytes) return "broken " + e.kind + " " + name + ": " + FileUtils::describe(problem);
        // Bytes that do not start as an MP3 yield nothing here, so the mixer's verdict below still
        // decides on them.
        if (auto why = mp3Problem(*bytes)) return "broken " + e.kind + " " + name + ": " + *why;
        auto why = e.kind == "sound" ? probe.sound(*path) : probe.music(*path);
        if (why) return "broken " + e.kind + " " + name + ": " + *why;
    }
    return std::nullopt;
}
}  // namespace

std::vector<ManifestEntry> parseManifest(const std::string& text) {
    static const char* kKinds[] = {"picture", "sound", "music", "font", "particles", "skeleton"};
    std::vector<ManifestEntry> out;
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        // Counted before blank and comment lines are skipped, so reported numbers match the file.
        ++number;
        std::string line = trim(raw);
        if (line.empty() || line[0] == '#') continue;
        ManifestEntry e;
        e.line = number;
        // Only the first blank separates, so names may hold spaces: "sound big horn.mp3" gives
        // kind "sound" and name "big horn.mp3".
        size_t gap = line.find_first_of(" \t");
        std::string kind = line.substr(0, gap);
        std::string rest = gap == std::string::npos ? "" : trim(line.substr(gap + 1));
        bool known = false;
        for (const char* k : kKinds) known = known || kind == k;
        if (!known || rest.empty()) {
            e.names = {line};
            out.push_back(e);
            continue;
        }
        e.kind = kind;
        if (kind == "skeleton") {
            std::istringstream parts(rest);
            std::string part;
            // Splits at tabs alone, keeping spaces inside names; doubled tabs leave empty parts,
            // which are dropped.
            while (std::getline(parts, part, '\t'))
                if (!trim(part).empty()) e.names.push_back(trim(part));
            if (e.names.size() < 2) {
                // checkSkeleton reads the first two names unchecked, so an entry lacking an atlas
                // must become an unreadable one.
                e.kind.clear();
                e.names = {line};
            }
        } else {
            e.names = {rest};
        }
        out.push_back(e);
    }
    return out;
}

// An unreadable manifest counts as one problem, while an empty one gives 0.
int checkAssets(const std::string& manifestPath, ContentProbe& probe, std::ostream& out) {
    auto text = FileUtils::readFile(manifestPath);
    if (!text) {
        out << "missing manifest " << manifestPath << "\n";
        return 1;
    }
    int problems = 0;
    for (const ManifestEntry& e : parseManifest(*text)) {
        std::optional<std::string> problem;
        // Must come first: an unreadable entry holds its whole line as its name, which is not a
        // path to judge.
        if (e.kind.empty())
            problem =
                "manifest line " + std::to_string(e.line) + " cannot be read: " + e.names.front();
        else if (!insideContent(e))
            problem = "manifest line " + std::to_string(e.line) +
                      " names a file outside the content folder: " + e.names.front();
        else
            problem = checkOne(e, probe);
        if (!problem) continue;
        out << *problem << "\n";
        ++problems;
    }
    return problems;
}

}  // namespace tc::app
