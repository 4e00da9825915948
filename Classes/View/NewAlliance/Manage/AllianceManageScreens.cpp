/*
 * Helpers that the alliance management screens call instead of reaching into the stores, the main
 * scene and the window controller themselves. The lookups pass a missing singleton on as null or
 * false, so callers test the result and not the store. The builders place lists and popups below
 * the top bar, and the confirmation helper defers its step through nextFrame(). No state is kept
 * here between calls.
 */
#include "View/NewAlliance/Manage/AllianceManageScreens.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceData.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceMember.h"
#include "View/MainScene.h"
#include "View/ScreenParts.h"
#include "View/ScrollLayer.h"
#include "View/TouchChainMiddleLayer.h"
#include "View/UIManager.h"
#include "Constants/ui/widget_util.h"
#include "base/Value.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Controller/WindowController.h"
#include "Plugin/InputHelper.h"
#include "View/NewAlliance/Join/AlliancePickerFrame.h"
#include "2d/Call.h"
#include "base/Log.h"
#include "core/Director.h"
#include "ui/Button.h"
#include "ui/EditBox.h"
#include "ui/Widget.h"

namespace alliance_manage {

namespace {
constexpr int kListOrder = 400;
}  // namespace

std::shared_ptr<AllianceData> ownAlliance() {
    AllianceDataManager* store = AllianceDataManager::getInstance();
    return store != nullptr ? store->getAllianceData() : nullptr;
}

std::shared_ptr<AllianceMemberInfo> membership() {
    AllianceDataManager* store = AllianceDataManager::getInstance();
    return store != nullptr ? store->getMemberInfo() : nullptr;
}

bool holds(int functionId) {
    // Without a store or a membership the player holds no privilege.
    std::shared_ptr<AllianceMemberInfo> member = membership();
    return member != nullptr && member->hasPrivilege(functionId);
}

void addList(TouchChainMiddleLayer* screen, ScrollLayer* list, const engine::Size& screenSize) {
    if (screen == nullptr || list == nullptr) return;
    // On a 640 by 1136 screen with a top bar of 100 the list gets 640 by 1036.
    screen_parts::addList(screen, list, engine::Size(screenSize.width, screenSize.height - getUIResourceMenuHeight()),
                          kListOrder);
    screen_parts::showList(list, true);
}

void nextFrame(std::function<void()> step) {
    engine::Director::getInstance().getScheduler().runOnGlThread(std::move(step));
}

engine::Node* screenAt(int tag) {
    MainScene* scene = mainScene();
    return scene != nullptr ? scene->getChildByTag(tag) : nullptr;
}

engine::Button* addLeavingPopup(TouchChainMiddleLayer* screen, WidgetPoolList* pool, engine::Widget*& frameSlot,
                                engine::Widget*& popupSlot, const engine::Size& screenSize,
                                const LeavingTexts& texts) {
    alliance_picker_frame::addBackground(screen, frameSlot, screenSize);
    // With a screen height of 1136 and a top bar of 100 the popup sits at y 546.
    addPoolWidget(screen, pool, popupSlot,
                  "new/league_main_Popup_window_03_1",
                  engine::Vec2(0, screenSize.height - getUIResourceMenuHeight() - 490));
    engine::Widget* panel = ui_get_child_widget(popupSlot, "Panel_1");
    // The caller gets null here and has to test for it, as the quit screen's onClick() does before
    // it uses the button.
    if (panel == nullptr) {
        ENGINE_ASSERT_LOG();
        return nullptr;
    }
    panel->setVisible(true);
    game::ui::hide(popupSlot, "Panel_2");
    if (texts.hidePanel3) game::ui::hide(popupSlot, "Panel_3");
    game::ui::hide(popupSlot, "Button_4");
    const char* labels[] = {"Label_3", "Label_6", "Label_7", "Label_8"};
    // Labels and lines pair by index: with i = 1, Label_6 gets lines[1], which is 136601 on the
    // quit screen. A missing label is logged and the others are still filled.
    for (int i = 0; i < 4; ++i) {
        if (ui_get_child_text(panel, labels[i]) == nullptr) ENGINE_ASSERT_LOG();
        else game::ui::setText(panel, labels[i], texts.lines[i]);
    }
    engine::Button* button = ui_get_child_button(panel, "Button_6");
    if (button == nullptr) {
        ENGINE_ASSERT_LOG();
        return nullptr;
    }
    game::ui::setButtonText(button, texts.buttonKey);
    return button;
}

void confirmThen(const char* titleKey, const char* messageKey, std::function<void()> step) {
    WindowController* windows = WindowController::getInstance();
    // Without the controller the step is dropped, not run unconfirmed.
    if (windows == nullptr) return;
    // The step waits a frame, so a confirmThen() nested in it opens its window outside this one's
    // confirm call. The closure hands on a copy and keeps its own. A step must not count on its
    // screen still being open by then.
    windows->showConfirmWindow(titleKey, messageKey,
                               engine::Call::create([step = std::move(step)] { nextFrame(step); }), nullptr,
                               "B100033", "B100034", nullptr);
}

bool answerFlag(const engine::Notice& object) {
    const auto* answer = object.map();
    // An object without a map, like a map without the flag, reads as false, so callers leave their
    // state alone.
    if (answer == nullptr) return false;
    auto found = answer->find("flag");
    return found != answer->end() && found->second.asBool();
}

}  // namespace alliance_manage
