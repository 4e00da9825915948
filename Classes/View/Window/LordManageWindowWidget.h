#pragma once
// The small window the player opens from another player's profile to block
// that player (add them to the blacklist, after a confirmation) or to unblock
// them. Its action button says which, from the blacklist as it is when the
// window opens; a tap on it or on the close picture closes the window, and
// any other tap on the window is swallowed.
//
// Blocking asks first: the confirmation names the player as "(short name)"
// then the nickname, set as the player's own text, never looked up; its
// accepting button blocks unless the blacklist is full (then an alert says
// so and nothing is sent). Each request puts the request spinner on the main
// scene's popup layer until the blacklist answer, a refusal or the time-out.
// Without the player's profile in the cache an alert says so and nothing is
// sent.
//
// Use: WindowController::getInstance()->showWindow(LordManageWindowWidget::create(userId));
// the popup layer owns it while shown. GL thread only.

#include <functional>
#include <string>

#include "View/Window/AbstractWindowWidget.h"

namespace engine {
class Button;
class Text;
}

class LordManageWindowWidget : public AbstractWindowWidget {
public:
    // The layout and the widget names looked up in it.
    struct Names {
        static constexpr const char* kLayout = "new/league_main_Popup_window_06_1";
        static constexpr const char* kActions = "Panel_1";        // shown: the label and both buttons
        static constexpr const char* kSecondPanel = "Panel_2";    // hidden
        static constexpr const char* kThirdPanel = "Panel_3";     // hidden
        static constexpr const char* kLabel = "Label_4";          // in kActions: the heading
        static constexpr const char* kSpareButton = "Button_4";   // in kActions: shown greyed, no action
        static constexpr const char* kBlockButton = "Button_5";   // in kActions: block or unblock
        static constexpr const char* kClose = "Image_3";          // closes the window
    };
    // Text keys.
    static constexpr const char* kLabelKey = "160400";
    static constexpr const char* kSpareButtonKey = "B100170";
    static constexpr const char* kUnblockKey = "B100154";
    static constexpr const char* kBlockKey = "B100173";
    static constexpr const char* kConfirmTitleKey = "A600002";
    static constexpr const char* kConfirmMessageKey = "A600003";  // "{0}": the shown name
    static constexpr const char* kConfirmKey = "B100033";
    static constexpr const char* kCancelKey = "B100034";
    static constexpr const char* kFullTitleKey = "A600012";
    static constexpr const char* kFullMessageKey = "A600013";
    static constexpr const char* kNoProfileTitleKey = "W10011";
    static constexpr const char* kNoProfileMessageKey = "A600014";

    // Null when the base widget or the layout cannot be made.
    static LordManageWindowWidget* create(std::string targetId);
    ~LordManageWindowWidget() override;
    using AbstractWindowWidget::init;
    bool init(std::string targetId);

    // True for a tap on the block button (after its action) or the close picture.
    bool onClickAndClose(engine::Touch* touch) override;
    // True for a tap anywhere on the layout.
    bool onClickAndStay(engine::Touch* touch) override;

    // The shown name of a player: "(" + short name + ")" + nickname, or the
    // nickname alone without a short name.
    static std::string shownName(const std::string& allianceShortName, const std::string& nickname);

    const std::string& getTargetId() const { return targetId_; }
    engine::Widget* getLayout() const { return layout_; }

protected:
    LordManageWindowWidget() = default;

private:
    // Block or unblock the target, as the blacklist says now.
    void onBlockButton();
    // The accepting answer of the confirmation: the add request for the
    // player, or the full-blacklist alert.
    static void confirmBlock(const std::string& targetId);
    // The request spinner on the main scene's popup layer, when there is one,
    // awaiting the request send sends (sent in any case).
    static void waitForBlacklistAnswer(const std::function<void()>& send);

    engine::Widget* layout_ = nullptr;
    std::string targetId_;
    // Bound once in init; null (logged) when the layout lacks them.
    engine::Widget* blockButton_ = nullptr;
    engine::Widget* close_ = nullptr;
};
