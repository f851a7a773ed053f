// The trace of the desktop program (--trace): one line per event, each with
// the simulated time:
//   "12.350 scene Manchurian", "host IntertialCall", "sound BtnSound.mp3",
//   "music MainSound1.mp3 loop", "setting SoundOn=true".
#pragma once
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "engine/audio/audio.h"

namespace app {

class Trace {
public:
    // clock: the simulated time; out: where the lines go.
    Trace(std::ostream& out, std::function<double()> clock);
    ~Trace();
    // Hooks into scene switches, host requests, effects and stored-setting writes.
    void install();
    void line(const std::string& what);

private:
    std::ostream& out_;
    std::function<double()> clock_;
    bool installed_ = false;
};

// Passes every call to an inner engine and traces music (effects are traced
// through the audio observer).
class TracingAudio : public wok::AudioEngine {
public:
    TracingAudio(std::unique_ptr<wok::AudioEngine> inner, Trace& trace) : inner_(std::move(inner)), trace_(trace) {}
    void playBackgroundMusic(const std::string& file, bool loop) override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    void stopBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override { return inner_->isBackgroundMusicPlaying(); }
    unsigned playEffect(const std::string& f, bool loop, float pitch, float pan, float gain) override {
        return inner_->playEffect(f, loop, pitch, pan, gain);
    }
    void stopEffect(unsigned id) override { inner_->stopEffect(id); }
    void stopAllEffects() override { inner_->stopAllEffects(); }

private:
    std::unique_ptr<wok::AudioEngine> inner_;
    Trace& trace_;
};

}  // namespace app
