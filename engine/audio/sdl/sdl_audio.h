// Audio through SDL2_mixer: looping music with pause, resume and
// is-playing; effects played once (or looping) on free channels.
//
// Sounds are files below the asset root. A missing or corrupt file is
// silent (one log line per file, never retried). Without an audio device
// (or when asked for none) it is a null device: the same music state and
// effect ids, no sound. Pitch is not supported by the mixer and is ignored.
#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/audio/audio.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace wok {

class SdlAudio : public AudioEngine {
public:
    // openDevice false: a null device from the start (headless runs).
    explicit SdlAudio(bool openDevice = true);
    ~SdlAudio() override;
    bool hasDevice() const { return device_; }

    void playBackgroundMusic(const std::string& file, bool loop) override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    void stopBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override;
    unsigned playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;

private:
    Mix_Chunk* chunk(const std::string& file);
    bool device_ = false;
    Mix_Music* music_ = nullptr;
    std::string musicFile_;
    bool playing_ = false, paused_ = false, loop_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;  // null: missing or corrupt
    std::map<unsigned, int> channels_;          // effect id -> mixer channel
    unsigned nextId_ = 0;
};

}  // namespace wok
