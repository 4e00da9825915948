#pragma once
// The audio engine record: nothing is heard. It keeps the background music's
// state, the preloaded files and the looped effects still playing, and a log
// of every call that a test reads. An effect played once ends at once (its
// length is unknown here); a looped one plays until stopped.
//
// Any thread; GL thread by custom.

#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

enum class MusicState { Stopped, Playing, Paused };

// One call as made: the operation's name ("playBackgroundMusic", ...), the
// file, the loop flag and the effect id (0 where none applies).
struct AudioCall {
    std::string action;
    std::string file;
    bool loop = false;
    unsigned int id = 0;

    bool operator==(const AudioCall& other) const {
        return action == other.action && file == other.file && loop == other.loop && id == other.id;
    }
};

struct PlayingEffect {
    unsigned int id = 0;
    std::string file;
    bool loop = false;
    float pitch = 1.0f;
    float pan = 0.0f;
    float gain = 1.0f;
    bool paused = false;
};

class AudioEngine {
public:
    // The call log keeps the latest calls only, so a long run stays bounded.
    static constexpr std::size_t kMaxRecordedCalls = 4096;

    static AudioEngine& getInstance();

    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    void preloadBackgroundMusic(const std::string& file);
    // Replaces the music playing; an empty name plays nothing.
    void playBackgroundMusic(const std::string& file, bool loop = false);
    // Keeps the preloaded data unless asked to release it.
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    // True while playing, not while paused.
    bool isBackgroundMusicPlaying() const;

    void preloadEffect(const std::string& file);
    void unloadEffect(const std::string& file);
    // A new id, never 0; 0 for an empty name.
    unsigned int playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                            float gain = 1.0f);
    void stopEffect(unsigned int id);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();

    // Records.
    MusicState getMusicState() const;
    // The music playing or paused; "" when stopped.
    std::string getCurrentMusic() const;
    bool isMusicLooping() const;
    // Preloaded files, in first-preload order.
    std::vector<std::string> getPreloadedMusic() const;
    std::vector<std::string> getPreloadedEffects() const;
    std::vector<PlayingEffect> getPlayingEffects() const;
    std::vector<AudioCall> getCalls() const;
    void clearCalls();

    // Silence, nothing preloaded, no calls, ids from 1 again. Run by the
    // engine's reset.
    void resetForTests();

private:
    AudioEngine();
    ~AudioEngine() = default;

    void record(const char* action, const std::string& file = std::string(), bool loop = false,
                unsigned int id = 0);

    mutable std::mutex mutex_;
    MusicState musicState_ = MusicState::Stopped;
    std::string music_;
    bool musicLoop_ = false;
    std::vector<std::string> preloadedMusic_;
    std::vector<std::string> preloadedEffects_;
    std::vector<PlayingEffect> effects_;
    std::deque<AudioCall> calls_;
    unsigned int nextEffectId_ = 1;
};

}  // namespace engine
