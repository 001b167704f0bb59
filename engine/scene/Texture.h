// Pictures shared by every sprite that shows them. The cache hands out one Texture per file
// name; a texture lives while some node holds it and is released with its last user, so
// changing scenes does not grow memory. Across a change of scene the cache itself holds the
// pictures in use until the change after it: the kit, the panel and the popups that a level
// and the next level share are kept through the selection screen between them rather than
// decoded again (at most three scenes' pictures are alive at once).
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/platform/TextureLoader.h"

namespace tc {

class Texture {
public:
    Texture(std::string name, Size size, std::unique_ptr<TextureData> data)
        : name_(std::move(name)), size_(size), data_(std::move(data)) {}
    const std::string& name() const { return name_; }
    Size size() const { return size_; }
    // The backend's payload (decoded pixels, GPU texture); null for headless textures.
    TextureData* data() const { return data_.get(); }
    void setData(std::unique_ptr<TextureData> data) { data_ = std::move(data); }

private:
    std::string name_;
    Size size_;
    std::unique_ptr<TextureData> data_;
};

using TexturePtr = std::shared_ptr<Texture>;

class TextureCache {
public:
    explicit TextureCache(TextureLoader* loader) : loader_(loader) {}
    // The texture for a content file name; null when the file is missing or unreadable (logged
    // once with verbose logging).
    TexturePtr get(const std::string& name);
    // A texture from encoded bytes (a picture embedded in another file), cached under `key`.
    TexturePtr getFromMemory(const std::string& key, const std::string& bytes);
    // The director calls this when a scene replaces another, both still alive: what they use is
    // kept until the next change; what only the previous change kept is let go.
    void sceneChanged();
    // How many textures are alive now (those kept across a scene change included).
    size_t liveCount();
    // How many textures something other than the cache holds (a node, a frame, a font).
    size_t inUseCount();
    TextureLoader* loader() const { return loader_; }

private:
    TextureLoader* loader_;
    std::unordered_map<std::string, std::weak_ptr<Texture>> entries_;
    std::vector<TexturePtr> kept_;
};

}  // namespace tc
