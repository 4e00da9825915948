/*
 * Records what is asked of the audio without playing anything. The music and effect operations
 * take mutex_, log themselves through record and update the music state, the preload lists or the
 * list of looped effects. The getters return copies made under the same lock, so a caller may keep
 * them while other threads go on. The mutex is not recursive: code that holds it may call record
 * and the file helpers, but no method that locks.
 */
#include "audio/AudioEngine.h"

#include <algorithm>

#include "core/Engine.h"

namespace engine {
namespace {

// Keeps each name once, at its first position: adding a, b, a leaves a, b. An empty name is
// ignored.
void addOnce(std::vector<std::string>& files, const std::string& file) {
    if (file.empty() || std::find(files.begin(), files.end(), file) != files.end()) return;
    files.push_back(file);
}

void removeFile(std::vector<std::string>& files, const std::string& file) {
    files.erase(std::remove(files.begin(), files.end(), file), files.end());
}

}  // namespace

AudioEngine& AudioEngine::getInstance() {
    static AudioEngine instance;
    return instance;
}

AudioEngine::AudioEngine() {
    // Registered once, when the first getInstance builds the instance.
    Engine::addResetHook([this] { resetForTests(); });
}

// The caller must hold mutex_; record does not lock.
void AudioEngine::record(const char* action, const std::string& file, bool loop, unsigned int id) {
    // The oldest call goes before the new one is added, so the log never exceeds the limit: call
    // 4097 pushes out call 1.
    if (calls_.size() >= kMaxRecordedCalls) calls_.pop_front();
    calls_.push_back(AudioCall{action, file, loop, id});
}

void AudioEngine::preloadBackgroundMusic(const std::string& file) {
    std::lock_guard<std::mutex> lock(mutex_);
    record("preloadBackgroundMusic", file);
    addOnce(preloadedMusic_, file);
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    std::lock_guard<std::mutex> lock(mutex_);
    record("playBackgroundMusic", file, loop);
    // The call is logged even with an empty name, but the current music and its state stay as they
    // were.
    if (file.empty()) return;
    addOnce(preloadedMusic_, file);
    music_ = file;
    musicLoop_ = loop;
    musicState_ = MusicState::Playing;
}

void AudioEngine::stopBackgroundMusic(bool releaseData) {
    std::lock_guard<std::mutex> lock(mutex_);
    record("stopBackgroundMusic", std::string(), false);
    // Must come before music_ is cleared, as the name tells which preload entry to drop.
    if (releaseData && !music_.empty()) removeFile(preloadedMusic_, music_);
    music_.clear();
    musicLoop_ = false;
    musicState_ = MusicState::Stopped;
}

void AudioEngine::pauseBackgroundMusic() {
    std::lock_guard<std::mutex> lock(mutex_);
    record("pauseBackgroundMusic");
    // Pausing stopped music changes nothing but the log, so a later resume cannot start it.
    if (musicState_ == MusicState::Playing) musicState_ = MusicState::Paused;
}

void AudioEngine::resumeBackgroundMusic() {
    std::lock_guard<std::mutex> lock(mutex_);
    record("resumeBackgroundMusic");
    if (musicState_ == MusicState::Paused) musicState_ = MusicState::Playing;
}

bool AudioEngine::isBackgroundMusicPlaying() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return musicState_ == MusicState::Playing;
}

void AudioEngine::preloadEffect(const std::string& file) {
    std::lock_guard<std::mutex> lock(mutex_);
    record("preloadEffect", file);
    addOnce(preloadedEffects_, file);
}

void AudioEngine::unloadEffect(const std::string& file) {
    std::lock_guard<std::mutex> lock(mutex_);
    record("unloadEffect", file);
    removeFile(preloadedEffects_, file);
    // Unloading a file also ends every looped effect that plays it, whatever its id.
    effects_.erase(std::remove_if(effects_.begin(), effects_.end(),
                                  [&](const PlayingEffect& e) { return e.file == file; }),
                   effects_.end());
}

unsigned int AudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    std::lock_guard<std::mutex> lock(mutex_);
    unsigned int id = 0;
    if (!file.empty()) {
        id = nextEffectId_++;
        // The unsigned counter wraps to 0 after its largest value; 0 means no effect, so counting
        // goes on from 1.
        if (nextEffectId_ == 0) nextEffectId_ = 1;
        addOnce(preloadedEffects_, file);
        // An effect played once gets an id but no entry, so stopEffect with that id is logged and
        // finds nothing to remove.
        if (loop) effects_.push_back(PlayingEffect{id, file, loop, pitch, pan, gain, false});
    }
    // Logged after the id is chosen, so the entry carries it; an empty name is logged with id 0.
    record("playEffect", file, loop, id);
    return id;
}

void AudioEngine::stopEffect(unsigned int id) {
    std::lock_guard<std::mutex> lock(mutex_);
    record("stopEffect", std::string(), false, id);
    effects_.erase(std::remove_if(effects_.begin(), effects_.end(),
                                  [&](const PlayingEffect& e) { return e.id == id; }),
                   effects_.end());
}

void AudioEngine::pauseAllEffects() {
    std::lock_guard<std::mutex> lock(mutex_);
    record("pauseAllEffects");
    // Marks only the effects in the list now; a looped one started later begins unpaused.
    for (PlayingEffect& e : effects_) e.paused = true;
}

void AudioEngine::resumeAllEffects() {
    std::lock_guard<std::mutex> lock(mutex_);
    record("resumeAllEffects");
    for (PlayingEffect& e : effects_) e.paused = false;
}

void AudioEngine::stopAllEffects() {
    std::lock_guard<std::mutex> lock(mutex_);
    record("stopAllEffects");
    effects_.clear();
}

MusicState AudioEngine::getMusicState() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return musicState_;
}

std::string AudioEngine::getCurrentMusic() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return music_;
}

bool AudioEngine::isMusicLooping() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return musicLoop_;
}

std::vector<std::string> AudioEngine::getPreloadedMusic() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return preloadedMusic_;
}

std::vector<std::string> AudioEngine::getPreloadedEffects() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return preloadedEffects_;
}

std::vector<PlayingEffect> AudioEngine::getPlayingEffects() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return effects_;
}

std::vector<AudioCall> AudioEngine::getCalls() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return std::vector<AudioCall>(calls_.begin(), calls_.end());
}

void AudioEngine::clearCalls() {
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.clear();
}

void AudioEngine::resetForTests() {
    std::lock_guard<std::mutex> lock(mutex_);
    musicState_ = MusicState::Stopped;
    music_.clear();
    musicLoop_ = false;
    preloadedMusic_.clear();
    preloadedEffects_.clear();
    effects_.clear();
    calls_.clear();
    // Ids handed out before the reset will be given again, so old ones must not be kept across it.
    nextEffectId_ = 1;
}

}  // namespace engine
