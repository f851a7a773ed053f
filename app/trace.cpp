/*
 * Writes one stamped line per event, through observers hooked into the engine and through
 * TracingAudio, which wraps the real audio engine. Everything ends in Trace::line, so the Trace
 * must outlive the wrapper.
 */
#include "app/trace.h"

#include <cstdio>

#include "engine/core/director.h"
#include "engine/core/settings.h"
#include "shell/interface_jni.h"

namespace app {

Trace::Trace(std::ostream& out, std::function<double()> clock) : out_(out), clock_(std::move(clock)) {}

// The hooks capture this, so they must go with it. A Trace that was never installed leaves other
// observers alone.
Trace::~Trace() {
    if (!installed_) return;
    wok::Director::instance().onSceneSwitch = nullptr;
    InterfaceJNI::setObserver(nullptr);
    wok::Audio::setEffectObserver(nullptr);
    wok::Settings::setWriteObserver(nullptr);
}

void Trace::line(const std::string& what) {
    char stamp[32];
    // Without a clock the stamp is 0.000.
    std::snprintf(stamp, sizeof stamp, "%.3f ", clock_ ? clock_() : 0.0);
    out_ << stamp << what << '\n';
    out_.flush();
}

// Call once: a second call would chain this object's own scene hook and write each scene line
// twice.
void Trace::install() {
    installed_ = true;
    auto prev = wok::Director::instance().onSceneSwitch;
    wok::Director::instance().onSceneSwitch = [this, prev](const std::string& name) {
        if (prev) prev(name);
        line("scene " + name);
    };
    InterfaceJNI::setObserver([this](const std::string& m) { line("host " + m); });
    wok::Audio::setEffectObserver([this](const std::string& f) { line("sound " + f); });
    wok::Settings::setWriteObserver(
        [this](const std::string& key, bool v) { line("setting " + key + "=" + (v ? "true" : "false")); });
}

// The line goes out before the inner call, so the trace shows requests in order, whatever the
// engine does with them.
void TracingAudio::playBackgroundMusic(const std::string& file, bool loop) {
    trace_.line("music " + file + (loop ? " loop" : ""));
    inner_->playBackgroundMusic(file, loop);
}
void TracingAudio::pauseBackgroundMusic() {
    trace_.line("music pause");
    inner_->pauseBackgroundMusic();
}
void TracingAudio::resumeBackgroundMusic() {
    trace_.line("music resume");
    inner_->resumeBackgroundMusic();
}
void TracingAudio::stopBackgroundMusic() {
    trace_.line("music stop");
    inner_->stopBackgroundMusic();
}

}  // namespace app
