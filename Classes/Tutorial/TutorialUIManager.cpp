#include "Tutorial/TutorialUIManager.h"

#include <utility>

#include "Config/Tutorial/NewTutorialConfig.h"

TutorialUIManager* TutorialUIManager::getInstance() {
    static TutorialUIManager instance;
    return &instance;
}

std::shared_ptr<NewTutorialConfig> TutorialUIManager::getNewTutorialConfig() const { return _config; }

void TutorialUIManager::setNewTutorialConfig(std::shared_ptr<NewTutorialConfig> config) {
    _config = std::move(config);
}
