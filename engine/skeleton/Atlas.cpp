// Text atlas parsing; see Atlas.h.
#include "engine/skeleton/Atlas.h"

#include <cerrno>
#include <cstdlib>

#include "engine/base/FileUtils.h"

namespace tc::skel {

namespace {

// Turns atlas text into pages and regions, one line at a time. parseAtlas cuts the text and hands
// each trimmed line to Parser::line, which sorts it by whether it has a colon and by two pieces of
// state, the open region and expectPage. Key lines fill the open region or, without one, the
// latest page; bare lines start a page or a region. The first failure stops the reading and
// empties the result. The lookup by name and the building of a picture path work apart from the
// parser.
std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

// The result holds at least one value, even for an empty string, which is why the key handlers can
// read v[0] without a check. Empty fields are kept: "2, ,4" gives "2", "" and "4".
std::vector<std::string> splitValues(const std::string& s) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        size_t comma = s.find(',', start);
        out.push_back(trim(s.substr(start, comma == std::string::npos ? comma : comma - start)));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

bool toInt(const std::string& s, int& out) {
    // strtol would stop at once on an empty string with end on the terminator, and it would pass
    // as 0.
    if (s.empty()) return false;
    // strtol sets errno on overflow but does not clear it on success, so an old error would
    // otherwise reject a good number.
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(s.c_str(), &end, 10);
    // A stop before the terminator means trailing text, so "12px" fails. The range check comes
    // before the cast, so the value fits an int.
    if (*end != '\0' || errno != 0 || v < -1000000 || v > 1000000) return false;
    out = static_cast<int>(v);
    return true;
}

// Reads exactly `n` integers; false when the line holds fewer or anything that is not one.
bool ints(const std::vector<std::string>& values, size_t n, int* out) {
    // Surplus values are ignored. A failure part way leaves out partly written, so callers read
    // into a local array and copy only after success.
    if (values.size() < n) return false;
    for (size_t i = 0; i < n; ++i)
        if (!toInt(values[i], out[i])) return false;
    return true;
}

// State carried from line to line. region points into atlas.regions while its keys are read and is
// null otherwise; hasOrig belongs to that region and is cleared when it closes.
struct Parser {
    Atlas& atlas;
    std::string& error;
    int lineNumber = 0;
    AtlasRegion* region = nullptr;
    bool hasOrig = false;

    bool fail(const std::string& what) {
        error = "line " + std::to_string(lineNumber) + ": " + what;
        return false;
    }

    bool pageKey(const std::string& key, const std::vector<std::string>& v) {
        AtlasPage& page = atlas.pages.back();
        if (key == "size") {
            int wh[2];
            if (!ints(v, 2, wh) || wh[0] < 0 || wh[1] < 0) return fail("bad page size");
            page.width = wh[0];
            page.height = wh[1];
        } else if (key == "format") {
            page.format = v[0];
        } else if (key == "filter") {
            page.minFilter = v[0];
            // A single filter name serves for both directions.
            page.magFilter = v.size() > 1 ? v[1] : v[0];
        } else if (key == "repeat") {
            page.repeat = v[0];
        } else if (key == "pma") {
            page.premultipliedAlpha = v[0] == "true";
        }
        return true;
    }

    bool regionKey(const std::string& key, const std::vector<std::string>& v) {
        AtlasRegion& r = *region;
        int n[4];
        if (key == "rotate") {
            if (v[0] == "true") {
                r.degrees = 90;
            } else if (v[0] == "false") {
                r.degrees = 0;
            } else if (!toInt(v[0], r.degrees)) {
                return fail("bad rotate value");
            }
        } else if (key == "xy") {
            if (!ints(v, 2, n)) return fail("bad xy");
            r.x = n[0], r.y = n[1];
        } else if (key == "size") {
            if (!ints(v, 2, n) || n[0] < 0 || n[1] < 0) return fail("bad size");
            r.width = n[0], r.height = n[1];
        } else if (key == "bounds") {
            if (!ints(v, 4, n) || n[2] < 0 || n[3] < 0) return fail("bad bounds");
            r.x = n[0], r.y = n[1], r.width = n[2], r.height = n[3];
        } else if (key == "orig") {
            if (!ints(v, 2, n) || n[0] < 0 || n[1] < 0) return fail("bad orig");
            r.originalWidth = n[0], r.originalHeight = n[1];
            // Remembered in a flag, not judged by the size, so an explicit original size of 0 is
            // not overwritten in finishRegion.
            hasOrig = true;
        } else if (key == "offset") {
            if (!ints(v, 2, n)) return fail("bad offset");
            r.offsetX = n[0], r.offsetY = n[1];
        } else if (key == "offsets") {
            if (!ints(v, 4, n) || n[2] < 0 || n[3] < 0) return fail("bad offsets");
            r.offsetX = n[0], r.offsetY = n[1], r.originalWidth = n[2], r.originalHeight = n[3];
            hasOrig = true;
        } else if (key == "index") {
            if (!toInt(v[0], r.index)) return fail("bad index");
        }
        return true;
    }

    // Closes the open region, and does nothing harmful when none is open. Without a line giving
    // the original size, the picture counts as unstripped: a 30 x 20 region gets an original size
    // of 30 x 20. This has to wait until the close because the size line may come after any other
    // key.
    void finishRegion() {
        if (region && !hasOrig) {
            region->originalWidth = region->width;
            region->originalHeight = region->height;
        }
        region = nullptr;
        hasOrig = false;
    }

    bool line(const std::string& raw, bool& expectPage) {
        std::string text = trim(raw);
        if (text.empty()) {
            finishRegion();
            // After a blank line the next bare line names a page, not a region.
            expectPage = true;
            return true;
        }
        size_t colon = text.find(':');
        if (colon != std::string::npos) {
            std::string key = trim(text.substr(0, colon));
            std::vector<std::string> values = splitValues(text.substr(colon + 1));
            // The open region comes first because page and region share key names such as "size",
            // with different meanings.
            if (region) return regionKey(key, values);
            if (!atlas.pages.empty()) return pageKey(key, values);
            return true;  // a header before the first page
        }
        // Regions may follow each other without a blank line, so a bare line must close the one
        // before it ahead of region being pointed elsewhere.
        finishRegion();
        if (expectPage) {
            atlas.pages.push_back({});
            atlas.pages.back().file = text;
            expectPage = false;
            return true;
        }
        if (atlas.pages.empty()) return fail("region before any page");
        atlas.regions.push_back({});
        region = &atlas.regions.back();
        region->name = text;
        region->page = static_cast<int>(atlas.pages.size()) - 1;
        return true;
    }
};

}  // namespace

const AtlasRegion* Atlas::findRegion(const std::string& name) const {
    const AtlasRegion* best = nullptr;
    for (const AtlasRegion& r : regions) {
        if (r.name != name) continue;
        // The strict comparison keeps the earliest of equal indices. A region without an index has
        // -1 and so wins over frames 0, 1 and so on.
        if (!best || r.index < best->index) best = &r;
    }
    return best;
}

bool parseAtlas(const std::string& text, Atlas& out, std::string& error) {
    out = Atlas();
    error.clear();
    // Regions are pointed at while they are read; reserve so that the pointer stays valid.
    size_t lines = 1;
    // A line adds at most one region, so the number of newlines plus one is enough room for them
    // all.
    for (char c : text) lines += c == '\n';
    out.regions.reserve(lines);
    Parser parser{out, error};
    bool expectPage = true;
    size_t start = 0;
    // The <= lets the piece after the last newline through, even when empty. An empty text is thus
    // one blank line and gives an empty atlas with success.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        ++parser.lineNumber;
        if (!parser.line(text.substr(start, end - start), expectPage)) {
            out = Atlas();
            return false;
        }
        start = end + 1;
    }
    // A text that does not end in a newline can leave its last region open, without its original
    // size filled in.
    parser.finishRegion();
    return true;
}

std::string atlasPagePicture(const std::string& atlasFile, const std::string& pageFile) {
    std::string name = pageFile;
    // "../b/c.png" becomes "c.png", while "sub/a.png" keeps its folder. With no slash, npos + 1
    // wraps to 0 and the whole name stays.
    if (name.empty() || name[0] == '/' || name.find("..") != std::string::npos)
        name = name.substr(name.find_last_of('/') + 1);
    // A name such as "x/.." is still ".." after the cut above.
    if (name == "..") name.clear();
    std::string folder = FileUtils::directoryOf(atlasFile);
    return folder.empty() ? name : folder + "/" + name;
}

}  // namespace tc::skel
