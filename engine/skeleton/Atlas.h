// The text atlas that goes with a skeleton: the page pictures and, for each named region, where
// it sits on its page and how it was packed (rotated, whitespace stripped). Both the older
// (`xy`/`size`/`orig`/`offset`, `rotate: true`) and the newer (`bounds`/`offsets`, `rotate: 90`)
// spellings are read. Parsing never touches pictures: the skeleton node resolves page textures.
#pragma once

#include <string>
#include <vector>

namespace tc::skel {

struct AtlasPage {
    std::string file;  // picture file name, relative to the atlas folder
    int width = 0;     // 0 when the page has no size line (then the picture's size is used)
    int height = 0;
    std::string format;
    std::string minFilter = "Nearest";
    std::string magFilter = "Nearest";
    std::string repeat = "none";
    bool premultipliedAlpha = false;
};

struct AtlasRegion {
    std::string name;
    int page = 0;      // index into Atlas::pages
    int x = 0, y = 0;  // top-left corner on the page, in page pixels
    int width = 0;     // packed size, in image orientation
    int height = 0;
    int offsetX = 0;        // pixels stripped at the left
    int offsetY = 0;        // pixels stripped at the bottom
    int originalWidth = 0;  // size before stripping
    int originalHeight = 0;
    int degrees = 0;  // 90 = stored a quarter turn counter-clockwise
    int index = -1;   // frame of a sequence; -1 when none
    bool rotated() const { return degrees == 90; }
};

struct Atlas {
    std::vector<AtlasPage> pages;
    std::vector<AtlasRegion> regions;

    // The region with that name (the lowest index when a sequence repeats it); null when none.
    const AtlasRegion* findRegion(const std::string& name) const;
};

// Parses atlas text. Unknown keys are ignored; a line that cannot be read (a region before any
// page, a number that is not one) makes the whole atlas invalid: false, with `error` set and
// `out` emptied.
[[nodiscard]] bool parseAtlas(const std::string& text, Atlas& out, std::string& error);

// The picture file of a page: beside the atlas. A page name that is absolute or climbs with
// ".." is reduced to its bare file name, so no atlas reaches outside the content.
std::string atlasPagePicture(const std::string& atlasFile, const std::string& pageFile);

}  // namespace tc::skel
