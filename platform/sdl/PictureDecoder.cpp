// Pictures decoded on worker threads; see PictureDecoder.h.
#include "platform/sdl/PictureDecoder.h"

#include <SDL_thread.h>

#include <algorithm>

#include "platform/sdl/SdlTextureLoader.h"

namespace tc::sdl {

namespace {
// Enough threads to decode a scene's pictures within the first half of its fade, while
// leaving a core to the frame loop.
unsigned workerCount() {
    unsigned cores = std::thread::hardware_concurrency();
    return std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 4u);
}
}  // namespace

bool DecodeSlot::isDone() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return finished_;
}

SurfacePtr DecodeSlot::take() {
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [this] { return finished_; });
    return std::move(pixels_);
}

void DecodeSlot::finish(SurfacePtr pixels) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        pixels_ = std::move(pixels);
        finished_ = true;
    }
    done_.notify_all();
}

PictureDecoder::PictureDecoder() {
    unsigned n = workerCount();
    for (unsigned i = 0; i < n; ++i) workers_.emplace_back([this] { work(); });
}

PictureDecoder::~PictureDecoder() {
    std::deque<Job> abandoned;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        abandoned.swap(jobs_);
    }
    wake_.notify_all();
    for (std::thread& t : workers_) t.join();
    for (Job& job : abandoned) job.slot->finish(nullptr);
}

std::shared_ptr<DecodeSlot> PictureDecoder::decode(const std::string& name, std::string bytes) {
    return run([name, bytes = std::move(bytes)] { return decodePicture(name, bytes); });
}

std::shared_ptr<DecodeSlot> PictureDecoder::run(std::function<SurfacePtr()> make) {
    auto slot = std::make_shared<DecodeSlot>();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back({std::move(make), slot});
    }
    wake_.notify_one();
    return slot;
}

void PictureDecoder::work() {
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) {
                // SDL keeps per-thread state (the error text of a failed decode) that it frees
                // only for its own threads.
                SDL_TLSCleanup();
                return;
            }
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job.slot->finish(job.make());
    }
}

}  // namespace tc::sdl
