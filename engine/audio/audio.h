// Simple audio: looping background music and one-shot effects.
// Audio::get() is the engine in use; the default records calls (tests).
// Missing or corrupt sound files are silent, never an error.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace wok {

class AudioEngine {
public:
    virtual ~AudioEngine() = default;
    virtual void playBackgroundMusic(const std::string& file, bool loop) = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    virtual void stopBackgroundMusic() = 0;
    virtual bool isBackgroundMusicPlaying() const = 0;  // false while paused
    virtual unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1.0f,
                                float pan = 0.0f, float gain = 1.0f) = 0;
    virtual void stopEffect(unsigned id) = 0;
    virtual void stopAllEffects() = 0;
};

// Records every call; music state follows the calls.
class RecordingAudio : public AudioEngine {
public:
    struct Effect { std::string file; bool loop; float pitch, pan, gain; };
    void playBackgroundMusic(const std::string& file, bool loop) override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    void stopBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override { return playing_ && !paused_; }
    unsigned playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(unsigned) override {}
    void stopAllEffects() override { ++stopAllCount; }

    std::vector<Effect> effects;
    std::vector<std::string> musicCalls;  // "play:FILE:loop", "pause", "resume", "stop"
    std::string music;
    bool musicLoop = false;
    int stopAllCount = 0;
    void clear() { effects.clear(); musicCalls.clear(); stopAllCount = 0; }
    size_t countEffect(const std::string& f) const;

private:
    bool playing_ = false, paused_ = false;
};

namespace Audio {
AudioEngine& get();
void set(std::unique_ptr<AudioEngine> e);  // null restores a RecordingAudio
// The installed engine itself (get() may hand out a forwarding wrapper).
AudioEngine& backend();
// Optional observer, e.g. the trace: called with each effect file played.
void setEffectObserver(std::function<void(const std::string&)> fn);
}  // namespace Audio

}  // namespace wok
