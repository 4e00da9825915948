#include "Controller/AudioController.h"

#include <new>

#include "Config/ConfigManager.h"
#include "Config/Sound/SoundDesc.h"
#include "Constants/ConfigConstants.h"
#include "Constants/LoadingConstants.h"
#include "Data/GameUser.h"
#include "Data/LocalDataManager.h"
#include "audio/AudioEngine.h"
#include "core/NotificationCenter.h"

AudioController* AudioController::getInstance() {
    static AudioController* instance = [] {
        AudioController* created = new (std::nothrow) AudioController();
        if (created != nullptr) created->init();
        return created;
    }();
    return instance;
}

AudioController::~AudioController() { engine::NotificationCenter::getInstance().removeAllObservers(this); }

bool AudioController::init() {
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](void* object) { onLoadingInitStarted(object); }, UI_LOADING_INIT_STARTED);
    return true;
}

void AudioController::onLoadingInitStarted(void*) {
    std::vector<std::string> files;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        count_ = 0;
        files = effects_;
    }
    for (const std::string& file : files) {
        engine::AudioEngine::getInstance().preloadEffect(file);
        std::lock_guard<std::mutex> lock(mutex_);
        ++count_;
    }
    engine::NotificationCenter::getInstance().postNotification(UI_AUDIO_LOADING_FINISHED);
}

void AudioController::setPreloadEffects(const std::vector<std::string>& files) {
    std::lock_guard<std::mutex> lock(mutex_);
    effects_ = files;
    count_ = 0;
}

int AudioController::getAudioCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return count_;
}

int AudioController::getAudioTotal() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<int>(effects_.size());
}

void AudioController::triggerClientAudioEffect(int soundId) {
    if (getAudioCount() < getAudioTotal()) return;
    ConfigManager* tables = ConfigManager::getInstance();
    const SoundDesc* sound = tables != nullptr ? tables->getSoundDesc(soundId) : nullptr;
    if (sound == nullptr) return;
    const int64_t now = GameUser::correctedNow();
    if (!sound->mayInterrupt(tables->getSoundDesc(lastEffectId_), lastEffectStart_, now)) return;
    lastEffectId_ = soundId;
    lastEffectStart_ = now;
    const LocalDataManager* settings = LocalDataManager::getInstance();
    if (settings != nullptr && settings->isUserMusicEffectOn()) {
        engine::AudioEngine::getInstance().playEffect("audio/sound/" + sound->getResource() + ".ogg");
    }
}
