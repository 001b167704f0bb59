// Input delivery: all touches at once, scene-graph order, the touch gate, menus taking their
// touches, keys and tilt, listeners dying with their nodes.
#include <gtest/gtest.h>

#include "engine/scene/Menu.h"
#include "support/EngineTestSupport.h"

namespace tc {
namespace {

using test::EngineTest;

class TouchDispatch : public EngineTest {
protected:
    // A node with a touch listener that logs "<name>:<phase>:<count>" for each event.
    EventListenerTouchAllAtOnce* listen(Node* node, const std::string& name) {
        auto* l = director().eventDispatcher().addTouchListener(node);
        auto log = [this, name](const char* phase) {
            return [this, name, phase](const TouchList& t) {
                events.push_back(name + ":" + phase + ":" + std::to_string(t.size()));
            };
        };
        l->onTouchesBegan = log("began");
        l->onTouchesMoved = log("moved");
        l->onTouchesEnded = log("ended");
        return l;
    }
    Node* addNode(int z = 0) {
        Node* n = Node::create();
        scene()->addChild(n, z);
        return n;
    }
    std::vector<std::string> events;
};

TEST_F(TouchDispatch, EveryListenerGetsEveryTouchTopmostFirst) {
    listen(addNode(0), "low");
    listen(addNode(10), "high");
    listen(addNode(5), "mid");
    driver().touches(TouchPhase::Began,
                     {{0, {10, 10}}, {1, {20, 20}}, {2, {30, 30}}, {3, {40, 40}}, {4, {50, 50}}});
    EXPECT_EQ(events, (std::vector<std::string>{"high:began:5", "mid:began:5", "low:began:5"}));
}

TEST_F(TouchDispatch, TouchPointsAreInEnginePoints) {
    auto* l = director().eventDispatcher().addTouchListener(addNode());
    Vec2 got;
    l->onTouchesBegan = [&](const TouchList& t) { got = t[0].getLocation(); };
    driver().touchDown({100, 700});
    EXPECT_EQ(got, Vec2(100, 700));
    EXPECT_EQ(director().convertToGL({100, 68}), Vec2(100, 700));
}

TEST_F(TouchDispatch, SwitchedOffListenerMissesTheRestOfAnEarlierTouch) {
    auto* gate = listen(addNode(), "screen");
    driver().touchDown({100, 100});
    gate->setEnabled(false);
    driver().touchMove({120, 100});
    driver().touchUp({120, 100});
    gate->setEnabled(true);
    driver().touchMove({130, 100});  // a stray move after the gate opens is delivered
    EXPECT_EQ(events, (std::vector<std::string>{"screen:began:1", "screen:moved:1"}));
}

TEST_F(TouchDispatch, ListenersDieWithTheirNode) {
    Node* n = addNode();
    listen(n, "gone");
    n->removeFromParent();
    driver().tap({5, 5});  // removed: not in the running scene any more
    driver().step();       // destroyed now
    EXPECT_EQ(director().eventDispatcher().listenerCount(), 0u);
    driver().tap({5, 5});
    EXPECT_TRUE(events.empty());
}

TEST_F(TouchDispatch, ListenerRemovingItsNodeDuringDeliveryIsSafe) {
    Node* n = addNode();
    auto* l = director().eventDispatcher().addTouchListener(n);
    l->onTouchesBegan = [n](const TouchList&) { n->removeFromParent(); };
    listen(addNode(-1), "below");
    driver().tap({5, 5});
    EXPECT_EQ(events, (std::vector<std::string>{"below:began:1", "below:ended:1"}));
}

class MenuTouches : public TouchDispatch {
protected:
    void SetUp() override {
        listen(addNode(100), "screen");  // above the menu in the drawing order
        menu = Menu::create();
        scene()->addChild(menu, 10);
        item = MenuItemImage::create("a.png", "b.png", [this](MenuItemImage*) { ++fired; });
        item->setPosition(500, 400);  // box 450..550 x 375..425
        menu->addItem(item);
    }
    Menu* menu = nullptr;
    MenuItemImage* item = nullptr;
    int fired = 0;
};

TEST_F(MenuTouches, ItemTakesItsTouchShowsPressedAndFiresOnRelease) {
    driver().touchDown({500, 400});
    EXPECT_TRUE(item->isSelected());
    EXPECT_EQ(item->getFileName(), "b.png");
    EXPECT_EQ(item->getContentSize(), Size(100, 50));  // the hit box stays the normal picture's
    driver().touchMove({510, 405});
    driver().touchUp({510, 405});
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(item->getFileName(), "a.png");
    EXPECT_TRUE(events.empty());  // the screen heard nothing of the menu's touch
    driver().tap({100, 100});     // a touch beside the item is the screen's
    EXPECT_EQ(events, (std::vector<std::string>{"screen:began:1", "screen:ended:1"}));
}

TEST_F(MenuTouches, ReleaseOutsideTheItemDoesNotFire) {
    driver().touchDown({500, 400});
    driver().touchMove({700, 100});
    EXPECT_FALSE(item->isSelected());
    driver().touchUp({700, 100});
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(events.empty());
}

TEST_F(MenuTouches, DisabledHiddenOrCollapsedTakesNothing) {
    struct Case {
        const char* name;
        std::function<void()> arrange, undo;
    };
    std::vector<Case> cases = {
        {"menu disabled", [&] { menu->setEnabled(false); }, [&] { menu->setEnabled(true); }},
        {"item disabled", [&] { item->setEnabled(false); }, [&] { item->setEnabled(true); }},
        {"item hidden", [&] { item->setVisible(false); }, [&] { item->setVisible(true); }},
        {"menu hidden", [&] { menu->setVisible(false); }, [&] { menu->setVisible(true); }},
        {"menu at scale 0", [&] { menu->setScale(0); }, [&] { menu->setScale(1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        c.arrange();
        driver().tap({500, 400});
        EXPECT_EQ(fired, 0);
        EXPECT_EQ(events, (std::vector<std::string>{"screen:began:1", "screen:ended:1"}));
        c.undo();
    }
}

TEST_F(MenuTouches, OnlyTheMenusFingerIsTakenFromAPalmPress) {
    driver().touches(TouchPhase::Began, {{0, {500, 400}}, {1, {10, 10}}, {2, {20, 20}}});
    driver().touches(TouchPhase::Ended, {{0, {500, 400}}, {1, {10, 10}}, {2, {20, 20}}});
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"screen:began:2", "screen:ended:2"}));
}

TEST_F(MenuTouches, ItemRemovedWhileHeldIsForgotten) {
    driver().touchDown({500, 400});
    item->removeFromParent();
    driver().step(2);  // destroyed
    driver().touchUp({500, 400});
    EXPECT_EQ(fired, 0);
}

// A modal popup hears everything; the scene below it (menus, listeners, keys) hears nothing
// and its gates are left as they were; the popup's end gives the scene its input back.
TEST_F(MenuTouches, AModalRootAloneHearsInputUntilItGoes) {
    Node* popup = addNode(200);
    listen(popup, "popup");
    auto* keys = director().eventDispatcher().addKeyboardListener(scene());
    int backs = 0;
    keys->onKeyReleased = [&](KeyCode) { ++backs; };
    director().eventDispatcher().setModalRoot(popup);
    driver().tap({500, 400});  // on the menu item below
    driver().back();
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(backs, 0);
    EXPECT_EQ(events, (std::vector<std::string>{"popup:began:1", "popup:ended:1"}));
    popup->removeFromParent();
    driver().step();  // the popup is destroyed at the end of the step
    EXPECT_EQ(director().eventDispatcher().modalRoot(), nullptr);
    events.clear();
    driver().tap({500, 400});
    driver().back();
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(backs, 1);
}

TEST_F(TouchDispatch, KeysAndTiltReachTheirListeners) {
    Node* n = addNode();
    auto* keys = director().eventDispatcher().addKeyboardListener(n);
    std::vector<KeyCode> released;
    keys->onKeyReleased = [&](KeyCode k) { released.push_back(k); };
    auto* tilt = director().eventDispatcher().addAccelerationListener(n);
    std::vector<double> samples;
    tilt->onAcceleration = [&](const Acceleration& a) { samples.push_back(a.x); };
    driver().back();
    driver().tilt(0.3);  // accelerometer off: dropped
    director().setAccelerometerEnabled(true);
    driver().tilt(-0.4);
    EXPECT_EQ(released, (std::vector<KeyCode>{KeyCode::Back}));
    EXPECT_EQ(samples, (std::vector<double>{-0.4}));
}

}  // namespace
}  // namespace tc
