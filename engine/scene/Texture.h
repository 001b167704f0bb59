// Pictures shared by every sprite that shows them. The cache hands out one Texture per file
// name; a texture lives while some node holds it and is released with its last user, so
// changing scenes does not grow memory.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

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
    // How many textures are alive now.
    size_t liveCount();
    TextureLoader* loader() const { return loader_; }

private:
    TextureLoader* loader_;
    std::unordered_map<std::string, std::weak_ptr<Texture>> entries_;
};

}  // namespace tc
