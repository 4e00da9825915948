/*
 * Shows the alliance's flag with the cost of changing it and passes the change itself to the flag
 * editor. init() builds the widgets once; after that the flag notice leads back to updateFlag(),
 * which reads the record again. Whoever posts the notice must therefore have updated the record
 * first.
 */
#include "View/NewAlliance/Manage/AllianceManageFlagLayer.h"

#include <new>
#include <string>

#include "Config/ConfigManager.h"
#include "Config/DataConfig.h"
#include "Constants/StopWatch.h"
#include "Constants/ui/feature_display.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Data/Alliance/AllianceData.h"
#include "View/MainScene.h"
#include "View/NewAlliance/Join/AlliancePickerFrame.h"
#include "View/NewAlliance/Join/NewAllianceFlagLayer.h"
#include "View/NewAlliance/Manage/AllianceManageScreens.h"
#include "View/Notices.h"
#include "View/UIManager.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"

namespace {

// Taken off the top together with the menu's height to place the content: with a visible height of
// 1136 and a menu of 100, it sits at 1136 - 100 - 420 = 616.
constexpr float kContentBand = 420;

// The change's cost in whole units; empty without the setting's record.
std::string changeCost() {
    // Index 3 is the fourth value. The cast drops a fraction, so 500.9 would read "500". The empty
    // string tells init() to leave the cost line alone.
    ConfigManager* config = ConfigManager::getInstance();
    std::shared_ptr<DataConfig> record = config != nullptr ? config->getDataConfig("alliance_cost") : nullptr;
    return record != nullptr ? std::to_string(static_cast<long long>(record->getValue(3))) : std::string();
}

}  // namespace

AllianceManageFlagLayer* AllianceManageFlagLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) AllianceManageFlagLayer());
}

AllianceManageFlagLayer::~AllianceManageFlagLayer() { engine::NotificationCenter::removeAllObserversIfAlive(this); }

bool AllianceManageFlagLayer::init() {
    StopWatch watch("flag layer");
    if (!TouchChainMiddleLayer::init()) return false;
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](const engine::Notice& object) { onAllianceFlagChanged(object); }, notice::kUiAllianceFlagChanged);
    addUIMenu("135087");
    alliance_picker_frame::addBackground(this, frameWidget, visibleSize);
    addPoolWidget(this, &pool, contentWidget, "new/league_main_Popup_window_02_1",
                  engine::Vec2(0, visibleSize.height - getUIResourceMenuHeight() - kContentBand));
    // Without the content block the screen still opens with its title and background. The button
    // and the flag panel then stay null, and a later flag notice ends in updateFlag()'s log line.
    if (contentWidget == nullptr) return true;
    game::ui::setText(contentWidget, "Label_3", "135180");
    game::ui::hide(contentWidget, "Button_4");
    // Without the setting's record the line keeps its layout text.
    const std::string cost = changeCost();
    if (!cost.empty()) game::ui::setText(contentWidget, "Label_1", "135107", {cost});
    game::ui::setText(contentWidget, "Label_2", "135108");
    changeButton = ui_get_child_button(contentWidget, "Button_5");
    if (changeButton == nullptr) ENGINE_ASSERT_LOG();
    else game::ui::setButtonText(contentWidget, "Button_5", "135031");
    flagPanel = ui_get_child_widget(contentWidget, "Panel_t1");
    updateFlag(flagPanel);
    return true;
}

void AllianceManageFlagLayer::updateFlag(engine::Widget* panel) {
    if (panel == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    std::shared_ptr<AllianceData> alliance = alliance_manage::ownAlliance();
    // With no alliance record the panel keeps what it last showed.
    if (alliance == nullptr) return;
    updateAllianceFlag(panel, "Image_31", alliance->getFlagShape(), "Image_32", alliance->getFlagColor(), "Image_33",
                       alliance->getFlagIcon());
}

void AllianceManageFlagLayer::onAllianceFlagChanged(const engine::Notice& /*object*/) { updateFlag(flagPanel); }

bool AllianceManageFlagLayer::onClick(engine::Touch* touch) {
    if (!ui_button_is_clicked(changeButton, touch)) return false;
    if (MainScene* scene = mainScene()) {
        // An editor that already exists is brought up to date before it is shown; when there is
        // none yet, the show call runs alone. The tap counts as handled either way.
        if (NewAllianceFlagLayer* editor = scene->getNewAllianceFlagLayer()) editor->updateMyAllianceFlag();
        scene->showNewAllianceFlagLayer();
    }
    return true;
}
