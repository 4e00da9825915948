#include "Tutorial/TutorialUIManager.h"

#include <algorithm>

#include "Config/Tutorial/NewTutorialConfig.h"
#include "Constants/ConfigUtils.h"
#include "Data/Building/Building.h"
#include "Data/Quest/QuestDataManager.h"
#include "View/Guide/NewTutorialLayer.h"
#include "View/MainScene.h"
#include "View/UIManager.h"
#include "core/ProcessInstance.h"

namespace {

enum Precondition { kOwnsBuilding = 1, kHasCompletedQuest = 2 };

}  // namespace

TutorialUIManager* TutorialUIManager::getInstance() {
    return engine::process_instance::once<TutorialUIManager>([] { return new (std::nothrow) TutorialUIManager(); },
                                                             engine::process_instance::nothingToReset);
}

NewTutorialLayer* TutorialUIManager::overlay() {
    // The scene makes its overlay first thing; a question asked while the
    // scene is being built or taken down makes none.
    if (MainScene* scene = mainScene()) {
        if (auto* layer = dynamic_cast<NewTutorialLayer*>(scene->getChildByTag(NewTutorialLayer::kTag))) return layer;
    }
    return nullptr;
}

void TutorialUIManager::showGuideLayer() {
    if (MainScene* scene = mainScene()) scene->showGuideLayer();
}

std::shared_ptr<NewTutorialConfig> TutorialUIManager::getNewTutorialConfig() const {
    NewTutorialLayer* layer = overlay();
    return layer != nullptr ? layer->getTutorialConfig() : nullptr;
}

int TutorialUIManager::getGoToQuestId() const {
    NewTutorialLayer* layer = overlay();
    return layer != nullptr ? layer->getQuestId() : 0;
}

bool TutorialUIManager::isCurrentGuideForce() const {
    const std::shared_ptr<NewTutorialConfig> step = getNewTutorialConfig();
    return step && step->isForce();
}

bool TutorialUIManager::isGuideDone(int stepId) const {
    const std::shared_ptr<NewTutorialConfig> step = getNewTutorialConfig();
    return !step || stepId < step->getId();
}

bool TutorialUIManager::isInGuide(const std::vector<int>& ids) const {
    const std::shared_ptr<NewTutorialConfig> step = getNewTutorialConfig();
    return step && std::find(ids.begin(), ids.end(), step->getId()) != ids.end();
}

void TutorialUIManager::finishTutorialGoTo() {
    NewTutorialLayer* layer = overlay();
    const std::shared_ptr<NewTutorialConfig> step = layer != nullptr ? layer->getTutorialConfig() : nullptr;
    if (!step || !step->isGoTo()) return;
    layer->finishGoTo();
    showGuideLayer();
}

void TutorialUIManager::forceUpdateTutorial() {
    NewTutorialLayer* layer = overlay();
    const std::shared_ptr<NewTutorialConfig> step = layer != nullptr ? layer->getTutorialConfig() : nullptr;
    if (!step) return;
    layer->forceFinishGuideStep(step->getId());
    showGuideLayer();
}

void TutorialUIManager::forceUpdateTutorial(int stepId) {
    NewTutorialLayer* layer = overlay();
    if (layer == nullptr) return;
    layer->forceGoToGuideStep(stepId);
    showGuideLayer();
}

bool TutorialUIManager::initNewUserTutorial() {
    const std::shared_ptr<NewTutorialConfig> step = getNewTutorialConfig();
    if (!step || step->getKey() <= 0) return false;
    forceUpdateTutorial(step->getKey());
    return true;
}

bool TutorialUIManager::syncNewUserTutorial() {
    const std::shared_ptr<NewTutorialConfig> step = getNewTutorialConfig();
    if (!step || step->getPrecondition().empty()) return false;
    if (step->getJumpIfTrue() <= 0 && step->getJumpIfFalse() <= 0) return false;
    const std::vector<int> condition = getIntVectorFromRegex(step->getPrecondition());
    if (condition.empty()) return false;
    bool holds = false;
    if (condition[0] == kOwnsBuilding && condition.size() >= 2) {
        const std::shared_ptr<Building> building = Building::getHighestLevelBuilding(condition[1]);
        holds = building != nullptr && building->getStatus() != -1;
    } else if (condition[0] == kHasCompletedQuest) {
        QuestDataManager* quests = QuestDataManager::getInstance();
        holds = quests != nullptr && !quests->getCompletedQuests().empty();
    }
    if (holds && step->getJumpIfTrue() >= 1) {
        forceUpdateTutorial(step->getJumpIfTrue());
        return true;
    }
    if (!holds && step->getJumpIfFalse() >= 1) {
        forceUpdateTutorial(step->getJumpIfFalse());
        return true;
    }
    return false;
}
