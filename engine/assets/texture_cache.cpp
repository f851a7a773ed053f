#include "engine/assets/texture_cache.h"

#include <dirent.h>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/assets/placeholder_table.h"
#include "engine/core/director.h"

namespace wok {

namespace {

bool& cacheGone() {
    static bool gone = false;
    return gone;
}

// What a picture's pixels take in memory once decoded (nothing for a placeholder).
size_t pixelBytes(const Texture* t) {
    return t->isFromFile() ? size_t(t->getPixelsWide()) * size_t(t->getPixelsHigh()) * 4 : 0;
}

}  // namespace

TextureCache& TextureCache::instance() {
    static TextureCache c;
    return c;
}

TextureCache::~TextureCache() {
    weak_.clear();
    textures_.clear();
    prefetched_.clear();
    ahead_.clear();
    pool_.reset();
    cacheGone() = true;
}

bool TextureCache::gone() { return cacheGone(); }

void TextureCache::setDecoder(Decoder d, Probe probe) {
    decoder_ = std::move(d);
    probe_ = std::move(probe);
}

int TextureCache::decodeThreads() const {
    if (threads_ >= 0) return threads_;
    unsigned hw = std::thread::hardware_concurrency();
    return std::clamp(int(hw) - 1, 1, 8);
}

void TextureCache::setDecodeThreads(int n) {
    n = n < 0 ? -1 : std::min(n, 64);
    if (n == threads_) return;
    // Every decode still to do (a texture held by sprites alone, one held
    // back for a screen's first frame) is done before its pool goes; its
    // texture takes the result when it needs it.
    if (pool_) pool_->finish();
    pool_.reset();
    threads_ = n;
}

void TextureCache::servePicturesByMmap() {
    static const bool once = (mallopt(M_MMAP_THRESHOLD, 128 * 1024), true);
    (void)once;
}

DecodePool& TextureCache::pool() {
    if (!pool_) {
        servePicturesByMmap();
        pool_ = std::make_unique<DecodePool>(decodeThreads());
    }
    return *pool_;
}

void TextureCache::dropJob(const std::shared_ptr<DecodeJob>& job) {
    if (pool_) pool_->drop(job);  // without a pool, no worker has the job
}

void TextureCache::hurry(const std::vector<Texture*>& textures) {
    std::vector<std::shared_ptr<DecodeJob>> jobs;
    for (Texture* t : textures)
        if (t && t->job_) jobs.push_back(t->job_);
    if (!jobs.empty()) pool().hurry(jobs);
}

void TextureCache::waitForDecodes() {
    if (!pool_) return;
    pool_->release();
    pool_->idle();
}

void TextureCache::startRecording() {
    recording_ = true;
    recorded_.clear();
    recordedSet_.clear();
}

std::vector<std::string> TextureCache::stopRecording() {
    recording_ = false;
    recordedSet_.clear();
    return std::move(recorded_);
}

Texture* TextureCache::addImage(const std::string& name) {
    if (recording_ && recordedSet_.insert(name).second) recorded_.push_back(name);
    if (usingScreen_) noteScreenAsk(name);
    auto w = weak_.find(name);
    if (w != weak_.end()) {  // still held since the cache was emptied: shared again
        textures_.emplace(name, Ptr<Texture>(w->second));
        weak_.erase(w);
    }
    auto it = textures_.find(name);
    auto pre = prefetched_.find(name);
    if (it != textures_.end()) {
        if (pre != prefetched_.end()) taken_.insert(name);
        Texture* t = it->second.get();
        t->unheldScans_ = 0;  // in use: a frame animation asks for its pictures by name, one at a time
        decodeAgain(t);
        return t;
    }
    if (pre != prefetched_.end()) {
        Texture* t = pre->second.get();
        textures_.emplace(name, std::move(pre->second));
        prefetched_.erase(pre);
        return t;
    }
    if (auto ahead = ahead_.find(name); ahead != ahead_.end()) {
        Texture* t = ahead->second.get();
        aheadBytes_ -= pixelBytes(t);
        textures_.emplace(name, std::move(ahead->second));
        ahead_.erase(ahead);
        return t;
    }
    Texture* t = load(name);
    textures_.emplace(name, Ptr<Texture>(t));
    t->release();
    return t;
}

void TextureCache::noteScreenAsk(const std::string& name) {
    if (!built_.count(name) && !use_.lastAt.count(name)) use_.later.push_back(name);
    use_.lastAt[name] = use_.later.size();
    if (planPlace_.count(name) && planSeen_.insert(name).second) ++planAsked_;
}

bool TextureCache::stillToBeAskedFor(const std::string& name) const {
    size_t last;
    if (auto it = plan_.lastAt.find(name); it != plan_.lastAt.end()) {
        last = it->second;
    } else if (auto place = planPlace_.find(name); place != planPlace_.end()) {
        last = place->second + 1;
    } else {
        return false;
    }
    // At its last ask as planned, `last` of the plan had been asked for; it goes with the next one.
    return planAsked_ <= last;
}

void TextureCache::planScreen(const std::vector<std::string>& built, const ScreenUse& plan, int holdFrames) {
    takeScreenUse();
    usingScreen_ = true;
    built_ = std::set<std::string>(built.begin(), built.end());
    plan_ = plan;
    for (size_t i = 0; i < plan_.later.size(); ++i) planPlace_.emplace(plan_.later[i], i);
    aheadHold_ = holdFrames;
}

TextureCache::ScreenUse TextureCache::takeScreenUse() {
    ScreenUse used = std::move(use_);
    use_ = {};
    usingScreen_ = false;
    built_.clear();
    plan_ = {};
    planPlace_.clear();
    planSeen_.clear();
    ahead_.clear();
    aheadNext_ = aheadBytes_ = planAsked_ = 0;
    aheadHold_ = 0;
    return used;
}

void TextureCache::readAhead() {
    if (!usingScreen_ || aheadNext_ >= plan_.later.size()) return;
    if (aheadHold_ > 0 && --aheadHold_ > 0) return;
    // Only where the workers decode: a picture read here is never decoded on the main thread.
    if (!decoder_ || !probe_ || decodeThreads() <= 0) return;
    for (size_t read = 0; read < kDeferredReadsPerFrame && aheadNext_ < plan_.later.size() && aheadBytes_ < kAheadBytes;) {
        const std::string& name = plan_.later[aheadNext_++];
        if (planSeen_.count(name) || ahead_.count(name) || prefetched_.count(name) || getTextureForKey(name)) continue;
        Texture* t = load(name);
        ahead_.emplace(name, Ptr<Texture>(t));
        t->release();
        aheadBytes_ += pixelBytes(t);
        ++read;
    }
}

void TextureCache::prefetch(const std::vector<std::string>& names, size_t drawnFirst) {
    prefetch(names, drawnFirst, 0);
}

void TextureCache::prefetch(const std::vector<std::string>& names, size_t drawnFirst, int holdFrames) {
    if (holdFrames > 0) holdFrames_ = holdFrames;
    for (size_t i = 0; i < names.size(); ++i) prefetchOne(names[i], i < drawnFirst, holdFrames > 0);
}

void TextureCache::prefetchOne(const std::string& name, bool drawnFirst, bool deferRead) {
    if (prefetched_.count(name)) return;
    if (Texture* held = getTextureForKey(name)) {
        // Still alive (this screen or the one being left holds it). What the
        // next screen's first frame draws is kept for it, not read again;
        // the rest may go with the screen being left and is read again then.
        if (drawnFirst) {
            prefetched_.emplace(name, Ptr<Texture>(held));
            early_.push_back(name);
        }
        return;
    }
    if (deferRead) {
        deferred_.push_back({name, drawnFirst});
        return;
    }
    // What the first frames do not draw is decoded only once the screen has come.
    Texture* t = load(name, !drawnFirst);
    prefetched_.emplace(name, Ptr<Texture>(t));
    t->release();
    if (drawnFirst && t->isFromFile()) early_.push_back(name);
}

void TextureCache::holdDecodes() {
    holding_ = true;
    releaseFrames_ = 0;
}

void TextureCache::releaseHeldDecodes(int frames) {
    holding_ = false;
    releaseFrames_ = std::max(1, frames);
}

size_t TextureCache::heldDecodes() { return pool_ ? pool_->heldCount() : 0; }

void TextureCache::watchDrawn(int frames) {
    // The next frame's start still sees the screen before: it is skipped.
    watchFrames_ = frames > 0 ? frames + 1 : 0;
    watchStarted_ = false;
    watched_.clear();
    watchedSet_.clear();
}

std::vector<std::string> TextureCache::takeWatchedDrawn() {
    watchFrames_ = 0;
    watchedSet_.clear();
    return std::move(watched_);
}

void TextureCache::letGoOfUnheld() {
    const int scans = kUnheldFramesBeforeLettingGo / kUnheldScanFrames;
    for (auto& [name, p] : textures_) {
        Texture* t = p.get();
        // Only a picture whose CPU copy already went (uploaded, read from its
        // file): the file brings it back. Prefetched ones are held twice.
        bool unheld = t->getReferenceCount() == 1 && t->fromFile_ && t->freed_ && !t->keepPixels_ && !t->job_ &&
                      t->backendHandle && t->onDestroy && !stillToBeAskedFor(name);
        if (!unheld) {
            t->unheldScans_ = 0;
            continue;
        }
        if (++t->unheldScans_ < scans) continue;
        t->unheldScans_ = 0;
        t->letGo_ = true;
        t->dropBackendCopy();
    }
}

void TextureCache::decodeAgain(Texture* t) {
    if (!t->letGo_ || t->job_ || !t->freed_) return;
    t->letGo_ = false;
    auto path = FileSystem::fullPath(t->name_);
    if (!path || !decoder_ || decodeThreads() <= 0) return;  // read again at its first draw
    t->freed_ = false;
    queueDecode(t, *path, t->getPixelsWide(), t->getPixelsHigh(), false);
}

void TextureCache::queueDecode(Texture* t, const std::string& path, int w, int h, bool held) {
    auto job = std::make_shared<DecodeJob>();
    job->name = t->name_;
    job->path = path;
    job->width = w;
    job->height = h;
    job->decode = decoder_;
    t->job_ = job;
    pool().push(std::move(job), held);
}

void TextureCache::frameStarted() {
    if (++framesToScan_ >= kUnheldScanFrames) {
        framesToScan_ = 0;
        letGoOfUnheld();
    }
    if (watchFrames_ > 0 && watchStarted_) {
        // What the frame before drew: the running scene as it was drawn.
        --watchFrames_;
        Director& d = Director::instance();
        for (Texture* t : picturesDrawnBy(d.getRunningScene(), d.getWinSize()))
            if (getTextureForKey(t->getName()) == t && watchedSet_.insert(t->getName()).second)
                watched_.push_back(t->getName());
    }
    if (watchFrames_ > 0 && !watchStarted_) {
        watchStarted_ = true;
        --watchFrames_;
    }
    if (releaseFrames_ > 0 && --releaseFrames_ == 0 && pool_) pool_->release();
    readAhead();
    if (deferred_.empty()) return;
    if (holdFrames_ > 0) --holdFrames_;
    if (holdFrames_ > 0) return;
    for (size_t read = 0; read < kDeferredReadsPerFrame && !deferred_.empty();) {
        Deferred d = std::move(deferred_.front());
        deferred_.pop_front();
        bool reads = !prefetched_.count(d.name) && !getTextureForKey(d.name);
        prefetchOne(d.name, d.drawnFirst, false);
        read += reads;
    }
}

void TextureCache::dropPrefetched() {
    // A cached picture kept only for a guess that missed goes, as emptying the cache would have let it.
    for (auto& [name, t] : prefetched_) {
        auto it = textures_.find(name);
        if (it != textures_.end() && it->second == t && !taken_.count(name) && t->getReferenceCount() == 2)
            textures_.erase(it);
    }
    prefetched_.clear();
    taken_.clear();
    early_.clear();
    earlyNext_ = 0;
    deferred_.clear();
    holdFrames_ = 0;
}

Texture* TextureCache::nextEarlyUpload() {
    while (earlyNext_ < early_.size()) {
        auto it = prefetched_.find(early_[earlyNext_]);
        Texture* t = it == prefetched_.end() ? getTextureForKey(early_[earlyNext_]) : it->second.get();
        if (t && t->isLoading() && !t->pollLoading()) return nullptr;  // the next one is not decoded yet
        ++earlyNext_;
        if (t && !t->backendHandle && !t->isPlaceholder() && !t->image().rgba.empty()) return t;
    }
    return nullptr;
}

Texture* TextureCache::load(const std::string& name, bool held) {
    auto* t = new Texture();
    t->name_ = name;
    bool decoded = false;
    if (decoder_) {
        auto path = FileSystem::fullPath(name);
        // A missing picture is a placeholder without a word; one that is there but no file is said once.
        if (!path && FileSystem::isNotAFile(name) && saidNotAFile_.insert(name).second)
            std::fprintf(stderr, "texture: %s: not a file\n", name.c_str());
        if (path) {
            std::vector<uint8_t> head, tail;
            int w = 0, h = 0;
            if (probe_ && decodeThreads() > 0 && FileSystem::readEnds(*path, kProbeHead, kProbeTail, head, tail, kMaxPictureBytes) && probe_(head, tail, w, h) &&
                w > 0 && h > 0) {
                t->size_ = Size((float)w, (float)h);
                queueDecode(t, *path, w, h, held || holding_);
                decoded = true;
            } else {
                Image img;
                if (decodeNow(*path, name, img)) {
                    t->size_ = Size((float)img.width, (float)img.height);
                    t->image_ = std::move(img);
                    decoded = true;
                }
            }
        }
    }
    if (decoded) {
        t->fromFile_ = true;
    } else {
        t->size_ = placeholderSize(name);
        t->placeholder_ = true;
    }
    return t;
}

bool TextureCache::decodeNow(const std::string& path, const std::string& name, Image& out) {
    if (!waitObserver_) return decodePictureFile(path, name, decoder_, out);
    auto start = std::chrono::steady_clock::now();
    bool ok = decodePictureFile(path, name, decoder_, out);
    waitObserver_(name, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    return ok;
}

Texture* TextureCache::getTextureForKey(const std::string& name) const {
    auto it = textures_.find(name);
    if (it != textures_.end()) return it->second.get();
    auto w = weak_.find(name);
    return w == weak_.end() ? nullptr : w->second;
}

void TextureCache::removeAllTextures() {
    // Those still held are known by name until their last holder lets them go.
    for (auto& [name, t] : textures_)
        if (t->getReferenceCount() > 1) weak_[name] = t.get();
    textures_.clear();
}

void TextureCache::forget(Texture* t) {
    auto it = weak_.find(t->getName());
    if (it != weak_.end() && it->second == t) weak_.erase(it);
}

void TextureCache::reset() {
    takeScreenUse();
    weak_.clear();
    textures_.clear();
    dropPrefetched();
    holding_ = false;
    releaseFrames_ = 0;
    watchFrames_ = 0;  // what was seen stays for takeWatchedDrawn()
    if (pool_) pool_->release();
    placeholderSizes_.clear();
    saidNotAFile_.clear();
    waitObserver_ = nullptr;
}

bool TextureCache::loadPlaceholderTable(const std::string& path) {
    std::map<std::string, Size> rows;
    if (!ReadPlaceholderTable(path, rows)) return false;
    for (auto& [k, v] : rows) placeholderSizes_[k] = v;
    return true;
}

bool TextureCache::loadPlaceholderTables(const std::string& assetFolder) {
    const bool table = loadPlaceholderTable(assetFolder + "/placeholders.tsv");
    const std::string dir = assetFolder + "/placeholders.d";
    std::vector<std::string> files;
    if (DIR* d = ::opendir(dir.c_str())) {
        while (dirent* e = ::readdir(d)) {
            std::string n = e->d_name;
            if (n.size() > 4 && n.compare(n.size() - 4, 4, ".tsv") == 0) files.push_back(n);
        }
        ::closedir(d);
    }
    std::sort(files.begin(), files.end());  // a fixed order, so later files win the same way everywhere
    for (const auto& f : files) loadPlaceholderTable(dir + "/" + f);
    return table;
}

Size TextureCache::placeholderSize(const std::string& name) const {
    auto it = placeholderSizes_.find(name);
    return it == placeholderSizes_.end() ? kDefaultPlaceholder : it->second;
}

}  // namespace wok
