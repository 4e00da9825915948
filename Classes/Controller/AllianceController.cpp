#include "Controller/AllianceController.h"

#include <algorithm>
#include <mutex>
#include <new>
#include <string>

#include "Config/ConfigManager.h"
#include "Config/DataConfig.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Data/Alliance/AllianceData.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceWarData.h"
#include "Data/Building/Building.h"
#include "Controller/WindowController.h"
#include "View/MainScene.h"
#include "View/NewAlliance/Join/NewAllianceListItemWidget.h"
#include "View/NewAlliance/NewAllianceLayer.h"
#include "View/UIManager.h"
#include "2d/Call.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"

namespace {
std::once_flag g_once;
AllianceController* g_instance = nullptr;
}  // namespace

AllianceController* AllianceController::getInstance() {
    std::call_once(g_once, [] { g_instance = new (std::nothrow) AllianceController(); });
    return g_instance;
}

void AllianceController::start() {
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](void* object) { onAllianceJoined(object); }, kJoinOk);
}

void AllianceController::onAllianceJoined(void* /*object*/) {
    AllianceDataManager* store = AllianceDataManager::getInstance();
    WindowController* windows = WindowController::getInstance();
    if (store == nullptr || windows == nullptr) return;
    const std::shared_ptr<AllianceData> alliance = store->getAllianceData();
    const std::string name = alliance != nullptr ? NewAllianceListItemWidget::displayName(*alliance) : std::string();
    // The alliance's name is shown as the server sent it, never looked up.
    windows->showRawAlertWindow("135017", ui_get_string_with_arg_1("T203001", name),
                                engine::Call::create([] { reopenOrOpenHome(); }), "B100033");
}

void AllianceController::reopenOrOpenHome() {
    UIManager* ui = UIManager::getInstance();
    MainScene* scene = ui != nullptr ? ui->getMainScene() : nullptr;
    if (scene == nullptr) return;
    // Open screens move home themselves, each by its own road.
    if (scene->hasUILayers()) {
        engine::NotificationCenter::getInstance().postNotification(kMainReopen);
        return;
    }
    if (NewAllianceLayer* home = scene->getNewAllianceLayer()) home->updateAllianceInfo();
    scene->showNewAllianceLayer();
}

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
