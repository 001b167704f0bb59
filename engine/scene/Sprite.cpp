// Pictures on screen; see Sprite.h.
#include "engine/scene/Sprite.h"

#include "engine/scene/Director.h"

namespace tc {

// Draws a region of a texture as one quad made of two triangles. Both setTexture() overloads reset
// the region to the whole texture and the content size to match, so setTextureRect() must be
// called after them to have effect. draw() asks quadFor() for the full picture; a caller that
// wants only a part passes a smaller fraction.
Sprite::Sprite() {
    setAnchorPoint({0.5f, 0.5f});
}

Sprite* Sprite::create() {
    return adopt(std::unique_ptr<Sprite>(new Sprite()));
}

Sprite* Sprite::create(const std::string& file) {
    Sprite* s = create();
    s->setTexture(file);
    return s;
}

void Sprite::setTexture(const std::string& file) {
    file_ = file;
    TexturePtr t = file.empty() ? nullptr : Director::get()->textureCache().get(file);
    texture_ = std::move(t);
    // A null texture leaves an empty region, and the content size becomes zero with it.
    textureRect_ = texture_ ? Rect({0, 0}, texture_->size()) : Rect();
    setContentSize(textureRect_.size);
}

void Sprite::setTexture(TexturePtr texture) {
    texture_ = std::move(texture);
    // The name is read from texture_ because the parameter has already been moved from.
    file_ = texture_ ? texture_->name() : std::string();
    textureRect_ = texture_ ? Rect({0, 0}, texture_->size()) : Rect();
    setContentSize(textureRect_.size);
}

void Sprite::setTextureRect(const Rect& rect) {
    textureRect_ = rect;
    setContentSize(rect.size);
}

void Sprite::quadFor(const Rect& f, const AffineTransform& world, uint8_t opacity,
                     Vertex out[4]) const {
    Size cs = getContentSize();
    // Without a texture a 1 by 1 size is used, so the divisions below never divide by zero on that
    // account.
    Size ts = texture_ ? texture_->size() : Size(1, 1);
    float x0 = f.minX() * cs.width, x1 = f.maxX() * cs.width;
    float y0 = f.minY() * cs.height, y1 = f.maxY() * cs.height;
    // Texture space: origin top left, so the bottom of the box is the larger v.
    float u0 = (textureRect_.minX() + f.minX() * textureRect_.size.width) / ts.width;
    float u1 = (textureRect_.minX() + f.maxX() * textureRect_.size.width) / ts.width;
    // For a region 50 high at the top of a texture 100 high, the full fraction gives vBottom 0.5
    // and vTop 0.
    float vBottom = (textureRect_.minY() + (1 - f.minY()) * textureRect_.size.height) / ts.height;
    float vTop = (textureRect_.minY() + (1 - f.maxY()) * textureRect_.size.height) / ts.height;
    if (flipX_) {
        // Mirrors u about the centre of the region, not of the texture. A region from 10 to 30 in
        // a texture 100 wide has u0 0.1 and u1 0.3; the sum is 0.4, so they swap to 0.3 and 0.1.
        u0 = (2 * textureRect_.minX() + textureRect_.size.width) / ts.width - u0;
        u1 = (2 * textureRect_.minX() + textureRect_.size.width) / ts.width - u1;
    }
    if (flipY_) {
        float sum = (2 * textureRect_.minY() + textureRect_.size.height) / ts.height;
        vBottom = sum - vBottom;
        vTop = sum - vTop;
    }
    Color3B c = getColor();
    Color4B col{c.r, c.g, c.b, opacity};
    // Corners run bottom left, bottom right, top right, top left; the index lists 0,1,2 and 0,2,3
    // in the draw methods depend on this order.
    out[0] = {world.apply({x0, y0}), {u0, vBottom}, col};
    out[1] = {world.apply({x1, y0}), {u1, vBottom}, col};
    out[2] = {world.apply({x1, y1}), {u1, vTop}, col};
    out[3] = {world.apply({x0, y1}), {u0, vTop}, col};
}

void Sprite::draw(Canvas& canvas, const AffineTransform& world) {
    if (!texture_ || getOpacity() == 0) return;
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    Vertex v[4];
    quadFor(Rect(0, 0, 1, 1), world, getOpacity(), v);
    canvas.drawTriangles(texture_.get(), v, 4, kIndices, 6, blend_);
}

}  // namespace tc
