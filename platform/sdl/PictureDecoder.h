// Decoding pictures (and making scaled copies of them) off the main thread. Building a scene names
// dozens of pictures; decoding them where they are named would stall the frame for a tenth of a
// second or more. The decoder hands each one to a few worker threads and gives back a slot that
// fills in when the pixels are ready; the main thread waits on a slot only when it must draw the
// picture before its turn came. Surfaces are plain memory, so decoding and freeing them is safe on
// any thread; textures are made from them on the main thread only (SdlTextureData).
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdl/SdlHandles.h"

namespace tc::sdl {

// One picture on its way: done once the decode has finished, with pixels or without them (a
// file that cannot be decoded, or a decoder shut down first).
class DecodeSlot {
public:
    bool isDone() const;
    // Blocks until the decode has finished; the pixels, taken (null after a failure).
    SurfacePtr take();
    void finish(SurfacePtr pixels);

private:
    mutable std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    SurfacePtr pixels_;
};

class PictureDecoder {
public:
    PictureDecoder();
    // Finishes the slots still queued without pixels and joins the workers.
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    // Queues the encoded picture `bytes` (`name` for refusal lines) and returns its slot.
    std::shared_ptr<DecodeSlot> decode(const std::string& name, std::string bytes);
    // Queues other work making pixels (a scaled copy of a picture); `make` runs on a worker and
    // must touch nothing the main thread changes meanwhile.
    std::shared_ptr<DecodeSlot> run(std::function<SurfacePtr()> make);

private:
    struct Job {
        std::function<SurfacePtr()> make;
        std::shared_ptr<DecodeSlot> slot;
    };
    void work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace tc::sdl
