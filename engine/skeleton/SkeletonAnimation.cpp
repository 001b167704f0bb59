// The skeletal animation node; see SkeletonAnimation.h.
#include "engine/skeleton/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/platform/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/SkeletonJson.h"

namespace tc {

namespace {

// Loads a skeleton with its atlas and page textures, plays animations on it and draws the result
// as batched triangles. Everything a load produces is gathered in one value, which the factory
// moves into a new node; a failed load still gives a node, with null data and the reason. Track
// and skin changes and engine steps only mark the pose as out of date. The next reader or draw
// then applies the tracks and recomputes the world transforms, so code here that uses bone or
// region positions must go through pose() first.
struct Loaded {
    skel::SkeletonDataPtr data;
    std::vector<TexturePtr> pages;
    std::string error;
};

std::optional<std::string> readContent(const std::string& name) {
    auto path = FileUtils::fullPath(name);
    return path ? FileUtils::readFile(*path) : std::nullopt;
}

// The atlas is parsed and its pictures fetched before the JSON, because attachments are placed
// using page sizes. On any failure data stays null and error says which file was at fault.
Loaded load(const std::string& jsonFile, const std::string& atlasFile, float scale) {
    Loaded out;
    auto json = readContent(jsonFile);
    if (!json) {
        out.error = jsonFile + ": cannot be read";
        return out;
    }
    auto atlasText = readContent(atlasFile);
    if (!atlasText) {
        out.error = atlasFile + ": cannot be read";
        return out;
    }
    skel::Atlas atlas;
    std::string error;
    if (!skel::parseAtlas(*atlasText, atlas, error)) {
        out.error = atlasFile + ": " + error;
        return out;
    }
    // Page pictures sit beside the atlas; a page without a size line takes the picture's.
    for (skel::AtlasPage& page : atlas.pages) {
        TexturePtr texture =
            Director::get()->textureCache().get(skel::atlasPagePicture(atlasFile, page.file));
        // Texture coordinates are divided by the page size during JSON loading, so the size must
        // be known by then. At x = 64 on a page 256 wide, u is 0.25; with the width left at 0 the
        // divisor would be 1 and u would be 64.
        if (texture && page.width == 0) {
            page.width = static_cast<int>(texture->size().width);
            page.height = static_cast<int>(texture->size().height);
        }
        // A missing picture is pushed as null too, so that a position in this list keeps matching
        // the page index stored in each attachment.
        out.pages.push_back(std::move(texture));
    }
    out.data = skel::loadSkeletonJson(*json, atlas, scale, error);
    if (!out.data) {
        out.error = jsonFile + ": " + error;
        out.pages.clear();
    }
    return out;
}

// Clamping comes before the conversion because a product outside 0..1 would not fit a byte. Values
// round to nearest: 0.5 gives 127.5, which becomes 128.
Color4B toColor4B(float r, float g, float b, float a) {
    auto byte = [](float v) {
        return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return {byte(r), byte(g), byte(b), byte(a)};
}

}  // namespace

// Members are initialised in the order the class declares them, so loaded_ tests data before
// skeleton_ moves it away. Keep loaded_ declared ahead of skeleton_.
SkeletonAnimation::SkeletonAnimation(skel::SkeletonDataPtr data, std::vector<TexturePtr> pages)
    : loaded_(data != nullptr), pages_(std::move(pages)), skeleton_(std::move(data)) {
    enableEngineStep();
}

SkeletonAnimation* SkeletonAnimation::createWithJsonFile(const std::string& jsonFile,
                                                         const std::string& atlasFile,
                                                         float scale) {
    Loaded loaded = load(jsonFile, atlasFile, scale);
    SkeletonAnimation* node = adopt(std::unique_ptr<SkeletonAnimation>(
        new SkeletonAnimation(std::move(loaded.data), std::move(loaded.pages))));
    if (!node->loaded_) {
        node->error_ = loaded.error;
        logVerbose("skeleton not loaded: " + loaded.error);
    }
    return node;
}

SkeletonAnimation* SkeletonAnimation::createWithData(skel::SkeletonDataPtr data,
                                                     std::vector<TexturePtr> pages) {
    return adopt(std::unique_ptr<SkeletonAnimation>(
        new SkeletonAnimation(std::move(data), std::move(pages))));
}

// The name is resolved before the track is touched, so an unknown name leaves the playing entry
// alone. The track receives a pointer into the skeleton data, which skeleton_ keeps alive through
// its shared pointer.
bool SkeletonAnimation::setAnimation(int track, const std::string& name, bool loop) {
    const skel::Animation* animation = findAnimation(name);
    if (!animation) return false;
    tracks_.set(track, animation, loop);
    poseDirty_ = true;
    return true;
}

bool SkeletonAnimation::addAnimation(int track, const std::string& name, bool loop, float delay) {
    const skel::Animation* animation = findAnimation(name);
    if (!animation) return false;
    tracks_.add(track, animation, loop, delay);
    poseDirty_ = true;
    return true;
}

void SkeletonAnimation::clearTracks() {
    tracks_.clearAll();
    poseDirty_ = true;
}

void SkeletonAnimation::clearTrack(int track) {
    tracks_.clear(track);
    poseDirty_ = true;
}

std::string SkeletonAnimation::getCurrentAnimationName(int track) const {
    const skel::AnimationTracks::Entry* e = tracks_.current(track);
    return e ? e->animation->name : std::string();
}

const skel::Animation* SkeletonAnimation::findAnimation(const std::string& name) const {
    return skeleton_.data().findAnimation(name);
}

float SkeletonAnimation::getAnimationDuration(const std::string& name) const {
    const skel::Animation* a = findAnimation(name);
    return a ? a->duration : 0.0f;
}

std::vector<std::string> SkeletonAnimation::getAnimationNames() const {
    std::vector<std::string> names;
    for (const skel::Animation& a : skeleton_.data().animations) names.push_back(a.name);
    return names;
}

bool SkeletonAnimation::setSkin(const std::string& name) {
    if (!skeleton_.setSkin(name)) return false;
    poseDirty_ = true;
    return true;
}

// Clearing the flag is what makes the setup pose stay visible: were it left set, the next read
// would apply the tracks over it. The next engineStep sets it again.
void SkeletonAnimation::setToSetupPose() {
    skeleton_.setToSetupPose();
    skeleton_.updateWorldTransform();
    poseDirty_ = false;
}

// Const so that getters can pose on demand, which is why the skeleton and the flag are mutable.
// Tracks write local values and the world transforms derive from those, so the order of the two
// calls matters.
void SkeletonAnimation::pose() const {
    if (!poseDirty_) return;
    tracks_.apply(skeleton_);
    skeleton_.updateWorldTransform();
    poseDirty_ = false;
}

const skel::Skeleton& SkeletonAnimation::skeleton() const {
    pose();
    return skeleton_;
}

Rect SkeletonAnimation::getLocalBounds() const {
    pose();
    return skeleton_.bounds();
}

Rect SkeletonAnimation::getBoundingBox() const {
    return nodeToParentTransform().applyToRect(getLocalBounds());
}

void SkeletonAnimation::engineStep(float dt) {
    // Posing waits until something looks at the pose (drawing, the box), once per change.
    tracks_.update(dt);
    poseDirty_ = true;
}

void SkeletonAnimation::draw(Canvas& canvas, const AffineTransform& world) {
    pose();
    const skel::SkeletonData& data = skeleton_.data();
    Color3B tint = getColor();
    float nodeR = tint.r / 255.0f, nodeG = tint.g / 255.0f, nodeB = tint.b / 255.0f;
    float nodeA = getOpacity() / 255.0f;
    const Texture* batchTexture = nullptr;
    BlendMode batchBlend = BlendMode::Normal;
    // Sends the collected triangles as one call and empties the buffers, which keep their memory
    // for later batches and frames. With nothing collected it makes no call.
    auto flush = [&]() {
        if (!vertices_.empty())
            canvas.drawTriangles(batchTexture, vertices_.data(), int(vertices_.size()),
                                 indices_.data(), int(indices_.size()), batchBlend);
        vertices_.clear();
        indices_.clear();
    };
    Vec2 corners[4];
    for (size_t s = 0; s < skeleton_.slots.size(); ++s) {
        // A false result covers a slot without an attachment, so the dereference below relies on
        // this skip.
        if (!skeleton_.regionCorners(int(s), corners)) continue;
        const skel::Slot& slot = skeleton_.slots[s];
        const skel::RegionAttachment& r = *slot.attachment;
        // The cast turns a negative page into a huge index, so one comparison rejects both ends of
        // the range.
        const Texture* texture =
            size_t(r.page) < pages_.size() ? pages_[size_t(r.page)].get() : nullptr;
        // A page whose picture is missing draws nothing, as a missing sprite picture does.
        if (!texture) continue;
        BlendMode blend = data.slots[s].blend;
        // Only neighbouring slots may share a batch, since drawing must follow slot order. Slots
        // on pages A, A, B, A with one blend mode make three calls.
        if (!vertices_.empty() && (texture != batchTexture || blend != batchBlend)) flush();
        batchTexture = texture;
        batchBlend = blend;
        Color4B color =
            toColor4B(nodeR * slot.color.r * r.color.r, nodeG * slot.color.g * r.color.g,
                      nodeB * slot.color.b * r.color.b, nodeA * slot.color.a * r.color.a);
        // Indices count from the start of the batch. The second quad has base 4 and adds 4, 5, 6
        // and 4, 6, 7: two triangles sharing the diagonal from bottom left to top right.
        int base = int(vertices_.size());
        for (int i = 0; i < 4; ++i) vertices_.push_back({world.apply(corners[i]), r.uvs[i], color});
        for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
    }
    // The loop flushes only on a change of texture or blend, so the last batch is still waiting
    // here.
    flush();
}

}  // namespace tc
