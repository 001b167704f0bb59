// The node kinds the screens are built from: sprites (missing pictures, picture swaps, flips,
// shared textures), labels, bar progress timers.
#include <gtest/gtest.h>

#include "engine/actions/IntervalActions.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "support/EngineTestSupport.h"

namespace tc {
namespace {

using test::EngineTest;
using test::RecordingCanvas;

// Puts sprites, labels and progress bars into a running scene and checks their sizes, textures and
// percentages, reading them from the node itself or from the draw calls a recording canvas
// collects. The expected numbers rest on fixed test pictures, a.png at 100 x 50 and b.png at 64 x
// 64, and on fixed font metrics. Where time matters, the driver advances the actions by an exact
// number of seconds.
class Nodes : public EngineTest {};

// A picture that cannot be found still yields a usable node: it can be added and placed, but has
// no texture and a zero-sized box. Screens can therefore go on using the sprite without a null
// check.
TEST_F(Nodes, MissingPictureGivesAnEmptySpriteThatDrawsNothing) {
    RecordingCanvas canvas;
    director().setRenderer(&canvas);
    for (const char* name : {"no such picture.png", ""}) {
        Sprite* s = Sprite::create(name);
        scene()->addChild(s);
        s->setPosition(300, 300);
        EXPECT_EQ(s->getContentSize(), Size(0, 0)) << name;
        EXPECT_EQ(s->getTexture(), nullptr);
        EXPECT_EQ(s->getBoundingBox().size, Size(0, 0));
    }
    director().drawFrame();
    EXPECT_TRUE(canvas.calls.empty());
    director().setRenderer(nullptr);
}

TEST_F(Nodes, PictureSwapKeepsTheNodeItsActionsAndItsPlace) {
    Sprite* s = Sprite::create("a.png");
    scene()->addChild(s, 3, 42);
    s->runAction(MoveBy::create(1.0, {100, 0}));
    driver().advance(0.5);
    // The swap comes halfway through the move. Had it replaced the node or dropped its action, the
    // sprite would stay at 50 and not reach 100.
    s->setTexture("b.png");
    EXPECT_EQ(s->getContentSize(), Size(64, 64));
    EXPECT_EQ(s->getFileName(), "b.png");
    driver().advance(0.5);
    EXPECT_NEAR(s->getPositionX(), 100, 1e-3);
    EXPECT_EQ(scene()->getChildByTag(42), s);
    s->setTexture("missing.png");
    EXPECT_EQ(s->getContentSize(), Size(0, 0));
    // The requested name is kept even when the picture is missing, so getFileName tells what was
    // asked for, not what was loaded.
    EXPECT_EQ(s->getFileName(), "missing.png");
}

TEST_F(Nodes, TexturesAreSharedAndReleasedWithTheirLastSprite) {
    Sprite* one = Sprite::create("a.png");
    Sprite* two = Sprite::create("a.png");
    scene()->addChild(one);
    scene()->addChild(two);
    EXPECT_EQ(one->getTexture(), two->getTexture());
    EXPECT_EQ(director().textureCache().liveCount(), 1u);
    one->removeFromParent();
    two->removeFromParent();
    // Removed sprites live on until the end of the step, and their shared texture with them, so
    // the count is checked after stepping. Both pointers dangle from here on.
    driver().step();
    EXPECT_EQ(director().textureCache().liveCount(), 0u);
}

TEST_F(Nodes, FlipMirrorsThePictureInsideItsBox) {
    RecordingCanvas canvas;
    director().setRenderer(&canvas);
    Sprite* s = Sprite::create("a.png");
    scene()->addChild(s);
    // Half the picture's size, with the anchor at the centre, puts the lower left corner at the
    // origin. That is why the first vertex is expected at x = 0.
    s->setPosition(50, 25);
    director().drawFrame();
    Rect before = s->getBoundingBox();
    float u0 = canvas.calls[0].vertices[0].uv.x;
    s->setFlippedX(true);
    director().drawFrame();
    EXPECT_EQ(s->getBoundingBox(), before);
    // Only the texture coordinate is mirrored, u becoming 1 - u, while the vertex stays put. The
    // box therefore does not change, and neither does anything laid out by it.
    EXPECT_FLOAT_EQ(canvas.calls[0].vertices[0].uv.x, 1 - u0);
    EXPECT_FLOAT_EQ(canvas.calls[0].vertices[0].position.x, 0);
    director().setRenderer(nullptr);
}

TEST_F(Nodes, LabelSizeComesFromTheFontMetrics) {
    Label* l = Label::createWithTTF("03:00", "ARLRDBD.TTF", 40);
    scene()->addChild(l);
    // The fixed test metrics: 0.6 of the size per character, 1.25 of it per line.
    EXPECT_EQ(l->getContentSize(), Size(5 * 24, 50));
    l->setString("3\n10");
    EXPECT_EQ(l->getContentSize(), Size(2 * 24, 100));
    l->setString("");
    EXPECT_EQ(l->getContentSize(), Size(0, 0));
    // Aliases are set on the class, not on one label. A name without an alias resolves to itself.
    Label::setFontAlias("ARLRDBD.TTF", "fonts/Rounded.ttf");
    EXPECT_EQ(Label::resolveFont("ARLRDBD.TTF"), "fonts/Rounded.ttf");
    EXPECT_EQ(Label::resolveFont("Other.ttf"), "Other.ttf");
    Label::setFontAlias("ARLRDBD.TTF", "");
}

// The shown part is a rectangle in fractions of the picture. The midpoint is the spot the bar
// grows from and the rate picks the axes that change, an axis with rate 0 staying fully shown. The
// expected origins equal midpoint * (1 - shown size): at 25 percent from the right, 1 * (1 - 0.25)
// = 0.75.
TEST_F(Nodes, BarShowsThePartGivenByPercentageMidpointAndRate) {
    struct Case {
        const char* name;
        float percent;
        Vec2 midpoint, rate;
        Rect shown;
    };
    const Case cases[] = {
        {"grows from the left", 40, {0, 0.5f}, {1, 0}, {0, 0, 0.4f, 1}},
        {"grows from the right", 25, {1, 0.5f}, {1, 0}, {0.75f, 0, 0.25f, 1}},
        {"grows upwards", 50, {0.5f, 0}, {0, 1}, {0, 0, 1, 0.5f}},
        {"from the middle both ways", 50, {0.5f, 0.5f}, {1, 1}, {0.25f, 0.25f, 0.5f, 0.5f}},
        {"empty", 0, {0, 0.5f}, {1, 0}, {0, 0, 0, 1}},
        {"full", 100, {0, 0.5f}, {1, 0}, {0, 0, 1, 1}},
        {"over full is clamped", 150, {0, 0.5f}, {1, 0}, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgressTimer* bar = ProgressTimer::create(Sprite::create("a.png"));
        scene()->addChild(bar);
        bar->setMidpoint(c.midpoint);
        bar->setBarChangeRate(c.rate);
        bar->setPercentage(c.percent);
        Rect f = bar->visibleFraction();
        EXPECT_NEAR(f.minX(), c.shown.minX(), 1e-5);
        EXPECT_NEAR(f.minY(), c.shown.minY(), 1e-5);
        EXPECT_NEAR(f.size.width, c.shown.size.width, 1e-5);
        EXPECT_NEAR(f.size.height, c.shown.size.height, 1e-5);
        // The node keeps the full picture size whatever the percentage, so layout does not shift
        // as the bar fills.
        EXPECT_EQ(bar->getContentSize(), Size(100, 50));
    }
}

TEST_F(Nodes, ProgressToStartsFromTheCurrentPercentage) {
    ProgressTimer* bar = ProgressTimer::create(Sprite::create("a.png"));
    scene()->addChild(bar);
    bar->setPercentage(100);
    // Going from 100 to 0 in 60 seconds loses a quarter in 15, hence 75.
    bar->runAction(ProgressTo::create(60.0, 0));
    driver().advance(15.0);
    EXPECT_NEAR(bar->getPercentage(), 75, 1e-3);
    // Its start value is given, so the current 75 is ignored: halfway from 10 to 20 is 15. The
    // first action is still running and would by itself leave about 74.2.
    bar->runAction(ProgressFromTo::create(1.0, 10, 20));
    driver().advance(0.5);
    // Both run; the later one writes last in the step.
    EXPECT_NEAR(bar->getPercentage(), 15, 1e-3);
}

}  // namespace
}  // namespace tc
