// The node tree: transforms and boxes, drawing order, non-cascading opacity, lookup, removal,
// and the pool that owns nodes outside the tree.
#include <gtest/gtest.h>

#include "engine/actions/IntervalActions.h"
#include "engine/scene/DrawOrder.h"
#include "engine/scene/Sprite.h"
#include "support/EngineTestSupport.h"

namespace tc {
namespace {

using test::EngineTest;
using test::RecordingCanvas;

class NodeTree : public EngineTest {};

void expectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.minX(), x, 1e-3);
    EXPECT_NEAR(r.minY(), y, 1e-3);
    EXPECT_NEAR(r.size.width, w, 1e-3);
    EXPECT_NEAR(r.size.height, h, 1e-3);
}

TEST_F(NodeTree, BoundingBoxFollowsPositionAnchorScaleAndRotation) {
    struct Case {
        const char* name;
        Vec2 anchor;
        float scaleX, scaleY, rotation;
        Rect expected;  // sprite "a.png" (100 x 50) placed at (200, 100)
    };
    const Case cases[] = {
        {"centre anchor", {0.5f, 0.5f}, 1, 1, 0, {150, 75, 100, 50}},
        {"bottom-left anchor", {0, 0}, 1, 1, 0, {200, 100, 100, 50}},
        {"scaled", {0.5f, 0.5f}, 2, 0.5f, 0, {100, 87.5f, 200, 25}},
        {"quarter turn", {0.5f, 0.5f}, 1, 1, 90, {175, 50, 50, 100}},
        {"quarter turn about a corner", {0, 0}, 1, 1, 90, {200, 0, 50, 100}},
        {"flipped by negative scale", {0.5f, 0.5f}, -1, 1, 0, {150, 75, 100, 50}},
        {"45 degrees", {0.5f, 0.5f}, 1, 1, 45, {200 - 53.033f, 100 - 53.033f, 106.066f, 106.066f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sprite* s = Sprite::create("a.png");
        scene()->addChild(s);
        s->setPosition(200, 100);
        s->setAnchorPoint(c.anchor);
        s->setScale(c.scaleX, c.scaleY);
        s->setRotation(c.rotation);
        expectRect(s->getBoundingBox(), c.expected.minX(), c.expected.minY(), c.expected.size.width,
                   c.expected.size.height);
    }
}

TEST_F(NodeTree, ClockwiseRotationAndNestedConversions) {
    Node* parent = Node::create();
    scene()->addChild(parent);
    parent->setPosition(100, 100);
    parent->setRotation(90);  // clockwise: the parent's +x points down the screen
    parent->setScale(2);
    Sprite* child = Sprite::create("c.png");  // 20 x 10
    parent->addChild(child);
    child->setPosition(10, 0);
    // The child's centre: (10, 0) in the parent, scaled by 2 and turned clockwise -> (0, -20).
    Vec2 world = child->convertToWorldSpace({10, 5});
    EXPECT_NEAR(world.x, 100, 1e-3);
    EXPECT_NEAR(world.y, 80, 1e-3);
    Vec2 back = child->convertToNodeSpace(world);
    EXPECT_NEAR(back.x, 10, 1e-3);
    EXPECT_NEAR(back.y, 5, 1e-3);
    // Its box is in the parent's own (unscaled, unrotated) coordinates.
    expectRect(child->getBoundingBox(), 0, -5, 20, 10);
}

TEST_F(NodeTree, CollapsedNodeContainsNoPointAndDrawsNothing) {
    RecordingCanvas canvas;
    director().setRenderer(&canvas);
    Sprite* popup = Sprite::create("a.png");  // 100 x 50, as a popup growing from nothing
    scene()->addChild(popup);
    popup->setPosition(512, 384);
    Sprite* button = Sprite::create("c.png");  // 20 x 10 at (10, 5): its box holds (0..20, 0..10)
    popup->addChild(button);
    button->setPosition(10, 5);
    struct Case {
        const char* name;
        float scaleX, scaleY;
    };
    const Case cases[] = {{"scale 0", 0, 0}, {"flat in y", 1, 0}, {"flat in x", 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        popup->setScale(c.scaleX, c.scaleY);
        // Unscaled at the origin the button would hold these world points.
        for (Vec2 world : {Vec2(10, 5), Vec2(0, 0), Vec2(512, 384)})
            EXPECT_FALSE(button->getBoundingBox().containsPoint(popup->convertToNodeSpace(world)));
        canvas.calls.clear();
        director().drawFrame();
        EXPECT_TRUE(canvas.calls.empty());
    }
    popup->setScale(1);
    Vec2 local = popup->convertToNodeSpace({512 - 50 + 10, 384 - 25 + 5});
    EXPECT_TRUE(button->getBoundingBox().containsPoint(local));
    canvas.calls.clear();
    director().drawFrame();
    EXPECT_EQ(canvas.names(), (std::vector<std::string>{"a.png", "c.png"}));
    director().setRenderer(nullptr);
}

TEST_F(NodeTree, LayerPositionPlacesItsCornerAndItsAnchorCentresTheZoom) {
    Layer* layer = Layer::create();
    scene()->addChild(layer);
    EXPECT_EQ(layer->getContentSize(), Size(1024, 768));
    layer->setAnchorPoint({0.25f, 0.5f});
    layer->setPosition(0, 0);
    Vec2 corner = layer->convertToWorldSpace({0, 0});
    EXPECT_NEAR(corner.x, 0, 1e-3);
    layer->setScale(1.5f);
    // The point a quarter across stays where it is; the rest grows away from it.
    Vec2 quarter = layer->convertToWorldSpace({256, 384});
    EXPECT_NEAR(quarter.x, 256, 1e-3);
    EXPECT_NEAR(quarter.y, 384, 1e-3);
    EXPECT_NEAR(layer->convertToWorldSpace({0, 0}).x, -128, 1e-3);
}

TEST_F(NodeTree, DrawOrderIsZThenArrivalThenGlobalZ) {
    RecordingCanvas canvas;
    director().setRenderer(&canvas);
    auto add = [&](Node* parent, const char* name, int z) {
        Sprite* s = Sprite::create("b.png");
        s->setName(name);
        parent->addChild(s, z);
        return s;
    };
    Sprite* back = add(scene(), "back", 0);
    add(scene(), "front", 5);
    add(scene(), "behind", -1);
    Sprite* sparkle = add(back, "sparkle", 0);  // a child low in the order...
    sparkle->setGlobalZOrder(1);                // ...drawn above everything
    add(scene(), "middle", 0);
    add(back, "under", -3);
    std::vector<DrawOrderEntry> order, scratch;
    collectDrawOrder(scene(), false, order, scratch);
    std::vector<std::string> names;
    for (auto& e : order)
        if (!e.node->getName().empty()) names.push_back(e.node->getName());
    EXPECT_EQ(names,
              (std::vector<std::string>{"behind", "under", "back", "middle", "front", "sparkle"}));
    // Raising z later re-sorts.
    back->setLocalZOrder(10);
    collectDrawOrder(scene(), false, order, scratch);
    EXPECT_EQ(order[order.size() - 2].node, back);
    // Drawing sorts nothing the game sees: the children stay in their order of addition, so a
    // run that draws and one that does not see the same tree.
    director().drawFrame();
    names.clear();
    for (Node* n : scene()->getChildren()) names.push_back(n->getName());
    EXPECT_EQ(names, (std::vector<std::string>{"back", "front", "behind", "middle"}));
    director().setRenderer(nullptr);
}

TEST_F(NodeTree, OpacityBelongsToTheNodeAlone) {
    RecordingCanvas canvas;
    director().setRenderer(&canvas);
    Sprite* holder = Sprite::create("a.png");
    holder->setOpacity(0);  // a fully transparent holder picture
    scene()->addChild(holder);
    Sprite* wheel = Sprite::create("b.png");
    holder->addChild(wheel);
    wheel->setOpacity(254);
    director().drawFrame();
    ASSERT_EQ(canvas.names(), (std::vector<std::string>{"b.png"}));
    EXPECT_EQ(canvas.calls[0].vertices[0].color.a, 254);
    EXPECT_EQ(wheel->getOpacity(), 254);
    // Hidden: not drawn, but its box and actions go on.
    wheel->setVisible(false);
    wheel->runAction(MoveBy::create(1, {10, 0}));
    driver().advance(1);
    director().drawFrame();
    EXPECT_TRUE(canvas.calls.empty());
    EXPECT_NEAR(wheel->getBoundingBox().midX(), 10, 1e-3);
    director().setRenderer(nullptr);
}

TEST_F(NodeTree, LookupByTagAndNameAndRemoval) {
    Node* a = Node::create();
    Node* b = Node::create();
    scene()->addChild(a, 0, 8000);
    scene()->addChild(b, 0, "Brick");
    EXPECT_EQ(scene()->getChildByTag(8000), a);
    EXPECT_EQ(scene()->getChildByName("Brick"), b);
    EXPECT_EQ(scene()->getChildByTag(8001), nullptr);
    scene()->removeChildByTag(8000);
    EXPECT_EQ(scene()->getChildByTag(8000), nullptr);
    EXPECT_FALSE(a->isRunning());
    // Reparenting keeps the node alive.
    Node* holder = Node::create();
    scene()->addChild(holder);
    holder->addChild(b);
    driver().step();
    EXPECT_EQ(b->getParent(), holder);
    EXPECT_TRUE(b->isRunning());
    EXPECT_EQ(scene()->getChildByName("Brick"), nullptr);
}

struct Watched : Node {
    static Watched* create(bool* destroyed) {
        auto* w = adopt(std::unique_ptr<Watched>(new Watched()));
        w->flag = destroyed;
        return w;
    }
    ~Watched() override {
        if (flag) *flag = true;
    }
    bool* flag = nullptr;
};

TEST_F(NodeTree, LooseNodesAreDestroyedAtTheEndOfTheStep) {
    bool neverAdded = false, removed = false, kept = false;
    Watched::create(&neverAdded);
    Watched* r = Watched::create(&removed);
    scene()->addChild(r);
    Watched* k = Watched::create(&kept);
    scene()->addChild(k);
    r->removeFromParent();
    EXPECT_FALSE(removed);  // still valid for the rest of the step
    driver().step();
    EXPECT_TRUE(neverAdded);
    EXPECT_TRUE(removed);
    EXPECT_FALSE(kept);
    EXPECT_EQ(director().poolSize(), 0u);
    k->flag = nullptr;  // outlives this test's locals
}

TEST_F(NodeTree, AddingAnAncestorAsAChildIsRefused) {
    Node* a = Node::create();
    Node* b = Node::create();
    scene()->addChild(a);
    a->addChild(b);
    b->addChild(a);
    b->addChild(b);
    EXPECT_EQ(a->getParent(), scene());
    EXPECT_EQ(b->getChildrenCount(), 0u);
}

}  // namespace
}  // namespace tc
