#pragma once
// Plays every sound of the game: the sound effects by the sound table's id
// (from taps, from server results through "ui_sound_event" and from the city
// view's buildings) and the looping background music of the main scene.
//
// The 52 effect files are preloaded during loading, at most five per pass of
// the GL thread's queue; the loading controller reads the count and the total
// (under the count lock, the only lock here). No effect plays before they are
// all in. Afterwards the effect played last blocks effects of lower priority
// for its duration, muted or not. The music follows the scene's mode and the
// player's music setting, checked about once a second while the main scene
// exists.
//
// GL thread, except the two counts. Every reset of the engine gives a fresh
// controller (nothing preloaded, nothing played, observers again).

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "base/RefCounted.h"
#include "base/Value.h"
#include "core/Notice.h"

class AudioController : public engine::RefCounted {
public:
    // The effect file stems, in preload order.
    static const std::vector<std::string>& effectNames();
    // "audio/sound/" + stem + ".ogg".
    static std::string effectFile(const std::string& stem);
    // The scheduler key of the music tick.
    static constexpr const char* kMusicTick = "updateMusic";
    static constexpr float kMusicInterval = 0.1f;
    static constexpr int kFilesPerPass = 5;

    // The process instance, created once on first call (then init).
    static AudioController* getInstance();

    ~AudioController() override;
    AudioController(const AudioController&) = delete;
    AudioController& operator=(const AudioController&) = delete;

    // Fills the names, clears the count and observes the loading start and
    // the main scene's arrival and exit.
    bool init();

    void triggerClientAudioEffect(int soundId);
    void triggerServerAudioEffect(int soundId);
    // The building type's own sound (100000 stronghold ... 102500); other
    // types play nothing.
    void triggerBuilidngAuidoEffect(int buildingType);
    // The priority rule, then doPlayEffect.
    void playEffect(int soundId);
    void doPlayEffect(int soundId);

    // One preload pass: up to five files, then the next pass is queued.
    void loadAudio();
    void doLoadAudio();
    // True once every file is in; then posts "ui_audio_loading_finished" and
    // opens "ui_sound_event".
    bool doCheckAudioLoaded();
    int getAudioCount() const;
    int getAudioTotal() const;

    // The sound of a result notification's name and data (0 for none).
    static int soundOfResult(const std::string& name, const engine::Value& data);
    // The building type's sound (0 for none).
    static int soundOfBuilding(int buildingType);
    void onNotifyAudioPlay(const engine::Notice& object);
    void onLoadingInitStarted(const engine::Notice& object);

    void updateMusic(float dt);
    // After the player switched music on or off: the scene's track from the
    // start, or the music paused.
    void resetMusic();
    void onAppDidEnterMainScene(const engine::Notice& object);
    void onAppDidExitMainScene(const engine::Notice& object);

    int getLastEffectId() const { return lastEffectId_; }
    const std::string& getCurrentTrack() const { return currentTrack_; }

private:
    AudioController() = default;
    void queueLoadPass();

    int lastEffectId_ = 0;
    int64_t lastEffectStart_ = 0;
    int count_ = 0;
    int total_ = 0;
    std::vector<std::string> names_;
    mutable std::recursive_mutex countLock_;
    bool passQueued_ = false;
    int musicTick_ = 0;
    std::string currentTrack_;
};
