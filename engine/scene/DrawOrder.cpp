// Drawing order; see DrawOrder.h.
#include "engine/scene/DrawOrder.h"

#include "engine/scene/Node.h"

namespace tc {

namespace {
struct Walker {
    bool includeHidden;
    std::vector<DrawOrderEntry>& out;
    std::vector<DrawOrderEntry>& deferred;
    bool insideDeferred = false;

    void visit(Node* node, const AffineTransform& parentWorld) {
        if (!includeHidden && !node->isVisible()) return;
        AffineTransform world = node->nodeToParentTransform().then(parentWorld);
        if (!insideDeferred && node->getGlobalZOrder() > 0) {
            deferred.push_back({node, world});
            return;
        }
        const auto& kids = node->sortedChildren();
        size_t i = 0;
        for (; i < kids.size() && kids[i]->getLocalZOrder() < 0; ++i) visit(kids[i], world);
        out.push_back({node, world});
        for (; i < kids.size(); ++i) visit(kids[i], world);
    }
};
}  // namespace

void collectDrawOrder(Node* root, bool includeHidden, std::vector<DrawOrderEntry>& out,
                      std::vector<DrawOrderEntry>& deferred) {
    out.clear();
    deferred.clear();
    if (!root) return;
    Walker w{includeHidden, out, deferred};
    // The root's own transform places the scene; a scene normally sits at the origin.
    w.visit(root, AffineTransform::identity());
    if (deferred.empty()) return;
    // Insertion sort: stable, no allocation, and there are only ever a few such subtrees.
    for (size_t i = 1; i < deferred.size(); ++i) {
        DrawOrderEntry e = deferred[i];
        size_t j = i;
        for (; j > 0 && deferred[j - 1].node->getGlobalZOrder() > e.node->getGlobalZOrder(); --j)
            deferred[j] = deferred[j - 1];
        deferred[j] = e;
    }
    // Each deferred subtree is drawn whole, in its own tree order.
    Walker inner{includeHidden, out, deferred, true};
    for (size_t k = 0; k < deferred.size(); ++k) {
        Node* parent = deferred[k].node->getParent();
        AffineTransform parentWorld =
            parent ? parent->nodeToWorldTransform() : AffineTransform::identity();
        inner.visit(deferred[k].node, parentWorld);
    }
}

}  // namespace tc
