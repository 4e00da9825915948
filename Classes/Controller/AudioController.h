#pragma once
// Stand-in for the audio controller: only the loading-scene preload of the
// sound effects and its counts. On "ui_loading_init_started" it preloads the
// effect files it was given (none by default) through the audio engine and
// then posts "ui_audio_loading_finished".
//
// Counts are read under the controller's mutex; the preload runs on the GL
// thread, where the notification arrives.

#include <mutex>
#include <string>
#include <vector>

#include "base/RefCounted.h"

class AudioController : public engine::RefCounted {
public:
    // The process instance, created once on first call (then init).
    static AudioController* getInstance();

    AudioController() = default;
    ~AudioController() override;
    AudioController(const AudioController&) = delete;
    AudioController& operator=(const AudioController&) = delete;

    // Observes "ui_loading_init_started".
    bool init();
    void onLoadingInitStarted(void* object);

    // The effect files the next preload loads; the total follows.
    void setPreloadEffects(const std::vector<std::string>& files);
    int getAudioCount() const;
    int getAudioTotal() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::string> effects_;
    int count_ = 0;
};
