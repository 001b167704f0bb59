// The headless driver; see HeadlessDriver.h.
#include "platform/headless/HeadlessDriver.h"

#include <cmath>
#include <filesystem>

#include "engine/base/FileUtils.h"
#include "engine/base/Random.h"
#include "engine/scene/Application.h"
#include "engine/scene/Layer.h"

namespace tc {

// Boots a director on a headless backend and plays the part of the platform for it. Touch calls
// turn points into view pixels, let the tracker complete them, queue them on the director and run
// one step, so the step has been run when the call returns. The data folder, search paths and
// random seed are settled before boot(), so that the director starts with them in place.
HeadlessDriver::HeadlessDriver(Options options) : options_(std::move(options)) {
    if (options_.dataDir.empty()) {
        ownDataDir_ = std::make_unique<TempDir>();
        dataDir_ = ownDataDir_->path();
    } else {
        dataDir_ = options_.dataDir;
        std::error_code ec;
        std::filesystem::create_directories(dataDir_, ec);
    }
    if (!options_.assetPaths.empty()) FileUtils::setSearchPaths(options_.assetPaths);
    if (options_.seeded)
        Random::setSeed(options_.seed);
    else
        Random::clearSeed();
    boot();
}

HeadlessDriver::~HeadlessDriver() {
    director_.reset();
}

void HeadlessDriver::boot() {
    backend_ = makeHeadlessBackend();
    director_ = backend_->makeDirector(options_.view, dataDir_.empty() ? "" : storePath());
}

void HeadlessDriver::restart() {
    // The old director must go first: boot() replaces the backend, and the director still holds
    // pointers into the old one.
    director_.reset();
    boot();
}

void HeadlessDriver::runScene(Scene* scene) {
    director_->runWithScene(scene);
}

void HeadlessDriver::step(int n) {
    for (int i = 0; i < n; ++i) director_->step();
}

void HeadlessDriver::advance(double seconds) {
    // Rounding keeps a quotient that lands just under a whole number from losing a step.
    step(static_cast<int>(std::lround(seconds / Director::kStepSeconds)));
}

Vec2 HeadlessDriver::design(float x, float y) const {
    return {x * options_.view.width / 1024.0f, y * options_.view.height / 768.0f};
}

Touch HeadlessDriver::inView(Vec2 point, int id) const {
    Touch t;
    t.id = id;
    // Flips y, as the view counts down from the top: in a view 768 high, y 700 becomes 68.
    t.locationInView = {point.x, options_.view.height - point.y};
    return t;
}

void HeadlessDriver::touches(TouchPhase phase, const std::vector<std::pair<int, Vec2>>& fingers) {
    TouchList list;
    for (const auto& [id, point] : fingers) list.push_back(inView(point, id));
    tracker_.fill(phase, list);
    director_->queueTouches(phase, std::move(list));
    step();
}

void HeadlessDriver::touchDown(Vec2 p, int id) {
    touches(TouchPhase::Began, {{id, p}});
}
void HeadlessDriver::touchMove(Vec2 p, int id) {
    touches(TouchPhase::Moved, {{id, p}});
}
void HeadlessDriver::touchUp(Vec2 p, int id) {
    touches(TouchPhase::Ended, {{id, p}});
}
void HeadlessDriver::touchCancel(Vec2 p, int id) {
    touches(TouchPhase::Cancelled, {{id, p}});
}

void HeadlessDriver::tap(Vec2 point, int id) {
    TouchList began{inView(point, id)};
    tracker_.fill(TouchPhase::Began, began);
    // Copied from the filled list before that list is moved into the queue. Both phases are queued
    // ahead of the single step, so the game gets them in order within it.
    TouchList ended = began;
    tracker_.fill(TouchPhase::Ended, ended);
    director_->queueTouches(TouchPhase::Began, std::move(began));
    director_->queueTouches(TouchPhase::Ended, std::move(ended));
    step();
}

void HeadlessDriver::back() {
    director_->queueKey(KeyCode::Back, true);
    director_->queueKey(KeyCode::Back, false);
    step();
}

void HeadlessDriver::tilt(double x, double y, double z) {
    Acceleration a;
    a.x = x;
    a.y = y;
    a.z = z;
    a.timestamp = director_->gameTime();
    director_->queueAcceleration(a);
    step();
}

void HeadlessDriver::background() {
    // Goes straight to the Application, so unlike the input calls it queues nothing and runs no
    // step.
    if (Application* app = Application::get()) app->applicationDidEnterBackground();
}

void HeadlessDriver::foreground() {
    if (Application* app = Application::get()) app->applicationWillEnterForeground();
}

}  // namespace tc
