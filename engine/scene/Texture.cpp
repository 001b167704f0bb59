// Texture cache; see Texture.h.
#include "engine/scene/Texture.h"

#include <algorithm>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

namespace tc {

// Finds pictures by key in a table of weak references and asks the loader to decode one only when
// no live texture is found. Both lookups return a shared pointer and store a weak one, so a result
// the caller drops at once has to be decoded again next time. sceneChanged turns live entries into
// strong holds in kept_, and the two counts read the same table, liveCount also removing its
// expired entries.
TexturePtr TextureCache::get(const std::string& name) {
    auto it = entries_.find(name);
    if (it != entries_.end()) {
        if (TexturePtr live = it->second.lock()) return live;
    }
    if (!loader_) return nullptr;
    auto path = FileUtils::fullPath(name);
    if (!path) {
        logVerbose("missing picture: " + name);
        return nullptr;
    }
    auto loaded = loader_->load(*path);
    if (!loaded) {
        logVerbose("unreadable picture: " + name);
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(name, loaded->size, std::move(loaded->data));
    entries_[name] = texture;
    return texture;
}

TexturePtr TextureCache::getFromMemory(const std::string& key, const std::string& bytes) {
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        if (TexturePtr live = it->second.lock()) return live;
    }
    if (!loader_) return nullptr;
    auto loaded = loader_->loadFromMemory(key, bytes);
    if (!loaded) {
        logVerbose("unreadable embedded picture: " + key);
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(key, loaded->size, std::move(loaded->data));
    entries_[key] = texture;
    return texture;
}

void TextureCache::sceneChanged() {
    // Clearing before the loop lets go of the previous holds, so a picture that only kept_ held
    // expires here and is not picked up again below.
    kept_.clear();
    for (const auto& entry : entries_)
        if (TexturePtr live = entry.second.lock()) kept_.push_back(std::move(live));
}

size_t TextureCache::inUseCount() {
    size_t n = 0;
    for (const auto& entry : entries_) {
        TexturePtr live = entry.second.lock();
        // Not counting `live` itself, nor the cache's own hold across a scene change.
        long held = live ? live.use_count() - 1 : 0;
        bool kept = live && std::find(kept_.begin(), kept_.end(), live) != kept_.end();
        // A kept picture used by one node gives held 2, above 1, so it counts; with no node held
        // is 1 and it does not.
        if (held > (kept ? 1 : 0)) ++n;
    }
    return n;
}

size_t TextureCache::liveCount() {
    size_t n = 0;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.expired()) {
            it = entries_.erase(it);
        } else {
            ++n;
            ++it;
        }
    }
    return n;
}

}  // namespace tc
