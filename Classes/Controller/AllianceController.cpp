#include "Controller/AllianceController.h"

#include <algorithm>

#include "Config/ConfigManager.h"
#include "Config/DataConfig.h"
#include "Constants/ui/text.h"
#include "Data/Alliance/AllianceData.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceWarData.h"
#include "Data/Building/Building.h"
#include "View/UIManager.h"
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

bool AllianceController::mayApplyForMore() {
    ConfigManager* config = ConfigManager::getInstance();
    const std::shared_ptr<DataConfig> record = config != nullptr ? config->getDataConfig("max_num") : nullptr;
    AllianceDataManager* store = AllianceDataManager::getInstance();
    if (record == nullptr || store == nullptr) return false;
    const double limit = record->getValue(2);
    if (static_cast<double>(store->getMyApplicants().size()) <= limit) return true;
    if (UIManager* ui = UIManager::getInstance()) {
        ui->showWarning(game::ui::getText(
            "W100014", std::vector<std::string>{toThousandSeparatorString(static_cast<long long>(limit))}));
    }
    return false;
}
