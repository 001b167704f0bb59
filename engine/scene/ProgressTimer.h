// A bar that shows part of a picture: the part grows from the midpoint along the axes whose
// change rate is 1 (a rate of 0 keeps that axis whole). Percentage 0..100.
#pragma once

#include "engine/scene/Node.h"

namespace tc {

class Sprite;

class ProgressTimer : public Node {
public:
    // Takes the sprite (it becomes part of the bar, not a child). Null gives an empty bar.
    static ProgressTimer* create(Sprite* sprite);

    void setPercentage(float p);
    float getPercentage() const { return percentage_; }
    // Fractions of the picture, (0, 0) bottom left: where the bar grows from.
    void setMidpoint(Vec2 m) { midpoint_ = m; }
    Vec2 getMidpoint() const { return midpoint_; }
    void setBarChangeRate(Vec2 r) { rate_ = r; }
    Vec2 getBarChangeRate() const { return rate_; }
    Sprite* getSprite() const { return sprite_.get(); }
    // The part shown, in fractions of the picture (0..1 on both axes).
    Rect visibleFraction() const;

    void setOpacity(uint8_t o) override;
    void draw(Canvas& canvas, const AffineTransform& world) override;
    std::string className() const override { return "ProgressTimer"; }

protected:
    ProgressTimer();

private:
    std::unique_ptr<Sprite> sprite_;
    float percentage_ = 0;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 rate_{1, 1};
};

}  // namespace tc
