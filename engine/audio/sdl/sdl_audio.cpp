/*
 * Plays music and effects through SDL_mixer while keeping its own playing, paused and loop flags,
 * so music state can be asked for without a device. One music track is held at a time, whereas
 * effect chunks stay cached until destruction. Each effect gets an id that is mapped to its mixer
 * channel, and stopping one goes through that map. After construction, mixer calls depend on
 * device_, which is set only once the mixer is open.
 */
#include "engine/audio/sdl/sdl_audio.h"
#include "engine/assets/file_system.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/texture.h"

namespace wok {

SdlAudio::SdlAudio(bool openDevice) {
    if (!openDevice) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "audio: no audio (%s); silent\n", SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        std::fprintf(stderr, "audio: no audio device (%s); silent\n", Mix_GetError());
        // Undone here because the destructor does nothing while device_ is false.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(24);
    device_ = true;
}

SdlAudio::~SdlAudio() {
    if (!device_) return;
    // Playback stops before anything is freed, and sounds are freed before the mixer closes.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    for (auto& [name, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::playBackgroundMusic(const std::string& file, bool loop) {
    playing_ = true;
    paused_ = false;
    loop_ = loop;
    if (!device_) return;
    // Replaying the loaded file restarts it without reading it again.
    if (file != musicFile_ || !music_) {
        Mix_HaltMusic();
        if (music_) Mix_FreeMusic(music_);
        music_ = nullptr;
        musicFile_ = file;
        if (auto path = FileSystem::fullPath(file)) music_ = Mix_LoadMUS(path->c_str());
        if (!music_) std::fprintf(stderr, "audio: %s: missing or unreadable; silent\n", file.c_str());
    }
    // For music the number counts plays, so 1 is once; for effects below it counts repeats, so 0
    // is once. In both, -1 loops without end.
    if (music_) Mix_PlayMusic(music_, loop ? -1 : 1);
}

void SdlAudio::pauseBackgroundMusic() {
    if (playing_) paused_ = true;
    if (device_) Mix_PauseMusic();
}

void SdlAudio::resumeBackgroundMusic() {
    paused_ = false;
    if (device_) Mix_ResumeMusic();
}

void SdlAudio::stopBackgroundMusic() {
    playing_ = paused_ = false;
    if (device_) Mix_HaltMusic();
}

bool SdlAudio::isBackgroundMusicPlaying() const {
    if (!playing_ || paused_) return false;
    // Music played once ends by itself; looping music (or silence) does not.
    if (device_ && music_ && !loop_ && !Mix_PlayingMusic()) return false;
    return true;
}

Mix_Chunk* SdlAudio::chunk(const std::string& file) {
    auto it = chunks_.find(file);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* c = nullptr;
    if (auto path = FileSystem::fullPath(file)) c = Mix_LoadWAV(path->c_str());
    if (!c) std::fprintf(stderr, "audio: %s: missing or unreadable; silent\n", file.c_str());
    // Null is stored too, so a bad file is looked up and logged once.
    chunks_[file] = c;
    return c;
}

unsigned SdlAudio::playEffect(const std::string& file, bool loop, float, float pan, float gain) {
    // Taken before any early return, so dropped or silent effects also get their own id, starting
    // at 1.
    unsigned id = ++nextId_;
    if (!device_) return id;
    Mix_Chunk* c = chunk(file);
    if (!c) return id;
    int ch = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (ch < 0) return id;  // every channel busy: this one is dropped
    // NaN would pass through clamp, so non-finite values are replaced first.
    float g = std::isfinite(gain) ? std::clamp(gain, 0.0f, 1.0f) : 1.0f;
    float p = std::isfinite(pan) ? std::clamp(pan, -1.0f, 1.0f) : 0.0f;
    Mix_Volume(ch, int(std::lround(g * MIX_MAX_VOLUME)));
    // Pan -1 gives 254 left and 0 right, 0 gives 127 each, and 1 gives 0 and 254, so both fit a
    // byte.
    Mix_SetPanning(ch, uint8_t(std::lround(127 * (1 - p))), uint8_t(std::lround(127 * (1 + p))));
    // Ids of channels that have been reused are forgotten.
    for (auto it = channels_.begin(); it != channels_.end();)
        it = it->second == ch ? channels_.erase(it) : std::next(it);
    channels_[id] = ch;
    return id;
}

void SdlAudio::stopEffect(unsigned id) {
    auto it = channels_.find(id);
    // An id whose channel was reused is no longer in the map, so a late stop cannot silence the
    // newer sound.
    if (it == channels_.end()) return;
    if (device_) Mix_HaltChannel(it->second);
    channels_.erase(it);
}

void SdlAudio::stopAllEffects() {
    channels_.clear();
    if (device_) Mix_HaltChannel(-1);
}

}  // namespace wok
