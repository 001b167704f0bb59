// What the engine asks of a drawing backend. The engine walks the node tree in drawing order and
// hands each node's geometry, already in view points (origin bottom left, y up), to a Canvas.
// The SDL backend draws it; the headless platform has no renderer at all and draws nothing.
#pragma once

#include <string>

#include "engine/base/Geometry.h"

namespace tc {

class Texture;

enum class BlendMode { Normal, Additive, Multiply, Screen };

// One corner of a triangle: position in view points, texture coordinates 0..1 (top left of the
// picture is (0, 0)), and the colour that multiplies the texture (straight alpha).
struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color4B color;
};

// A line of text to draw: the label's own font, size, text, and its box in its own coordinates.
struct TextRun {
    const std::string* fontFile = nullptr;
    float fontSize = 0;
    const std::string* text = nullptr;
    Size box;
    int horizontalAlignment = 0;  // -1 left, 0 centre, 1 right
};

class Canvas {
public:
    virtual ~Canvas() = default;
    // Triangles from vertices and indices; a null texture fills with the vertex colours.
    virtual void drawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount,
                               const int* indices, int indexCount, BlendMode blend) = 0;
    // Text in the run's box, the box placed by `world` (label space to view points).
    virtual void drawText(const TextRun& run, const AffineTransform& world, Color4B color) = 0;
};

class Renderer : public Canvas {
public:
    virtual void beginFrame(Size viewSize, Color4B clear) = 0;
    virtual void endFrame() = 0;
    // A rehearsal: what is drawn between these two calls is not shown. A renderer that
    // prepares its pictures ahead (uploads, copies at the size they are drawn) takes it and
    // returns true; one that does not returns false and is not given the drawing.
    virtual bool beginRehearsal() { return false; }
    virtual void endRehearsal() {}
};

}  // namespace tc
