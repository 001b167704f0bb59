// Affine transforms and rectangles underneath every box and hit test.
#include <gtest/gtest.h>

#include "engine/base/Geometry.h"

namespace tc {
namespace {

// Checks the geometry with worked numbers: points are sent through a transform and back, collapsed
// transforms must refuse to invert, and rectangles are probed at their edges. The collapsed case
// joins the two halves, as a point goes through the inverse and then into containsPoint, the way a
// hit test would.
TEST(Geometry, TransformsComposeAndInvert) {
    AffineTransform t = AffineTransform::scaling(2, 3)
                            .then(AffineTransform::rotationClockwise(30))
                            .then(AffineTransform::translation(5, -7));
    for (Vec2 p : {Vec2(0, 0), Vec2(10, 0), Vec2(-3, 8)}) {
        Vec2 back = t.inverted().apply(t.apply(p));
        EXPECT_NEAR(back.x, p.x, 1e-4);
        EXPECT_NEAR(back.y, p.y, 1e-4);
    }
    // Clockwise: the x axis turns towards -y.
    Vec2 r = AffineTransform::rotationClockwise(90).apply({1, 0});
    EXPECT_FLOAT_EQ(r.x, 0);
    EXPECT_FLOAT_EQ(r.y, -1);
    EXPECT_FLOAT_EQ(AffineTransform::rotationClockwise(-270).apply({1, 0}).y, -1);
}

TEST(Geometry, CollapsedTransformsHaveNoInverseAndMapIntoNoBox) {
    const AffineTransform collapsed[] = {
        AffineTransform::scaling(0, 0),
        AffineTransform::scaling(0, 2).then(AffineTransform::translation(140, 105)),
        AffineTransform::scaling(1, 0).then(AffineTransform::rotationClockwise(30)),
        AffineTransform::scaling(1e-23f, 1e-23f),  // the reciprocal of its determinant overflows
    };
    const Rect everywhere(-1e6f, -1e6f, 2e6f, 2e6f);
    for (const AffineTransform& t : collapsed) {
        EXPECT_FALSE(t.isInvertible());
        // The last point is where the local origin lands, the spot a collapsed shape still
        // occupies and so the likeliest false hit.
        for (Vec2 p : {Vec2(0, 0), Vec2(140, 105), Vec2(t.tx, t.ty)})
            EXPECT_FALSE(everywhere.containsPoint(t.inverted().apply(p)));
    }
    EXPECT_TRUE(AffineTransform::scaling(1e-3f, 1e-3f).isInvertible());
    // A quarter turn has a diagonal of about zero but a determinant of 1, so the diagonal alone
    // cannot decide this.
    EXPECT_TRUE(AffineTransform::rotationClockwise(90).isInvertible());
}

TEST(Geometry, RectanglesTouchingCountAsHits) {
    Rect r(10, 10, 20, 10);
    EXPECT_TRUE(r.containsPoint({10, 10}));
    EXPECT_TRUE(r.containsPoint({30, 20}));
    EXPECT_FALSE(r.containsPoint({30.01f, 20}));
    // The two share only the corner (30, 20).
    EXPECT_TRUE(r.intersectsRect(Rect(30, 20, 5, 5)));
    EXPECT_FALSE(r.intersectsRect(Rect(31, 20, 5, 5)));
    EXPECT_EQ(r.unionWith(Rect(0, 0, 1, 1)), Rect(0, 0, 30, 20));
}

}  // namespace
}  // namespace tc
