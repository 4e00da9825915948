// The HUD's kingdom map parts: the legend of the four pin types, each
// switched on and off by a tap, and the kingdom war box with the war's state,
// its countdown and the king line.

#include <iterator>
#include <memory>
#include <string>

#include "Constants/WorldConstants.h"
#include "Constants/ui/text.h"
#include "Constants/ui/shown_name.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Data/GameUser.h"
#include "Data/World/KingdomWarData.h"
#include "Data/World/WorldDataManager.h"
#include "View/Menu/NewMenuLayer.h"
#include "base/Log.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"
#include "ui/Widget.h"

namespace {

// Ties a child widget of kingdomMenu to the text key written on its label. Keys need not run on
// from one row to the next: row 3 pairs Panel_4 with 302006, not 302003. Reordering the rows
// changes the type number that togglePinType sends out.
struct PinRow {
    const char* panel;
    const char* caption;
};
// The row index is the pin type.
constexpr PinRow kPinRows[] = {
    {"Panel_1", "302000"}, {"Panel_2", "302001"}, {"Panel_3", "302002"}, {"Panel_4", "302006"}};

// The own kingdom's war as the world store holds it; null when not loaded.
std::shared_ptr<KingdomWarData> ownKingdomWar() {
    // Either singleton may be missing. Without a user, kingdom 0 is asked for, so callers test
    // only the returned pointer.
    WorldDataManager* store = WorldDataManager::getInstance();
    GameUser* user = GameUser::getInstance();
    return store != nullptr ? store->getKingdomWarData(user != nullptr ? user->getWorldServerId() : 0) : nullptr;
}

}  // namespace

void NewMenuLayer::initKingdomMenu() {
    addPoolWidget(this, &pool, kingdomMenu, kKingdomMenuLayout, engine::Vec2(0, 150));
    if (kingdomMenu != nullptr) {
        kingdomMenu->setVisible(false);
        // A missing panel or label is reported and its row skipped, so the other rows still get
        // their captions. A missing panel fails both checks, since no label is looked up without
        // it.
        for (const PinRow& row : kPinRows) {
            engine::Widget* panel = ui_get_child_widget(kingdomMenu, row.panel);
            engine::Log::check(panel != nullptr, row.panel, __FILE__, __func__, __LINE__);
            engine::Widget* label = panel != nullptr ? ui_get_child_widget(panel, "Label_1") : nullptr;
            engine::Log::check(label != nullptr, "Label_1", __FILE__, __func__, __LINE__);
            if (label != nullptr) game::ui::setText(panel, "Label_1", row.caption);
        }
    }

    // The height is counted down from the top edge: with a layer 1000 high and a resource menu of
    // 100, the box sits at y = 830.
    addPoolWidget(this, &pool, kingdomWarPanel, kKingdomWarLayout,
                  engine::Vec2(0, getContentSize().height - getUIResourceMenuHeight() - 70));
    if (kingdomWarPanel == nullptr) return;
    kingdomWarPanel->setVisible(false);
    const std::shared_ptr<KingdomWarData> war = ownKingdomWar();
    if (!war) return;
    // With an end time of 0 or less the lower label keeps its layout text until
    // updateKingdomWarCountdown writes it.
    if (war->getEndTime() > 0) {
        game::ui::setText(kingdomWarPanel, "Label_down", "302004",
                          {getTimestampDeviationString(war->getCountdown(), true)});
    }
    writeKingLine();
}

// Shared by the first set-up and the countdown update. It fetches the war itself, so it can be
// called without one loaded and then leaves the label alone.
void NewMenuLayer::writeKingLine() {
    const std::shared_ptr<KingdomWarData> war = ownKingdomWar();
    if (kingdomWarPanel == nullptr || !war) return;
    GameUser* user = GameUser::getInstance();
    const std::string kingdom = std::to_string(user != nullptr ? user->getWorldServerId() : 0);
    // An empty nickname means there is no king to name, and the text used then takes the kingdom
    // number alone. The other text takes two values, kingdom first and king second.
    if (war->getKingUserNickname().empty()) {
        game::ui::setText(kingdomWarPanel, "Label_top", "302008", {kingdom});
        return;
    }
    const std::string king = withShortName(war->getKingAllianceShortName(), war->getKingUserNickname());
    game::ui::setText(kingdomWarPanel, "Label_top", "302007", {kingdom, king});
}

void NewMenuLayer::updateKingdomWarCountdown() {
    const std::shared_ptr<KingdomWarData> war = ownKingdomWar();
    if (kingdomWarPanel == nullptr || !war) return;
    // States 1 and 2 share one text, state 3 has its own, and both are filled from the end time.
    // State 0 has a fixed text without a time.
    switch (static_cast<int>(war->getStatus())) {
        case 0:
            game::ui::setText(kingdomWarPanel, "Label_down", "301800");
            break;
        case 1:
        case 2:
            game::ui::setText(kingdomWarPanel, "Label_down", "301801",
                              {getTimestampDeviationString(war->getEndTime(), true)});
            break;
        case 3:
            game::ui::setText(kingdomWarPanel, "Label_down", "301802",
                              {getTimestampDeviationString(war->getEndTime(), true)});
            break;
        default:
            // An unknown state keeps what the box showed.
            break;
    }
    // Runs for every state, the unknown ones included, so a change of king shows on the next
    // update whatever the war is doing.
    writeKingLine();
}

// The first row hit takes the touch, and its index goes out as the pin type: a tap on Panel_3
// toggles type 2. False means no row was hit, so the caller may offer the touch elsewhere.
bool NewMenuLayer::onPinExampleClicked(engine::Touch* touch) {
    if (kingdomMenu == nullptr) return false;
    for (int type = 0; type < static_cast<int>(std::size(kPinRows)); ++type) {
        if (!ui_child_is_clicked(kingdomMenu, kPinRows[type].panel, touch)) continue;
        togglePinType(type, ui_get_child_widget(kingdomMenu, kPinRows[type].panel));
        return true;
    }
    return false;
}

// The switch has no field of its own: the visibility of Image_11 is the state. If Image_11 is
// showing, isOn becomes false, Image_11 is hidden, Image_12 is shown, and the notification carries
// isOn false.
void NewMenuLayer::togglePinType(int type, engine::Widget* row) {
    if (row == nullptr) return;
    engine::Widget* on = ui_get_child_widget(row, "Image_11");
    engine::Widget* off = ui_get_child_widget(row, "Image_12");
    engine::Log::check(on != nullptr, "Image_11", __FILE__, __func__, __LINE__);
    engine::Log::check(off != nullptr, "Image_12", __FILE__, __func__, __LINE__);
    const bool isOn = on == nullptr || !on->isVisible();
    if (on != nullptr) on->setVisible(isOn);
    if (off != nullptr) off->setVisible(!isOn);
    // The map is a local passed by address, so the pointer is good only until this method returns;
    // an observer that needs the values later must copy them.
    engine::ValueMap payload{{"type", engine::Value(type)}, {"isOn", engine::Value(isOn)}};
    engine::NotificationCenter::getInstance().postNotification(UI_PIN_TYPE_TOGGLED, &payload);
}
