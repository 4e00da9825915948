#include "Controller/AllianceController.h"

#include <algorithm>
#include <mutex>
#include <new>
#include <string>
#include <vector>

#include "2d/Call.h"
#include "Constants/ui/text.h"
#include "Controller/WindowController.h"
#include "Data/Alliance/AllianceData.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceWarData.h"
#include "Data/Building/Building.h"
#include "View/MainScene.h"
#include "View/NewAlliance/NewAllianceLayer.h"
#include "View/UIManager.h"
#include "core/Director.h"
#include "core/Engine.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"

namespace {
std::unique_ptr<AllianceController> g_instance;
std::once_flag g_once;

MainScene* mainScene() {
    UIManager* ui = UIManager::getInstance();
    return ui != nullptr ? ui->getMainScene() : nullptr;
}

// The confirmed join: the open screens hear of it, or the home opens.
void afterJoinConfirmed() {
    MainScene* scene = mainScene();
    if (scene == nullptr) return;
    if (scene->hasUILayers()) {
        engine::Director::getInstance().getScheduler().runOnGlThread([] {
            engine::NotificationCenter::getInstance().postNotification(AllianceController::kMainReopen);
        });
        return;
    }
    AllianceDataManager* store = AllianceDataManager::getInstance();
    if (NewAllianceLayer* home = scene->getNewAllianceLayer()) {
        home->updateAllianceInfo(store != nullptr ? store->getAllianceData() : nullptr);
    }
    scene->showNewAllianceLayer();
}
}  // namespace

AllianceController* AllianceController::getInstance() {
    std::call_once(g_once, &AllianceController::initInstance);
    return g_instance.get();
}

void AllianceController::initInstance() {
    g_instance.reset(new (std::nothrow) AllianceController());
    if (!g_instance) return;
    g_instance->init();
    // The engine's reset drops every observer; the controller lives on.
    engine::Engine::addResetHook([] {
        if (g_instance) g_instance->init();
    });
}

AllianceController::~AllianceController() {
    if (!engine::NotificationCenter::isInstanceGone()) engine::NotificationCenter::getInstance().removeAllObservers(this);
}

void AllianceController::init() {
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.removeObserver(this, kJoinOk);
    centre.addObserver(this, [this](void* object) { onAllianceJoined(object); }, kJoinOk);
}

void AllianceController::onAllianceJoined(void* /*object*/) {
    AllianceDataManager* store = AllianceDataManager::getInstance();
    const std::shared_ptr<AllianceData> alliance = store != nullptr ? store->getAllianceData() : nullptr;
    if (alliance == nullptr || alliance->getId().empty()) return;
    WindowController* windows = WindowController::getInstance();
    if (windows == nullptr) return;
    const std::string shortName = alliance->getShortName();
    const std::string name = shortName.empty() ? alliance->getName() : "(" + shortName + ")" + alliance->getName();
    // The alliance's name shows as sent, never as a text key.
    windows->showRawAlertWindow("135017", game::ui::getText("T203001", std::vector<std::string>{name}),
                                engine::Call::create([] { afterJoinConfirmed(); }), "B100033");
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
