// Geometry helpers; see Geometry.h.
#include "engine/base/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tc {

namespace {
// Implements the maths behind the value types: rectangle tests, and building, chaining, inverting
// and applying affine maps. Transforms are built from the identity by setting only the fields that
// differ. inverted() relies on isInvertible() to rule out a determinant it cannot divide by, and
// applyToRect() sends the corners through apply().
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
}

float Vec2::length() const {
    return std::sqrt(x * x + y * y);
}

bool Rect::containsPoint(Vec2 p) const {
    return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
}

bool Rect::intersectsRect(const Rect& o) const {
    // Apart means one box ends strictly before the other begins on some axis; the strict
    // comparisons make touching edges count as meeting.
    return !(maxX() < o.minX() || o.maxX() < minX() || maxY() < o.minY() || o.maxY() < minY());
}

// A rectangle of zero size still counts as a point: {0,0,0,0} with {5,5,1,1} gives {0,0,6,6}.
Rect Rect::unionWith(const Rect& o) const {
    float x0 = std::min(minX(), o.minX());
    float y0 = std::min(minY(), o.minY());
    float x1 = std::max(maxX(), o.maxX());
    float y1 = std::max(maxY(), o.maxY());
    return {x0, y0, x1 - x0, y1 - y0};
}

AffineTransform AffineTransform::translation(float x, float y) {
    AffineTransform t;
    t.tx = x;
    t.ty = y;
    return t;
}

AffineTransform AffineTransform::scaling(float sx, float sy) {
    AffineTransform t;
    t.a = sx;
    t.d = sy;
    return t;
}

AffineTransform AffineTransform::rotationClockwise(float degrees) {
    AffineTransform t;
    if (degrees == 0) return t;
    // Exact quarter turns keep exact coordinates (boxes of sprites rotated by 90 degrees).
    float s, c;
    float turns = degrees / 90.0f;
    if (turns == std::floor(turns)) {
        // The remainder of a negative number is negative in C++, so 4 is added before the second
        // remainder. For -90 degrees, turns is -1 and q is 3, so s = -1 and c = 0, which sends (1,
        // 0) to (0, 1).
        int q = ((static_cast<int>(turns) % 4) + 4) % 4;
        static constexpr float kSin[4] = {0, 1, 0, -1};
        static constexpr float kCos[4] = {1, 0, -1, 0};
        s = kSin[q];
        c = kCos[q];
    } else {
        float r = degrees * kDegToRad;
        s = std::sin(r);
        c = std::cos(r);
    }
    // Clockwise: (x, y) -> (x cos + y sin, -x sin + y cos).
    t.a = c;
    t.b = -s;
    t.c = s;
    t.d = c;
    return t;
}

// Order matters: scaling(2, 2).then(translation(3, 0)) sends (1, 0) to (5, 0), while the reverse
// order sends it to (8, 0).
AffineTransform AffineTransform::then(const AffineTransform& o) const {
    AffineTransform r;
    r.a = o.a * a + o.c * b;
    r.b = o.b * a + o.d * b;
    r.c = o.a * c + o.c * d;
    r.d = o.b * c + o.d * d;
    r.tx = o.a * tx + o.c * ty + o.tx;
    r.ty = o.b * tx + o.d * ty + o.ty;
    return r;
}

bool AffineTransform::isInvertible() const {
    // A NaN determinant also ends up not invertible, because its reciprocal is not finite.
    float det = a * d - b * c;
    // A determinant so small that its reciprocal overflows is as collapsed as 0.
    return det != 0 && std::isfinite(1.0f / det);
}

AffineTransform AffineTransform::inverted() const {
    if (!isInvertible()) {
        float nan = std::numeric_limits<float>::quiet_NaN();
        return {nan, nan, nan, nan, nan, nan};
    }
    float inv = 1.0f / (a * d - b * c);
    AffineTransform r;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    // Undoes the offset in the inverse's own axes: for scale 2 and tx = 3, a becomes 0.5 and tx
    // -1.5, so 5 maps back to 1.
    r.tx = (c * ty - d * tx) * inv;
    r.ty = (b * tx - a * ty) * inv;
    return r;
}

Rect AffineTransform::applyToRect(const Rect& r) const {
    // All four corners are needed, since a rotation or a negative scale can make any of them the
    // outermost.
    Vec2 p[4] = {apply({r.minX(), r.minY()}), apply({r.maxX(), r.minY()}),
                 apply({r.minX(), r.maxY()}), apply({r.maxX(), r.maxY()})};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Vec2& q : p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace tc
