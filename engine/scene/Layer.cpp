// Layers and scenes; see Layer.h.
#include "engine/scene/Layer.h"

#include "engine/platform/Renderer.h"
#include "engine/scene/Director.h"

namespace tc {

// Builds view-sized containers and a solid box. The constructors copy the view size from the live
// Director, so a Director must exist first and a later change of view size does not resize them.
// LayerColor keeps its colour in the node's colour and opacity, which draw reads back for each
// frame.
Layer::Layer() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::get()->getVisibleSize());
}

Layer* Layer::create() {
    return adopt(std::unique_ptr<Layer>(new Layer()));
}

Scene::Scene() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::get()->getVisibleSize());
}

Scene* Scene::create() {
    return adopt(std::unique_ptr<Scene>(new Scene()));
}

LayerColor* LayerColor::create(Color4B color) {
    Size view = Director::get()->getVisibleSize();
    return create(color, view.width, view.height);
}

LayerColor* LayerColor::create(Color4B color, float width, float height) {
    auto* layer = adopt(std::unique_ptr<LayerColor>(new LayerColor()));
    layer->setColor({color.r, color.g, color.b});
    layer->setOpacity(color.a);
    // Replaces the view size that the Layer constructor has just set.
    layer->setContentSize({width, height});
    return layer;
}

void LayerColor::draw(Canvas& canvas, const AffineTransform& world) {
    if (getOpacity() == 0) return;
    // Two triangles, 0-1-2 and 0-2-3, share the diagonal from the bottom-left to the top-right
    // corner.
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    Size s = getContentSize();
    Color3B c = getColor();
    Color4B col{c.r, c.g, c.b, getOpacity()};
    // The corners go out already transformed, and their texture coordinates stay zero because no
    // texture is passed.
    Vertex v[4] = {{world.apply({0, 0}), {0, 0}, col},
                   {world.apply({s.width, 0}), {0, 0}, col},
                   {world.apply({s.width, s.height}), {0, 0}, col},
                   {world.apply({0, s.height}), {0, 0}, col}};
    canvas.drawTriangles(nullptr, v, 4, kIndices, 6, BlendMode::Normal);
}

}  // namespace tc
