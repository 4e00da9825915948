#include "Tutorial/TutorialUIManager.h"

#include <algorithm>
#include <utility>

#include "Config/Tutorial/NewTutorialConfig.h"
#include "core/Engine.h"

TutorialUIManager* TutorialUIManager::getInstance() {
    static TutorialUIManager* instance = [] {
        static TutorialUIManager made;
        // Between tests: no step plays.
        engine::Engine::addResetHook([] { made.reset(); });
        return &made;
    }();
    return instance;
}

std::shared_ptr<NewTutorialConfig> TutorialUIManager::getNewTutorialConfig() const { return _config; }

void TutorialUIManager::setNewTutorialConfig(std::shared_ptr<NewTutorialConfig> config) {
    _config = std::move(config);
}

bool TutorialUIManager::isCurrentGuideForce() const { return _config && _config->isForce(); }

bool TutorialUIManager::isGuideDone(int stepId) const { return !_config || stepId < _config->getId(); }

bool TutorialUIManager::isInGuide(const std::vector<int>& ids) const {
    return _config && std::find(ids.begin(), ids.end(), _config->getId()) != ids.end();
}

void TutorialUIManager::finishTutorialGoTo() {
    if (!_config || !_config->isGoTo()) return;
    ++_finishGoToCount;
}

void TutorialUIManager::forceUpdateTutorial() {
    if (!_config) return;
    ++_forceUpdateCount;
    const int next = _config->getNext();
    _config = next > 0 ? NewTutorialConfig::getNewTutorialConfig(next) : nullptr;
}

void TutorialUIManager::reset() {
    _config.reset();
    _finishGoToCount = 0;
    _forceUpdateCount = 0;
}
