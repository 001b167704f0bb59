// Looking at the node tree; see Sight.h.
#include "testkit/autoplay/Sight.h"

#include <algorithm>
#include <cstdlib>

#include "engine/scene/Director.h"
#include "engine/scene/DrawOrder.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace tc::autoplay {

namespace {

// An empty result means the node has no picture, and look() then leaves it out unless it has text
// or is a skeleton figure.
std::string pictureOf(Node* n) {
    if (auto* item = dynamic_cast<MenuItemImage*>(n)) return item->getNormalImage();
    if (auto* s = dynamic_cast<Sprite*>(n)) return s->getFileName();
    if (auto* bar = dynamic_cast<ProgressTimer*>(n))
        return bar->getSprite() ? bar->getSprite()->getFileName() : std::string();
    return {};
}

// Screens are layers in a plain scene; the screen's name is the layer's.
std::string screenOf(Node* scene) {
    // Only the first child is asked, so in a plain scene the screen's layer has to come first.
    if (scene->className() == "Scene" && !scene->childrenList().empty())
        return scene->childrenList().front()->className();
    return scene->className();
}

}  // namespace

// Rebuilds everything from scratch. The Thing pointers handed out by the searches below point into
// `things_`, so they must not be kept past the next look; keep the node and ask of() again.
void Sight::look(Director& director) {
    things_.clear();
    Scene* scene = director.getRunningScene();
    view_ = director.getVisibleSize();
    screen_ = scene ? screenOf(scene) : std::string();
    if (!scene) return;
    std::vector<DrawOrderEntry> order, scratch;
    // Things are stored in the order they are drawn, so a later one lies over an earlier one, and
    // a search from the front finds the lowest match first.
    collectDrawOrder(scene, false, order, scratch);
    Rect screen(0, 0, view_.width, view_.height);
    for (const DrawOrderEntry& e : order) {
        Thing t;
        t.node = e.node;
        Size cs = e.node->getContentSize();
        Rect local(0, 0, cs.width, cs.height);
        if (auto* label = dynamic_cast<Label*>(e.node)) {
            t.text = label->getString();
        } else if (auto* figure = dynamic_cast<SkeletonAnimation*>(e.node)) {
            t.figure = true;
            // A figure's extent comes from its skeleton's bounds, not from its content size.
            local = figure->getLocalBounds();
        } else {
            t.picture = pictureOf(e.node);
        }
        if (t.picture.empty() && t.text.empty() && !t.figure) continue;
        if (e.node->getOpacity() == 0) continue;
        t.box = e.world.applyToRect(local);
        // Nothing to see: a missing picture, a popup not grown yet, a point off screen.
        if (t.box.size.width <= 0 || t.box.size.height <= 0 || !t.box.intersectsRect(screen))
            continue;
        t.name = e.node->getName();
        things_.push_back(std::move(t));
    }
}

const Thing* Sight::find(const std::string& picture) const {
    for (const Thing& t : things_)
        if (t.picture == picture) return &t;
    return nullptr;
}

std::vector<const Thing*> Sight::startingWith(const std::string& prefix) const {
    std::vector<const Thing*> out;
    for (const Thing& t : things_)
        if (t.picture.rfind(prefix, 0) == 0) out.push_back(&t);
    return out;
}

// Null means the node was not visible at the last look. Only addresses are compared; `node` itself
// is not read.
const Thing* Sight::of(const Node* node) const {
    for (const Thing& t : things_)
        if (t.node == node) return &t;
    return nullptr;
}

const Thing* Sight::labelWith(const std::string& part) const {
    for (const Thing& t : things_)
        if (!t.text.empty() && t.text.find(part) != std::string::npos) return &t;
    return nullptr;
}

// The distance outside the box on each axis, never negative. For a box from x 100 to 200, a point
// at x 230 gives 30 and one at 150 gives 0; a point inside gives 0 on both axes.
Vec2 gapTo(const Rect& box, Vec2 p) {
    return {std::max({box.minX() - p.x, 0.0f, p.x - box.maxX()}),
            std::max({box.minY() - p.y, 0.0f, p.y - box.maxY()})};
}

// A node counts as under itself; a null `node` is under nothing.
bool isUnder(const Node* node, const Node* ancestor) {
    for (const Node* n = node; n; n = n->getParent())
        if (n == ancestor) return true;
    return false;
}

// Reads digits up to the first other character: "tile_12.png" after "tile_" gives 12. A different
// prefix and a missing number both give 0, so 0 cannot be told apart from a real 0.
int numberAfter(const std::string& picture, const std::string& prefix) {
    if (picture.rfind(prefix, 0) != 0) return 0;
    return std::atoi(picture.c_str() + prefix.size());
}

}  // namespace tc::autoplay
