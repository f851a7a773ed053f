// The texture cache: one texture per file name, its pictures decoded on a
// pool of worker threads (engine/assets/decode_pool.h).
//
// Pictures are decoded off the main thread. addImage() reads only the file's
// header (through the decoder's probe) and gives the texture its size at once;
// the pixels are decoded on a pool of worker threads. Whatever needs the
// pixels (image(), isPlaceholder(), the renderer's first draw) waits for that
// one picture: a decode still queued is taken off the queue and done at once
// on the calling thread. A file whose header the probe cannot read is decoded
// at once, as is every file when no probe is installed or the pool has no
// threads. A file whose header reads but whose pixels do not decode keeps the
// header's size and is drawn as a placeholder.
//
// A picture nothing but the cache has held, and nobody has asked for by
// name, for kUnheldFramesBeforeLettingGo frames (a step's sprite set to
// another picture, say; a frame animation asks for each of its pictures in
// turn, so they stay) lets its backend copy go too: it stays known by name
// and size, and is decoded again on the worker pool when it is asked for by
// name again, or at once if something draws it first.
//
// The cache keeps one texture per file name. removeAllTextures() drops every
// texture that no live sprite holds any more; those still held stay known by
// name (a new screen shares them) but are no longer kept by the cache, so
// they go with the last sprite that holds them.
#pragma once
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/decode_pool.h"
#include "engine/assets/file_system.h"
#include "engine/core/ref.h"
#include "engine/core/texture.h"
#include "engine/core/types.h"

namespace wok {

class TextureCache {
public:
    // name: the picture's file name, for the decoder's error line.
    using Decoder = PictureDecoder;
    // Reads a picture's size from the first kProbeHead bytes of its file (fewer
    // when the file is shorter) and its last kProbeTail bytes; true only when the
    // decoder will most likely read the file at that size.
    using Probe = std::function<bool(const std::vector<uint8_t>& head, const std::vector<uint8_t>& tail,
                                     int& width, int& height)>;
    static constexpr size_t kProbeHead = 64, kProbeTail = 16;

    static TextureCache& instance();
    ~TextureCache();

    Texture* addImage(const std::string& name);  // never null
    Texture* getTextureForKey(const std::string& name) const;
    void removeAllTextures();
    size_t count() const { return textures_.size() + weak_.size(); }
    // Drops every texture and the placeholder table; keeps the decoder (tests).
    void reset();

    // Installed by the assets module; without one every picture is a placeholder.
    // Without a probe every picture is decoded at once, on the calling thread.
    void setDecoder(Decoder d, Probe probe = {});
    // Worker threads for decoding (0: decode at once on the calling thread;
    // below 0: the default, one fewer than the hardware threads, at most 8).
    // A change first finishes every decode still queued or held, on the
    // calling thread beside the old workers.
    void setDecodeThreads(int n);
    int decodeThreads() const;
    // Moves the pending decodes of these textures to the front of the queue, in this order.
    void hurry(const std::vector<Texture*>& textures);
    // Starts loading pictures a screen about to be built will ask for. They
    // wait beside the cache (count() and getTextureForKey() do not see them,
    // removeAllTextures() keeps them) until addImage() takes them in;
    // dropPrefetched() lets go of those not taken. A name still cached is kept
    // as it is (through removeAllTextures()) instead of being read again.
    // The first `drawnFirst` names are pictures the screen's first frames draw:
    // they are decoded at once, and a backend may upload them ahead
    // (nextEarlyUpload()); the others only have their size read (decoded
    // from the switch that takes them in on, see holdDecodes()).
    void prefetch(const std::vector<std::string>& names, size_t drawnFirst = 0);
    // The same, but the pictures to read from their files are read only from
    // the start of the `holdFrames`-th frame on (frameStarted()), at most
    // kDeferredReadsPerFrame a frame, so that the first frame of a screen just
    // switched to is not slowed by the reads and the decodes they start.
    // Those still cached are kept at once.
    void prefetch(const std::vector<std::string>& names, size_t drawnFirst, int holdFrames);
    static constexpr size_t kDeferredReadsPerFrame = 24;
    // Pictures held by nothing but the cache are looked for every
    // kUnheldScanFrames frames; one found so for kUnheldFramesBeforeLettingGo
    // frames (about 5 s) lets its backend copy go.
    static constexpr int kUnheldScanFrames = 30;
    static constexpr int kUnheldFramesBeforeLettingGo = 300;
    // The director's call at the start of every frame: deferred reads go on,
    // held decodes are let go, the pictures drawn are noted (watchDrawn),
    // pictures long held by nothing else let their backend copies go.
    void frameStarted();
    // A screen is being built: the decodes of the pictures it loads wait
    // (whatever needs one runs it at once; hurry() lets it go first) until
    // the start of the `frames`-th frame after releaseHeldDecodes(), so that
    // its first frame draws without decoding beside it. A prefetched picture
    // that is not drawn first is held the same way until the switch that
    // takes it in. waitForDecodes() lets every held decode go.
    void holdDecodes();
    void releaseHeldDecodes(int frames);
    size_t heldDecodes();
    // Notes the pictures the running scene draws over the next `frames`
    // frames (from the cache, by name, once each, in order); takeWatchedDrawn()
    // ends the watch and hands them over.
    void watchDrawn(int frames);
    bool isWatching() const { return watchFrames_ > 0; }
    std::vector<std::string> takeWatchedDrawn();
    void dropPrefetched();
    // A prefetched picture of a first frame, decoded and not uploaded yet, in
    // the order asked for (null when none is ready). Never waits.
    Texture* nextEarlyUpload();
    size_t prefetchedCount() const { return prefetched_.size(); }
    // The pictures the running screen will ask for after it was built, as a
    // whole play asked for them: `later` in the order first asked, and for
    // any picture asked for after the build, how many of `later` had been
    // asked for at its last ask (`lastAt`; one past its own place in
    // `later` when missing). From the start of the `holdFrames`-th frame on,
    // those of `later` not cached are read and decoded ahead on the workers,
    // in order, at most kDeferredReadsPerFrame a frame, while the pixels
    // decoded ahead and not yet asked for stay within kAheadBytes; addImage()
    // takes them in. A picture the screen will still ask for (fewer of
    // `later` asked for than its `lastAt`) keeps its backend copy however
    // long the cache alone holds it. `built`: what the screen loaded while
    // it was built. Replaces the plan before, and starts noting what the
    // screen asks for (takeScreenUse()).
    struct ScreenUse {
        std::vector<std::string> later;
        std::map<std::string, size_t> lastAt;
    };
    void planScreen(const std::vector<std::string>& built, const ScreenUse& plan, int holdFrames);
    static constexpr size_t kAheadBytes = 8u << 20;
    // What the screen asked for since planScreen(), in the same form; ends
    // the plan (the pictures decoded ahead and not taken go).
    ScreenUse takeScreenUse();
    size_t aheadCount() const { return ahead_.size(); }
    // Notes every name asked of addImage() from now on (once each, in order), until stopRecording().
    void startRecording();
    std::vector<std::string> stopRecording();
    // Waits until no decode is queued or running (tests, benchmarks).
    void waitForDecodes();
    // Told of every time the main thread waited for a picture's pixels (a
    // decode still queued or running, or one done at once): the picture and
    // how long, in milliseconds (benchmarks).
    using WaitObserver = std::function<void(const std::string& name, double ms)>;
    void setWaitObserver(WaitObserver observer) { waitObserver_ = std::move(observer); }
    // Placeholder sizes by picture name. loadPlaceholderTable reads the TSV file;
    // a missing or bad file leaves the table as it was.
    void setPlaceholderSize(const std::string& name, Size s) { placeholderSizes_[name] = s; }
    bool loadPlaceholderTable(const std::string& path);
    // An asset folder's table (placeholders.tsv), then the override rows of
    // every placeholders.d/*.tsv in name order: later rows win. False when
    // the folder has no readable table (overrides are read all the same).
    bool loadPlaceholderTables(const std::string& assetFolder);
    Size placeholderSize(const std::string& name) const;
    static constexpr Size kDefaultPlaceholder{100, 100};

private:
    friend class Texture;
    // Process-wide, once, when the first worker pool starts: glibc serves
    // every allocation of 128 KiB or more by mmap (mallopt's
    // M_MMAP_THRESHOLD). Pixel buffers are large and are freed on other
    // threads than those that allocated them; so served, a freed picture
    // goes back to the system at once instead of staying in a thread's arena.
    static void servePicturesByMmap();
    DecodePool& pool();  // made on first use
    void dropJob(const std::shared_ptr<DecodeJob>& job);  // a texture going lets its decode go
    static bool gone();  // the cache's static destructor has run (textures held at exit)
    // A new texture with the cache's reference; held: its decode waits for releaseHeldDecodes().
    Texture* load(const std::string& name, bool held = false);
    void forget(Texture* t);  // a texture known by name only is going
    void letGoOfUnheld();  // the backend copies of pictures long held by the cache alone go
    void decodeAgain(Texture* t);  // a picture whose copies went is asked for again
    // Queues the decode of a picture file of a known size; held: it waits for releaseHeldDecodes().
    void queueDecode(Texture* t, const std::string& path, int w, int h, bool held);
    std::map<std::string, Ptr<Texture>> textures_, prefetched_;
    std::map<std::string, Texture*> weak_;  // held by sprites only, since the last removeAllTextures()
    std::map<std::string, Size> placeholderSizes_;
    Decoder decoder_;
    Probe probe_;
    std::unique_ptr<DecodePool> pool_;
    int threads_ = -1;  // -1: the default
    std::set<std::string> taken_;     // prefetched names asked for while still cached
    std::vector<std::string> early_;  // prefetched pictures a first frame draws
    size_t earlyNext_ = 0;
    struct Deferred {
        std::string name;
        bool drawnFirst;
    };
    std::deque<Deferred> deferred_;  // prefetched names still to read, in order
    int holdFrames_ = 0;
    int framesToScan_ = 0;
    bool holding_ = false;
    int releaseFrames_ = 0;
    int watchFrames_ = 0;
    bool watchStarted_ = false;
    std::vector<std::string> watched_;
    std::set<std::string> watchedSet_;
    void prefetchOne(const std::string& name, bool drawnFirst, bool deferRead);
    std::set<std::string> saidNotAFile_;
    // The running screen's plan: pictures decoded ahead and not asked for yet,
    // the next of `later` to read, how many of `later` were asked for.
    ScreenUse plan_;
    std::map<std::string, size_t> planPlace_;  // a name's place in plan_.later
    std::map<std::string, Ptr<Texture>> ahead_;
    size_t aheadNext_ = 0, aheadBytes_ = 0, planAsked_ = 0;
    int aheadHold_ = 0;
    std::set<std::string> planSeen_;  // of plan_.later, those asked for
    bool usingScreen_ = false;
    std::set<std::string> built_;
    ScreenUse use_;  // what the screen asked for
    void noteScreenAsk(const std::string& name);
    void readAhead();
    bool stillToBeAskedFor(const std::string& name) const;
    WaitObserver waitObserver_;
    // Decodes at once on the calling thread, the wait told to the observer.
    bool decodeNow(const std::string& path, const std::string& name, Image& out);  // names whose path was said once not to be a file
    bool recording_ = false;
    std::vector<std::string> recorded_;
    std::set<std::string> recordedSet_;
};

}  // namespace wok
