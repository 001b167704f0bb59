// The drawing order of a tree, shared by the renderer walk and input delivery: children with a
// negative z, then the node, then the other children, siblings by z and then by order of
// addition; a subtree whose root has a global z above 0 comes after everything with global z 0,
// in increasing global z (ties in tree order).
#pragma once

#include <functional>
#include <vector>

#include "engine/base/Geometry.h"

namespace tc {

class Node;

struct DrawOrderEntry {
    Node* node;
    AffineTransform world;  // the node's own coordinates to the root's
};

// Appends the nodes under root (root included) in drawing order. Hidden subtrees are left out
// unless includeHidden. `out` is cleared first; `deferred` is scratch space (kept to avoid
// allocating every frame).
void collectDrawOrder(Node* root, bool includeHidden, std::vector<DrawOrderEntry>& out,
                      std::vector<DrawOrderEntry>& deferred);

}  // namespace tc
