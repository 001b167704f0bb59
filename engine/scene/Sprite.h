// A picture on screen. Made from a content file name; a name that does not exist gives an empty
// sprite of size 0 x 0 that draws nothing (no error). Changing the picture keeps the node, its
// actions and its place in the tree. Default anchor: the centre.
#pragma once

#include <string>

#include "engine/platform/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Texture.h"

namespace tc {

class Sprite : public Node {
public:
    static Sprite* create(const std::string& file);
    // An empty sprite (no picture, size 0 x 0).
    static Sprite* create();

    // Swaps the picture; the content size becomes the new picture's size (0 x 0 if missing).
    void setTexture(const std::string& file);
    void setTexture(TexturePtr texture);
    const TexturePtr& getTexture() const { return texture_; }
    // The file name of the picture shown ("" for an empty sprite).
    const std::string& getFileName() const { return file_; }
    // Shows only a part of the picture (in picture pixels, origin top left); the content size
    // becomes the part's size.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return textureRect_; }

    // Mirrors the picture inside its box (the box itself does not move).
    void setFlippedX(bool f) { flipX_ = f; }
    void setFlippedY(bool f) { flipY_ = f; }
    bool isFlippedX() const { return flipX_; }
    bool isFlippedY() const { return flipY_; }
    void setBlendMode(BlendMode b) { blend_ = b; }
    BlendMode getBlendMode() const { return blend_; }

    void draw(Canvas& canvas, const AffineTransform& world) override;
    std::string className() const override { return "Sprite"; }

    // Fills four corners for a sub-rectangle (fractions 0..1 of the content box) of this sprite's
    // picture; used by the sprite itself and by the bar progress timer.
    void quadFor(const Rect& fraction, const AffineTransform& world, uint8_t opacity,
                 Vertex out[4]) const;

protected:
    Sprite();

private:
    TexturePtr texture_;
    std::string file_;
    Rect textureRect_;
    bool flipX_ = false;
    bool flipY_ = false;
    BlendMode blend_ = BlendMode::Normal;
};

}  // namespace tc
