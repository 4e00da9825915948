#include "Controller/AllianceController.h"

#include <algorithm>

#include "Constants/ui/text.h"
#include "Data/Alliance/AllianceData.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceWarData.h"
#include "Data/Building/Building.h"
#include "ui/Button.h"

int AllianceController::getMarchingMax(const std::shared_ptr<AllianceWarData>& war) {
    int capacity = Building::getMarchingMax();
    if (war) {
        if (war->isTeamRally()) {
            capacity = std::min(capacity, war->getAttackerTroopsMax() - war->getAttackerTroopsTotal());
        } else if (war->isTeamDefense()) {
            capacity = std::min(capacity, war->getDefenderTroopsMax() - war->getDefenderTroopsTotal());
        }
    }
    return std::max(capacity, 0);
}

void AllianceController::updateAllianceApplyButton(engine::Button* button, const std::shared_ptr<AllianceData>& alliance) {
    if (button == nullptr || alliance == nullptr) return;
    AllianceDataManager* store = AllianceDataManager::getInstance();
    if (store == nullptr) return;
    if (store->hasAlliance()) {
        button->setVisible(false);
        return;
    }
    button->setVisible(true);
    const bool applied = store->getMyApplicants().count(alliance->getId()) > 0;
    button->setBright(!applied);
    game::ui::setButtonText(button, applied ? "B100188" : alliance->getIsOpen() > 0 ? "B100061" : "B100062");
}
