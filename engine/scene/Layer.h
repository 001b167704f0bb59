// Full-view containers. A Layer's content size is the view size and its position places its
// bottom-left corner whatever its anchor; the anchor is only the centre of its scaling and
// rotation. A Scene is the top of a tree the director runs. A LayerColor fills its box.
#pragma once

#include "engine/scene/Node.h"

namespace tc {

class Layer : public Node {
public:
    static Layer* create();
    std::string className() const override { return "Layer"; }

protected:
    Layer();
};

class Scene : public Node {
public:
    static Scene* create();
    std::string className() const override { return "Scene"; }

protected:
    Scene();
};

class LayerColor : public Layer {
public:
    // A box of the view's size, or of the given size, filled with the colour (alpha = opacity).
    static LayerColor* create(Color4B color);
    static LayerColor* create(Color4B color, float width, float height);
    void draw(Canvas& canvas, const AffineTransform& world) override;
    std::string className() const override { return "LayerColor"; }

protected:
    LayerColor() = default;
};

}  // namespace tc
