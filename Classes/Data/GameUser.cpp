#include "Data/GameUser.h"

#include <memory>
#include <new>

#include "Data/Effect/EffectDataManager.h"
#include "Data/Hero/General.h"
#include "core/Engine.h"

namespace {
std::unique_ptr<GameUser> g_instance;
std::once_flag g_once;
}  // namespace

GameUser* GameUser::getInstance() {
    std::call_once(g_once, &GameUser::initInstance);
    return g_instance.get();
}

void GameUser::initInstance() {
    g_instance.reset(new (std::nothrow) GameUser());
    if (!g_instance) return;
    engine::Engine::addResetHook([] {
        if (g_instance) g_instance->resetAllData();
    });
}

std::string GameUser::getId() const {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return id_;
}

void GameUser::setId(const std::string& id) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    id_ = id;
}

std::string GameUser::getUserName() const {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return userName_;
}

void GameUser::setUserName(const std::string& name) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    userName_ = name;
}

int GameUser::getWorldServerId() const {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return worldServerId_;
}

void GameUser::setWorldServerId(int worldServerId) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    worldServerId_ = worldServerId;
}

int64_t GameUser::getTimeDiff() const {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return timeDiff_;
}

void GameUser::setTimeDiff(int64_t timeDiff) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    timeDiff_ = timeDiff;
}

int GameUser::getGuide() const {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return guide_;
}

void GameUser::setGuide(int guide) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    guide_ = guide;
}

std::shared_ptr<General> GameUser::getGeneral() const {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return general_;
}

void GameUser::setGeneral(std::shared_ptr<General> general) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    general_ = std::move(general);
}

void GameUser::resetAllData() {
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        id_.clear();
        userName_.clear();
        worldServerId_ = 0;
        timeDiff_ = 0;
        guide_ = 0;
        general_.reset();
    }
    // The player's stores follow, outside this lock: they read the server clock from here.
    if (EffectDataManager* effects = EffectDataManager::getInstance()) effects->resetAllData();
}
