/*
 * Decodes picture files on worker threads and hands each result to the caller that waits for it. A
 * job sits in queue_, or in held_ until it is released or hurried, is run by a worker or by a
 * caller inside wait() or finish(), and ends as Done. The lists, the running count and the job
 * states change under m_, while reading and decoding run with the lock let go. wake_ tells workers
 * of new jobs or of the end; done_ tells waiting callers that a worker's job is through.
 */
#include "engine/assets/decode_pool.h"

#include <algorithm>

#include "engine/assets/file_system.h"

namespace wok {

namespace {

// Four bytes per pixel: a 2 x 3 picture must hold exactly 24. The cast comes first so that the
// product is worked out in size_t and not in int.
bool validImage(const Image& img) {
    return img.width > 0 && img.height > 0 && img.rgba.size() == (size_t)img.width * img.height * 4;
}

void runJob(DecodeJob& job, Image& out, bool& ok) {
    // The size must match the one the job was made with; a file that decodes well but to another
    // size counts as failed, and its pixels are thrown away.
    ok = decodePictureFile(job.path, job.name, job.decode, out) && out.width == job.width && out.height == job.height;
    if (!ok) out = Image{};
}

}  // namespace

bool decodePictureFile(const std::string& path, const std::string& name, const PictureDecoder& decode, Image& out) {
    std::vector<uint8_t> bytes;
    if (!FileSystem::readPath(path, bytes, kMaxPictureBytes)) return false;
    return decode(bytes, out, name) && validImage(out);
}

DecodePool::DecodePool(int threads) {
    for (int i = 0; i < threads; ++i) workers_.emplace_back([this] { work(); });
}

DecodePool::~DecodePool() {
    {
        // At exit: jobs still queued or held go unrun (finish() runs them first).
        std::lock_guard<std::mutex> l(m_);
        // Set under the lock, so a worker cannot miss it between testing the condition and going
        // to sleep. The joins come after the lock is let go, as a worker in mid-job needs it to
        // finish.
        stop_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    for (auto& t : workers_) t.join();
}

void DecodePool::push(std::shared_ptr<DecodeJob> job, bool held) {
    {
        std::lock_guard<std::mutex> l(m_);
        (held ? held_ : queue_).push_back(std::move(job));
    }
    if (!held) wake_.notify_one();
}

void DecodePool::release() {
    {
        std::lock_guard<std::mutex> l(m_);
        if (held_.empty()) return;
        for (auto& j : held_) queue_.push_back(std::move(j));
        held_.clear();
    }
    wake_.notify_all();
}

size_t DecodePool::heldCount() {
    std::lock_guard<std::mutex> l(m_);
    return held_.size();
}

// A job not yet begun, held or not, is run right here instead of waiting for a worker. Otherwise
// the caller sleeps until it is Done, or goes straight on if it is. The image is moved out, so it
// can be collected once.
void DecodePool::wait(const std::shared_ptr<DecodeJob>& job, Image& out, bool& ok) {
    std::unique_lock<std::mutex> l(m_);
    if (job->state == DecodeJob::Queued) {
        unqueue(job);
        job->state = DecodeJob::Running;
        l.unlock();
        runJob(*job, out, ok);
        l.lock();
        job->state = DecodeJob::Done;
        return;
    }
    done_.wait(l, [&] { return job->state == DecodeJob::Done; });
    out = std::move(job->image);
    ok = job->ok;
}

bool DecodePool::done(const std::shared_ptr<DecodeJob>& job) {
    std::lock_guard<std::mutex> l(m_);
    return job->state == DecodeJob::Done;
}

void DecodePool::drop(const std::shared_ptr<DecodeJob>& job) {
    std::lock_guard<std::mutex> l(m_);
    // For a job now running, the flag makes runFront() discard the result when it comes in.
    job->dropped = true;
    job->image = Image{};
    if (job->state == DecodeJob::Queued) unqueue(job);
}

void DecodePool::hurry(const std::vector<std::shared_ptr<DecodeJob>>& jobs) {
    bool moved = false;
    {
        std::lock_guard<std::mutex> l(m_);
        // Walked backwards because each job goes to the very front: hurrying A, B with C queued
        // puts B first, then A, which gives A, B, C.
        for (auto j = jobs.rbegin(); j != jobs.rend(); ++j) {
            if ((*j)->state != DecodeJob::Queued || !unqueue(*j)) continue;
            queue_.push_front(*j);
            moved = true;
        }
    }
    if (moved) wake_.notify_all();
}

void DecodePool::idle() {
    std::unique_lock<std::mutex> l(m_);
    // Held jobs do not count here; they may still be waiting when this returns.
    done_.wait(l, [&] { return queue_.empty() && running_ == 0; });
}

void DecodePool::finish() {
    std::unique_lock<std::mutex> l(m_);
    for (auto& j : held_) queue_.push_back(std::move(j));
    held_.clear();
    while (!queue_.empty()) runFront(l);
    done_.wait(l, [&] { return running_ == 0; });
}

void DecodePool::work() {
    std::unique_lock<std::mutex> l(m_);
    for (;;) {
        wake_.wait(l, [&] { return stop_ || !queue_.empty(); });
        if (stop_) return;
        runFront(l);
    }
}

// Call with the lock held and the queue not empty; it returns with the lock held again.
void DecodePool::runFront(std::unique_lock<std::mutex>& l) {
    std::shared_ptr<DecodeJob> job = std::move(queue_.front());
    queue_.pop_front();
    job->state = DecodeJob::Running;
    // Raised before the lock is let go, so idle() and finish() cannot see an empty queue and no
    // running job while this one is being decoded.
    ++running_;
    l.unlock();
    // Decoded into a local image, because drop() may clear job->image in the meantime.
    Image img;
    bool ok = false;
    runJob(*job, img, ok);
    l.lock();
    --running_;
    job->state = DecodeJob::Done;
    if (!job->dropped) {
        job->image = std::move(img);
        job->ok = ok;
    }
    done_.notify_all();
}

bool DecodePool::unqueue(const std::shared_ptr<DecodeJob>& job) {
    for (auto* list : {&queue_, &held_}) {
        auto it = std::find(list->begin(), list->end(), job);
        if (it != list->end()) {
            list->erase(it);
            return true;
        }
    }
    return false;
}

}  // namespace wok
