// The headless driver; see HeadlessDriver.h.
#include "platform/headless/HeadlessDriver.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/base/FileUtils.h"
#include "engine/base/Random.h"
#include "engine/scene/Application.h"
#include "engine/scene/Layer.h"

namespace tc {

HeadlessDriver::HeadlessDriver(Options options) : options_(std::move(options)) {
    if (options_.dataDir.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "tinycrew-XXXXXX").string();
        std::vector<char> buf(pattern.begin(), pattern.end());
        buf.push_back('\0');
        if (::mkdtemp(buf.data())) {
            dataDir_ = buf.data();
            ownsDataDir_ = true;
        }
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
    if (ownsDataDir_) {
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
}

void HeadlessDriver::boot() {
    textures_ = std::make_unique<PngHeaderTextureLoader>();
    fonts_ = std::make_unique<FixedFontMetrics>();
    audio_ = std::make_unique<RecordingAudioBackend>();
    platform_ = std::make_unique<RecordingPlatformServices>();
    host_ = std::make_unique<RecordingHostBridge>();
    Director::Services s;
    s.textureLoader = textures_.get();
    s.fontMetrics = fonts_.get();
    s.audioBackend = audio_.get();
    s.platform = platform_.get();
    s.host = host_.get();
    s.storePath = dataDir_.empty() ? std::string() : storePath();
    director_ = std::make_unique<Director>(options_.view, s);
    Director* d = director_.get();
    audio_->setClock([d] { return d->gameTime(); });
}

void HeadlessDriver::restart() {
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
    step(static_cast<int>(std::lround(seconds / Director::kStepSeconds)));
}

Vec2 HeadlessDriver::design(float x, float y) const {
    return {x * options_.view.width / 1024.0f, y * options_.view.height / 768.0f};
}

Touch HeadlessDriver::makeTouch(Vec2 point, int id) {
    Vec2 inView{point.x, options_.view.height - point.y};
    Touch t;
    t.id = id;
    t.locationInView = inView;
    t.previousInView = inView;
    t.startInView = inView;
    for (auto& s : startOf_)
        if (s.first == id) t.startInView = s.second;
    for (auto& l : lastOf_)
        if (l.first == id) t.previousInView = l.second;
    return t;
}

void HeadlessDriver::touches(TouchPhase phase, const std::vector<std::pair<int, Vec2>>& fingers) {
    TouchList list;
    for (const auto& [id, point] : fingers) {
        if (phase == TouchPhase::Began) {
            startOf_.erase(std::remove_if(startOf_.begin(), startOf_.end(),
                                          [id = id](const auto& s) { return s.first == id; }),
                           startOf_.end());
            lastOf_.erase(std::remove_if(lastOf_.begin(), lastOf_.end(),
                                         [id = id](const auto& s) { return s.first == id; }),
                          lastOf_.end());
        }
        Touch t = makeTouch(point, id);
        if (phase == TouchPhase::Began) startOf_.push_back({id, t.locationInView});
        bool found = false;
        for (auto& l : lastOf_)
            if (l.first == id) {
                l.second = t.locationInView;
                found = true;
            }
        if (!found) lastOf_.push_back({id, t.locationInView});
        list.push_back(t);
    }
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
    Touch t = makeTouch(point, id);
    t.startInView = t.previousInView = t.locationInView;
    director_->queueTouches(TouchPhase::Began, {t});
    director_->queueTouches(TouchPhase::Ended, {t});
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
    if (Application* app = Application::get()) app->applicationDidEnterBackground();
}

void HeadlessDriver::foreground() {
    if (Application* app = Application::get()) app->applicationWillEnterForeground();
}

}  // namespace tc
