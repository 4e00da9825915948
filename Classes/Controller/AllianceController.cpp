/*
 * Takes the player from alliance notifications to the right screen and answers small questions for
 * the alliance screens. A war detail opens in two steps: the request stores the war's id and opens
 * the war layer, and the notice that this layer is shown fills and opens the detail. Joining shows
 * a greeting whose button leads to the alliance's home. The remaining functions work out troop
 * room, the look of the apply button and whether one more application is allowed.
 */
#include "Controller/AllianceController.h"

#include <algorithm>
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
#include "Logic/Notices.h"
#include "core/ProcessInstance.h"
#include "Logic/Alliance/Validator/ApplyJoinAllianceValidator.h"
#include "Controller/WindowController.h"
#include "View/MainScene.h"
#include "View/NewAlliance/Join/NewAllianceListItemWidget.h"
#include "View/NewAlliance/NewAllianceLayer.h"
#include "View/NewAlliance/War/NewAllianceWarDetailLayer.h"
#include "View/UIManager.h"
#include "2d/Call.h"
#include "Constants/ValueMapUtils.h"
#include "base/Log.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "core/Scheduler.h"
#include "ui/Button.h"

namespace {

// The player's alliance as the store holds it; null when it holds none.
std::shared_ptr<AllianceData> ownAllianceRecord() {
    AllianceDataManager* store = AllianceDataManager::getInstance();
    std::shared_ptr<AllianceData> alliance = store != nullptr ? store->getAllianceData() : nullptr;
    // A record with an empty id counts as no alliance, so callers need only the null check.
    return alliance != nullptr && !alliance->getId().empty() ? alliance : nullptr;
}
}  // namespace

AllianceController* AllianceController::getInstance() {
    return engine::process_instance::once<AllianceController>([] { return new (std::nothrow) AllianceController(); });
}

AllianceController::~AllianceController() { engine::NotificationCenter::getInstance().removeAllObservers(this); }

void AllianceController::init() {
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    // The handlers capture this object, so the destructor must remove them. Both war notices are
    // needed: the first starts the opening, the second finishes it.
    center.addObserver(
        this, [this](const engine::Notice& object) { onAllianceWarDetailShow(object); }, kWarDetailShow);
    center.addObserver(
        this, [this](const engine::Notice& object) { onAllianceWarShowed(object); }, kWarShowed);
    center.addObserver(
        this, [this](const engine::Notice& object) { onAllianceJoined(object); }, notice::kUiJoinAllianceOk);
}

void AllianceController::onAllianceWarDetailShow(const engine::Notice& object) {
    if (object.map() == nullptr) return;
    const engine::ValueMap& request = *object.map();
    // A request without an id leaves an earlier pending war untouched.
    if (!valuemap_contains_key(request, "war_id")) return;
    // Stored before the layer is opened, since onAllianceWarShowed() reads it. An unreadable id
    // becomes 0, which also cancels an earlier pending war.
    pendingWarId_ = try_get_int_value(request, "war_id", 0);
    MainScene* scene = mainScene();
    if (pendingWarId_ > 0 && scene != nullptr) scene->showNewAllianceWarLayer();
}

void AllianceController::onAllianceWarShowed(const engine::Notice& /*object*/) {
    MainScene* scene = mainScene();
    // With no war pending, the layer was opened for itself and no detail follows.
    if (pendingWarId_ <= 0 || scene == nullptr) return;
    if (NewAllianceWarDetailLayer* detail = scene->getNewAllianceWarDetailLayer()) {
        // The detail is filled before it is shown, so it does not appear with the previous war.
        detail->updateWarDetail(pendingWarId_);
        scene->showNewAllianceWarDetailLayer();
    }
    // Cleared even when there was no detail layer; otherwise the next plain opening of the war
    // layer would jump to this old war.
    pendingWarId_ = 0;
}

void AllianceController::onAllianceJoined(const engine::Notice& /*object*/) {
    WindowController* windows = WindowController::getInstance();
    if (windows == nullptr) return;
    const std::shared_ptr<AllianceData> alliance = ownAllianceRecord();
    if (alliance == nullptr) {
        engine::Log::info("AllianceController: joined without the alliance's record, no greeting");
        return;
    }
    const std::string name = NewAllianceListItemWidget::displayName(*alliance);
    // The alliance's name is shown as the server sent it, never looked up.
    windows->showRawAlertWindow("135017", ui_get_string_with_arg_1("T203001", name),
                                engine::Call::create([] { reopenOrOpenHome(); }), "B100033");
}

// Runs when the greeting is answered, not when it is shown, so the scene and the alliance are
// looked up afresh; either may have changed or gone meanwhile.
void AllianceController::reopenOrOpenHome() {
    MainScene* scene = mainScene();
    if (scene == nullptr) return;
    // Open screens move home themselves, each by its own road.
    if (scene->hasUILayers()) {
        engine::Director::getInstance().getScheduler().runOnGlThread(
            [] { engine::NotificationCenter::getInstance().postNotification(kMainReopen); });
        return;
    }
    NewAllianceLayer* home = scene->getNewAllianceLayer();
    const std::shared_ptr<AllianceData> alliance = ownAllianceRecord();
    if (home == nullptr || alliance == nullptr) return;
    // The home gets the current record before it is shown.
    home->updateAllianceInfo(alliance);
    scene->showNewAllianceLayer();
}

// The player's own marching limit, cut to the room left in a rally or a team defence. With an own
// limit of 5000 and a rally of 18000 out of 20000, 2000 may march. Without a war, or with one of
// another kind, the own limit stands.
int AllianceController::getMarchingMax(const std::shared_ptr<AllianceWarData>& war) {
    int capacity = Building::getMarchingMax();
    if (war) {
        if (war->isTeamRally()) {
            capacity = std::min(capacity, war->getAttackerTroopsMax() - war->getAttackerTroopsTotal());
        } else if (war->isTeamDefense()) {
            capacity = std::min(capacity, war->getDefenderTroopsMax() - war->getDefenderTroopsTotal());
        }
    }
    // An overfull team gives a negative room, such as 20000 - 21000 = -1000; callers get 0
    // instead.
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
    // Set again explicitly, because the same button may have been hidden while the player was in
    // an alliance.
    button->setVisible(true);
    const bool applied = store->getMyApplicants().count(alliance->getId()) > 0;
    // An application already sent only dims the button; whether it can be pressed is not changed
    // here. Its label comes before the open or closed one, so an open alliance already applied to
    // shows "B100188".
    button->setBright(!applied);
    game::ui::setButtonText(button, applied ? "B100188" : alliance->getIsOpen() > 0 ? "B100061" : "B100062");
}

// Not a silent query: a refusal at the limit also shows a warning, so call it when the player
// really applies. Missing configuration or alliance data refuses without a warning.
bool AllianceController::mayApplyForMore() {
    ConfigManager* config = ConfigManager::getInstance();
    const std::shared_ptr<DataConfig> record = config != nullptr ? config->getDataConfig("max_num") : nullptr;
    AllianceDataManager* store = AllianceDataManager::getInstance();
    if (record == nullptr || store == nullptr) return false;
    // The count is of the applications already sent, without the one about to be made.
    if (ApplyJoinAllianceValidator::withinLimit(*record, store->getMyApplicants().size())) return true;
    if (UIManager* ui = UIManager::getInstance()) {
        const double limit = record->getValue(2);
        // The configured value is a double; the cast drops a fraction, so 20.0 is shown as 20.
        ui->showWarning(game::ui::getText(
            "W100014", std::vector<std::string>{toThousandSeparatorString(static_cast<long long>(limit))}));
    }
    return false;
}
