// What a player can see of the running scene: every visible picture, animated figure and label
// drawn on the screen, with its box on screen, in drawing order (the last one is on top). The
// autoplayer decides from this alone, never from a screen's own members, so that it plays the way a
// child does and keeps working when a screen's insides change.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace tc {
class Director;
class Node;
}  // namespace tc

namespace tc::autoplay {

struct Thing {
    Node* node = nullptr;
    std::string picture;  // the picture a sprite, button or bar shows; "" for a label
    std::string text;     // a label's text
    std::string name;     // the name the game gave the node
    bool figure = false;  // an animated figure (a machine, a character) rather than a picture
    Rect box;             // on screen, in engine points (origin bottom left)
    Vec2 centre() const { return {box.midX(), box.midY()}; }
};

class Sight {
public:
    // Looks at the running scene afresh. Fully transparent nodes, empty ones and nodes wholly
    // off screen are not seen.
    void look(Director& director);

    // The class name of the screen shown ("" when no scene runs).
    const std::string& screen() const { return screen_; }
    Size view() const { return view_; }
    const std::vector<Thing>& things() const { return things_; }

    // The first (bottom-most) thing showing the picture; null when none.
    const Thing* find(const std::string& picture) const;
    // Everything showing a picture whose name starts with `prefix`.
    std::vector<const Thing*> startingWith(const std::string& prefix) const;
    // The thing for a node, if it is seen.
    const Thing* of(const Node* node) const;
    // The first label whose text contains `part`.
    const Thing* labelWith(const std::string& part) const;

private:
    std::string screen_;
    Size view_;
    std::vector<Thing> things_;
};

// How far `p` lies outside `box` along each axis (0 along an axis where it is within the box).
Vec2 gapTo(const Rect& box, Vec2 p);
// True when `node` is `ancestor` or lies under it.
bool isUnder(const Node* node, const Node* ancestor);
// The number in a picture's name after `prefix` ("catch_icon7.png", "catch_icon" -> 7); 0 when
// there is none.
int numberAfter(const std::string& picture, const std::string& prefix);

}  // namespace tc::autoplay
