#pragma once
// Stand-in for the audio controller: the loading-scene preload of the sound
// effects and its counts, and the client's sound effects by id. On
// "ui_loading_init_started" it preloads the effect files it was given (none by
// default) through the audio engine and then posts "ui_audio_loading_finished".
//
// Counts are read under the controller's mutex; the preload and the effects
// run on the GL thread, where the notification and taps arrive.

#include <cstdint>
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

    // The effect of the sound table's id ("audio/sound/" + resource + ".ogg"),
    // once the preload is over and when the player's sound effects are on. An
    // effect still running blocks effects of lower priority for its duration,
    // muted or not; an id without a record plays nothing.
    void triggerClientAudioEffect(int soundId);
    // The id of the effect played last; 0 before any.
    int getLastEffectId() const { return lastEffectId_; }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> effects_;
    int count_ = 0;
    int lastEffectId_ = 0;
    int64_t lastEffectStart_ = 0;
};
