#pragma once
// The bottom bar's one widget, built from "new/interface_new_02_1": the mode
// buttons of "Panel_4" (world, city, exit building edit), the five tabs of
// "Panel_5" (tasks, items, alliance, mail, more) with their highlights, the
// four badges and the two-page chat preview of the last world and alliance
// messages. MenuBottomLayer hands it every tap; it takes no touches itself.
//
// Lives as long as the bar, which the main scene keeps for the game. A
// missing child of the layout is logged and its part skipped. GL thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Data/Chat/ChatDataManager.h"
#include "View/LifeToken.h"
#include "View/Widget/UIWidget.h"
#include "core/Notice.h"

namespace engine {
class Button;
class Layout;
class PageView;
class Text;
class Touch;
}  // namespace engine

class MainScene;

class MenuBottomWidget : public UIWidget {
public:
    static constexpr const char* kLayout = "new/interface_new_02_1";
    static constexpr int kRootZOrder = 1;
    // The request spinner's wait on a chat reload ends with one of these.
    static constexpr const char* kChatRefreshed = "ui_chat_refreshed";
    static constexpr const char* kChatRefreshFailed = "ui_chat_refresh_failed";
    static constexpr int kMissionAnimationTag = 1010;
    static constexpr const char* kMissionArmature = "right_mission_01";
    static constexpr const char* kMissionMovement = "right_01";
    static constexpr int kWorldChannel = 0;
    static constexpr int kAllianceChannel = 1;

    // One button of the bar.
    struct ButtonConfig {
        engine::Button* MenuBottomWidget::*buttonSlot = nullptr;  // the field the button is found into
        std::string panelName;                                     // the root's panel holding it
        std::string buttonName;
        std::string highlightName;  // the tab's highlight image; empty: none
        // The click; true when the tab must not be highlighted now.
        std::function<bool(const ButtonConfig*)> onClicked;
    };

    static MenuBottomWidget* create();
    ~MenuBottomWidget() override;
    bool init() override;

    ButtonConfig makeConfig(engine::Button* MenuBottomWidget::*slot, const std::string& panelName,
                            const std::string& buttonName, const std::string& highlightName,
                            std::function<bool(const ButtonConfig*)> onClicked) const;
    // True when the tap was on the bar's root (a button, a page or nothing).
    bool onClick(engine::Touch* touch);
    // With the mail being written, asks first (true: the tap waits for the
    // answer); else runs the action (false). False without a main scene.
    bool checkMailWriteLayerVisible(const ButtonConfig* config, std::function<void()> action);
    void unhighlightBottomTabs();
    // The city or world button by the scene's mode alone.
    void switchSceneMode();
    // The mode buttons by the mode and the building edit mode.
    void updateMainButtonStatus();
    MainScene* getMainScene() const;

    // ---- Chat preview.
    void initAllianceMessage();
    void updateMessages();
    void updateMessage(const ChatDataManager::MessageMap& messages, engine::Text* firstLine, engine::Text* secondLine);
    void refreshChat(int channel);
    void requestChat();
    void updateRequestChat(float elapsed);
    void setDefaultChatChannelAsAlliance(bool alliance);
    void changeChannelSign(bool alliance);
    void onPageViewEvent();
    // The one line a message shows before the ellipsis measure; empty for none.
    static std::string previewLine(const MessageData* message);

    // ---- Badges.
    void initTipsAnimation();
    void updateTips();

    // ---- Observers (the notification's object).
    void onTipsUpdated(const engine::Notice& object);
    void onMailOverviewUpdated(const engine::Notice& object);
    void onChatMessageUpdated(const engine::Notice& object);
    void onChatMessageTranslateStatusUpdated(const engine::Notice& object);
    void onJoinLeagueUpdated(const engine::Notice& object);
    void onLeaveLeagueUpdated(const engine::Notice& object);
    void onOpenAllianceLayer(const engine::Notice& object);
    void onOpenLayer(const engine::Notice& object);
    void onBackToMainLayer(const engine::Notice& object);
    void onDefaultChatChannelChanged(const engine::Notice& object);
    void onBlacklistUpdated(const engine::Notice& object);
    void onEnterBuildingEditMode(const engine::Notice& object);
    void onExitBuildingEditMode(const engine::Notice& object);
    void onAfterCrossServerMoveCity(const engine::Notice& object);
    void onChatRefreshed(const engine::Notice& object);
    void onChatRefreshFailed(const engine::Notice& object);
    void onUserLogin(const engine::Notice& object);

    // ---- For the layer and the tests.
    engine::Widget* getRootWidget() const { return rootWidget; }
    const std::vector<ButtonConfig>& getButtonConfigs() const { return buttonConfigs; }
    engine::PageView* getChatPageView() const { return chatPageView; }
    engine::Widget* getChatPanel() const { return chatPanel; }
    int getCurrentChannel() const { return currentChannel; }
    bool isBuildingEditMode() const { return buildingEditMode; }
    bool isRequestingChat() const;
    engine::Text* getLine(int channel, int line) const;

protected:
    MenuBottomWidget() = default;

private:
    void initWidget();
    void initButtons();
    void initBadges();
    void initChat();
    void addObservers();
    void showHighlight(const std::string& highlightName);
    void hideLines();
    void showLines();
    // The end of a reload, with or without an answer.
    void endChatRequest();

    engine::Widget* rootWidget = nullptr;
    engine::Widget* taskBadge = nullptr;
    engine::Widget* mailBadge = nullptr;
    engine::Widget* allianceBadge = nullptr;
    engine::Widget* spareBadge = nullptr;
    engine::Widget* chatPanel = nullptr;
    engine::Layout* worldChatPage = nullptr;
    engine::Layout* allianceChatPage = nullptr;
    engine::Button* cityButton = nullptr;
    engine::Button* worldButton = nullptr;
    engine::Button* exitEditButton = nullptr;
    engine::Button* taskButton = nullptr;
    engine::Button* itemButton = nullptr;
    engine::Button* mailButton = nullptr;
    engine::Button* allianceButton = nullptr;
    engine::Button* moreButton = nullptr;
    engine::Text* worldFirstLine = nullptr;
    engine::Text* worldSecondLine = nullptr;
    engine::Text* allianceFirstLine = nullptr;
    engine::Text* allianceSecondLine = nullptr;
    engine::Text* taskBadgeText = nullptr;
    engine::Text* mailBadgeText = nullptr;
    engine::Text* allianceBadgeText = nullptr;
    engine::Text* spareBadgeText = nullptr;
    int32_t currentChannel = 0;
    std::vector<ButtonConfig> buttonConfigs;
    ButtonConfig allianceButtonConfig;
    engine::PageView* chatPageView = nullptr;
    bool tipsAnimationLoaded = false;
    bool buildingEditMode = false;
    // A confirmation answered after the widget went runs nothing.
    LifeToken life;
};
