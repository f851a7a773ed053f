// The pool of worker threads that decodes pictures for the texture cache,
// oldest request first, and the reading and decoding of one picture file.
#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/texture.h"

namespace wok {

// name: the picture's file name, for the decoder's error line.
using PictureDecoder = std::function<bool(const std::vector<uint8_t>& bytes, Image& out, const std::string& name)>;

// Reads the picture file at a path (at most kMaxPictureBytes) and decodes
// it; false when it cannot be read, the decoder refuses it or what it gives
// is no picture.
constexpr size_t kMaxPictureBytes = 64u << 20;
bool decodePictureFile(const std::string& path, const std::string& name, const PictureDecoder& decode, Image& out);

// One picture to decode. Shared by the texture (main thread) and the pool;
// everything past `path` is guarded by the pool's mutex.
struct DecodeJob {
    std::string name, path;
    int width = 0, height = 0;  // from the header
    PictureDecoder decode;
    enum State { Queued, Running, Done } state = Queued;
    bool dropped = false;  // its texture is gone: nobody takes the result
    bool ok = false;
    Image image;
};

// Worker threads that decode pictures, oldest request first. wait() takes a
// job still queued off the queue and runs it on the caller's thread.
class DecodePool {
public:
    explicit DecodePool(int threads);
    ~DecodePool();

    // A held job waits beside the queue until release() (or whoever needs it runs it).
    void push(std::shared_ptr<DecodeJob> job, bool held = false);
    // Queues every held job, in the order they came.
    void release();
    size_t heldCount();
    // Waits for the job; its result moves to the caller.
    void wait(const std::shared_ptr<DecodeJob>& job, Image& out, bool& ok);
    bool done(const std::shared_ptr<DecodeJob>& job);
    void drop(const std::shared_ptr<DecodeJob>& job);
    // To the front of the queue, in this order (held ones too).
    void hurry(const std::vector<std::shared_ptr<DecodeJob>>& jobs);
    void idle();
    // Runs every job still queued or held, on the caller's thread beside the
    // workers, and waits for those running: afterwards every job is done,
    // its result waiting for its texture (wait() and done() of any pool see it).
    void finish();

private:
    void work();

    // Takes the first queued job and runs it, the lock let go meanwhile.
    void runFront(std::unique_lock<std::mutex>& l);

    // Takes a queued or held job off its list (the caller holds the lock).
    bool unqueue(const std::shared_ptr<DecodeJob>& job);

    std::mutex m_;
    std::condition_variable wake_, done_;
    std::deque<std::shared_ptr<DecodeJob>> queue_, held_;
    std::vector<std::thread> workers_;
    int running_ = 0;
    bool stop_ = false;
};

}  // namespace wok
