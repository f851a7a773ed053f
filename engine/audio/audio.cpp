// The audio seam: the installed engine behind a forwarding wrapper that
// reports each effect to an optional observer (the trace).
#include "engine/audio/audio.h"

namespace wok {

void RecordingAudio::playBackgroundMusic(const std::string& file, bool loop) {
    // A looped call for a.mp3 is logged as play:a.mp3:loop, an unlooped one as play:a.mp3.
    musicCalls.push_back("play:" + file + (loop ? ":loop" : ""));
    music = file;
    musicLoop = loop;
    playing_ = true;
    paused_ = false;
}

void RecordingAudio::pauseBackgroundMusic() {
    musicCalls.push_back("pause");
    // The call is logged either way, but pausing with nothing playing leaves no pause behind.
    if (playing_) paused_ = true;
}

void RecordingAudio::resumeBackgroundMusic() {
    musicCalls.push_back("resume");
    paused_ = false;
}

void RecordingAudio::stopBackgroundMusic() {
    musicCalls.push_back("stop");
    playing_ = false;
    paused_ = false;
}

unsigned RecordingAudio::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    effects.push_back({file, loop, pitch, pan, gain});
    // The id is the effect's position counted from 1, so numbering restarts after clear().
    return (unsigned)effects.size();
}

size_t RecordingAudio::countEffect(const std::string& f) const {
    size_t n = 0;
    for (auto& e : effects)
        if (e.file == f) ++n;
    return n;
}

namespace {
// The engine is never null: it starts as a recorder, and Audio::set replaces null with a new one.
struct State {
    std::unique_ptr<AudioEngine> engine = std::make_unique<RecordingAudio>();
    std::function<void(const std::string&)> observer;
};
// Built on first use, so it does not depend on the order in which other globals are set up.
State& state() {
    static State s;
    return s;
}

// Looks the engine up on every call, so a reference from Audio::get() stays valid when set()
// installs another engine.
class Forwarder : public AudioEngine {
public:
    AudioEngine& e() const { return *state().engine; }
    void playBackgroundMusic(const std::string& f, bool loop) override { e().playBackgroundMusic(f, loop); }
    void pauseBackgroundMusic() override { e().pauseBackgroundMusic(); }
    void resumeBackgroundMusic() override { e().resumeBackgroundMusic(); }
    void stopBackgroundMusic() override { e().stopBackgroundMusic(); }
    bool isBackgroundMusicPlaying() const override { return e().isBackgroundMusicPlaying(); }
    unsigned playEffect(const std::string& f, bool loop, float pitch, float pan, float gain) override {
        // Told before the engine plays, so effects the engine drops are reported too.
        if (state().observer) state().observer(f);
        return e().playEffect(f, loop, pitch, pan, gain);
    }
    void stopEffect(unsigned id) override { e().stopEffect(id); }
    void stopAllEffects() override { e().stopAllEffects(); }
};
}  // namespace

namespace Audio {
AudioEngine& get() {
    static Forwarder f;
    return f;
}
AudioEngine& backend() { return *state().engine; }
// The old engine is destroyed here, which ends any reference taken from backend().
void set(std::unique_ptr<AudioEngine> e) {
    state().engine = e ? std::move(e) : std::make_unique<RecordingAudio>();
}
void setEffectObserver(std::function<void(const std::string&)> fn) { state().observer = std::move(fn); }
}  // namespace Audio

}  // namespace wok
