/*
 * Lets a player change the language of their own alliance. init() builds the header, language list
 * and confirm button and starts listening for the success notice; a confirmed tap copies the
 * selected code into sentCode and sends it through change. When the success notice comes in during
 * that wait, onAllianceLanguageUpdated() stores sentCode in the alliance record and closes the
 * screen. sentCode ties the two halves together: it is fixed at the tap, so moving the selection
 * afterwards does not alter what gets recorded.
 */
#include <new>

#include "Logic/Notices.h"
#include "View/NewAlliance/Manage/AllianceManageLanguageLayer.h"

#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Data/Alliance/AllianceData.h"
#include "Logic/Alliance/AllianceManager.h"
#include "View/MainScene.h"
#include "View/NewAlliance/Join/AlliancePickerFrame.h"
#include "View/NewAlliance/Join/NewAllianceLanguageLayer.h"
#include "View/NewAlliance/Manage/AllianceManageScreens.h"
#include "View/UIManager.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"

namespace {
constexpr float kHeaderBand = 60;
constexpr int kListZOrder = 500;
constexpr int kListPriority = 101;
}  // namespace

AllianceManageLanguageLayer* AllianceManageLanguageLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) AllianceManageLanguageLayer());
}

AllianceManageLanguageLayer::~AllianceManageLanguageLayer() {
    // The observer added in init() captures this, so it has to go before the layer does.
    engine::NotificationCenter::removeAllObserversIfAlive(this);
}

bool AllianceManageLanguageLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(
        this, [this](const engine::Notice& object) { onAllianceLanguageUpdated(object); },
        notice::kUiChangeAllianceSettingOk);
    change.setTurning(false);
    change.endOn({}, {notice::kUiChangeAllianceSettingError});
    addUIMenu("135042");
    alliance_picker_frame::addBackground(this, frameWidget, visibleSize);
    // With a visible height of 1280 and a menu 100 high, the header sits at y = 1280 - 100 - 60 =
    // 1120.
    addWidget(this, headerWidget, NewAllianceLanguageLayer::kTitlePanelLayout,
              engine::Vec2(0, visibleSize.height - getUIResourceMenuHeight() - kHeaderBand));
    if (ui_get_child_text(headerWidget, "Label_4") == nullptr) ENGINE_ASSERT_LOG();
    else game::ui::setText(headerWidget, "Label_4", "135043");
    languageList = NewAllianceLanguageScrollLayer::create();
    if (languageList != nullptr) {
        languageList->setLocalZOrder(kListZOrder);
        languageList->setTouchChainPriority(kListPriority);
        addChild(languageList, kListZOrder);
        addTouchChainNode(languageList);
        std::shared_ptr<AllianceData> alliance = alliance_manage::ownAlliance();
        // Without an alliance of one's own the list keeps the selection it starts with.
        if (alliance != nullptr) languageList->setCurSelectLanguageCode(alliance->getLanguage());
    }
    addPoolWidget(this, &pool, buttonWidget, "new/league_main_09_administrate06_1", engine::Vec2(0, 150));
    confirmButton = ui_get_child_button(buttonWidget, "Button_3");
    if (confirmButton == nullptr) ENGINE_ASSERT_LOG();
    else game::ui::setButtonText(confirmButton, "135044");
    game::ui::hide(buttonWidget, "Button_4");
    game::ui::hide(buttonWidget, "Button_5");
    return true;
}

bool AllianceManageLanguageLayer::onClick(engine::Touch* touch) {
    if (!ui_button_is_clicked(confirmButton, touch)) return false;
    // Tested before sentCode is written: a second tap with another selection would otherwise
    // change the code that the pending answer is about to store.
    if (change.isWaiting()) return true;
    sentCode = languageList != nullptr ? languageList->getSelectLanguageCode().second : std::string();
    change.start(confirmButton, [this] {
        if (AllianceManager* manager = AllianceManager::getInstance()) manager->doChangeLanguage(sentCode);
    });
    return true;
}

void AllianceManageLanguageLayer::onAllianceLanguageUpdated(const engine::Notice& object) {
    if (!isVisible() || !change.isWaiting()) return;
    // Ends the wait before the flag is read, so an answer that carries a refusal frees the button
    // too.
    change.answered();
    if (!alliance_manage::answerFlag(object)) return;
    // Only an accepted code reaches the record: a refusal leaves the old one.
    if (std::shared_ptr<AllianceData> alliance = alliance_manage::ownAlliance()) alliance->setLanguage(sentCode);
    if (MainScene* scene = mainScene()) scene->closeAllianceManageLanguageLayer();
}
