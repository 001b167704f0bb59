// State dumps; see StateDump.h.
#include "testkit/script/StateDump.h"

#include <nlohmann/json.hpp>

#include "engine/base/FileUtils.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/storage/KeyValueStore.h"

namespace tc::script {

namespace {
using nlohmann::json;

// Floats rounded to 1/1000, so that dumps compare as text across runs.
double r3(double v) {
    return std::round(v * 1000.0) / 1000.0;
}

// Calls itself for each child, so the whole tree is written, invisible nodes included. Name, tag,
// globalZ and children are left out when they hold nothing special, so a reader must take a
// missing key as the default.
json nodeJson(Node* n) {
    json j;
    j["class"] = n->className();
    if (auto* item = dynamic_cast<MenuItemImage*>(n))
        j["picture"] = item->getNormalImage();
    else if (auto* s = dynamic_cast<Sprite*>(n))
        j["picture"] = s->getFileName();
    else if (auto* bar = dynamic_cast<ProgressTimer*>(n)) {
        j["picture"] = bar->getSprite() ? bar->getSprite()->getFileName() : "";
        j["percentage"] = r3(bar->getPercentage());
    }
    if (auto* l = dynamic_cast<Label*>(n)) j["text"] = l->getString();
    if (!n->getName().empty()) j["name"] = n->getName();
    if (n->getTag() != Node::kInvalidTag) j["tag"] = n->getTag();
    Rect box = n->getBoundingBox();
    // Must stay the same calculation as worldBox() in the runner, so that the centre of a dumped
    // box is where a tap on that picture lands.
    if (Node* p = n->getParent()) box = p->nodeToWorldTransform().applyToRect(box);
    j["box"] = {r3(box.minX()), r3(box.minY()), r3(box.size.width), r3(box.size.height)};
    j["opacity"] = n->getOpacity();
    j["visible"] = n->isVisible();
    j["z"] = n->getLocalZOrder();
    if (n->getGlobalZOrder() != 0) j["globalZ"] = n->getGlobalZOrder();
    j["actions"] = n->getNumberOfRunningActions();
    if (auto* sk = dynamic_cast<SkeletonAnimation*>(n)) {
        json tracks = json::array();
        // Each track gets an entry in order, so the position in the array is the track number.
        for (int t = 0; t < sk->tracks().trackCount(); ++t)
            tracks.push_back(sk->getCurrentAnimationName(t));
        j["animations"] = tracks;
    }
    json children = json::array();
    for (const auto& c : n->childrenList()) children.push_back(nodeJson(c.get()));
    if (!children.empty()) j["children"] = children;
    return j;
}

// Starts as an object so that an empty store is written as {} and not as null.
json storeJson(const KeyValueStore& store) {
    json j = json::object();
    for (const auto& [key, value] : store.entries()) {
        // visit() writes each value with its own type, so numbers, booleans and strings stay
        // distinct in the JSON. The key is captured under a new name because C++17 lambdas cannot
        // capture a structured binding directly.
        std::visit([&j, &k = key](const auto& v) { j[k] = v; }, value);
    }
    return j;
}
}  // namespace

// No scene gives "none", and a plain scene without children keeps the name "Scene".
std::string sceneClassName(Node* scene) {
    if (!scene) return "none";
    std::string name = scene->className();
    if (name == "Scene" && !scene->childrenList().empty())
        return scene->childrenList().front()->className();
    return name;
}

std::string stateJson(const RunContext& ctx) {
    Director& d = *ctx.director;
    json j;
    j["time"] = r3(d.gameTime());
    j["steps"] = d.stepCount();
    j["scene"] = sceneClassName(d.getRunningScene());
    // Without a running scene the key stays and holds null.
    j["tree"] = d.getRunningScene() ? nodeJson(d.getRunningScene()) : json();
    json audio = json::array();
    for (const auto& c : ctx.audio->log()) {
        json a = {{"time", r3(c.time)}, {"op", c.op}};
        if (!c.file.empty()) a["file"] = c.file;
        if (c.id) a["id"] = c.id;
        if (c.op == "playEffect" || c.op == "playMusic") a["loop"] = c.loop;
        if (c.op == "setEffectsVolume") a["volume"] = r3(c.volume);
        audio.push_back(a);
    }
    j["audio"] = audio;
    j["host"] = ctx.host->calls;
    j["links"] = ctx.platform->links;
    j["store"] = storeJson(d.store());
    // Text that is not valid UTF-8 gets replacement characters; with the default handler dump()
    // would throw and the state would be lost.
    return j.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

bool writeStateDump(const RunContext& ctx, const std::string& path) {
    return FileUtils::writeOutput(path, stateJson(ctx));
}

}  // namespace tc::script
