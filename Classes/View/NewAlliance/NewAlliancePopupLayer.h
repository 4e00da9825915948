#pragma once
// The one modal layer of the alliance's small windows on the main scene: the
// typed confirmations (dismissal, leadership transfer), the use-item
// confirmation, the progress window and the three shop notices. Callers use
// the static entry points; they find or create the layer (tag 10011) and show
// one window over a dark mask. Touches outside the window are swallowed; a
// button runs the caller's callback and closes the layer, or only closes it.
//
// Callbacks are the engine's instant call actions; the layer retains those it
// keeps and releases them on replacement and on closing. Every member starts
// from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include <cstdint>
#include <functional>
#include <string>

#include "Constants/ui/widget_util.h"
#include "View/TouchChainNodeLayer.h"
#include "View/Widget/TextFieldWrapper.h"
#include "View/Widget/TypedFieldInput.h"

namespace engine {
class Button;
class Call;
class ColorLayer;
class Text;
class TextField;
class Touch;
class Widget;
}  // namespace engine

// What the confirm window shows; a plain value. The keys are text keys.
struct AlliancePopupConfirmInfo {
    std::string title = "A200036";
    std::string info = "TODO_Info";
    std::string firstButton = "B100033";
    std::string secondButton = "B100034";
    // Run by the first button; by the second button and the close button.
    engine::Call* firstCallback = nullptr;
    engine::Call* secondCallback = nullptr;
    // A disabled button is dim, cannot be hit and its callback is not kept.
    bool firstEnabled = true;
    bool secondEnabled = true;
    float positionRatio = 0.5f;
};

// The confirm window with a value against its limit ("3/5").
struct AlliancePopupProgressInfo : AlliancePopupConfirmInfo {
    std::string progressLabel = "TODO_Progress";
    float current = 0.0f;
    float maximum = 0.0f;
};

class NewAlliancePopupLayer : public TouchChainNodeLayer {
public:
    // Which window answers the clicks.
    enum WindowKind : int {
        kKindNone = 0,
        kKindProgress = 2,
        kKindDismiss = 3,
        kKindUseItem = 4,
        kKindLeaderTransfer = 5,
        kKindShopContribution = 6,
        kKindShopLoyalty = 7,
        kKindShopFavorite = 8,
    };

    static NewAlliancePopupLayer* create();
    ~NewAlliancePopupLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;
    // The confirm, dismiss, use-item or leader-transfer window is visible.
    bool isWindowShowing() override;

    // The layer on the running main scene, created when missing, shown and
    // enabled in the touch chain; null without a main scene.
    static NewAlliancePopupLayer* getPopupLayer();

    // The player must type the text (trimmed; case counts) before the
    // callback runs. The dismissal sits at the given share of the height.
    static void showDismissConfirm(const std::string& text, engine::Call* callback, float heightRatio);
    static void showLeaderTransfer(const std::string& text, int lordIconId, engine::Call* callback);
    // Using one item; the window offers to buy it when none is owned.
    static void showUseItemConfirm(int itemId, engine::Call* callback);
    static void showUseItemConfirm(int itemId, const std::function<void()>& action);
    // The same with its own callback: uses one owned item ("ui"), or buys and
    // uses one ("bi" with "use") after the buy confirmation.
    static void showUseItemConfirm(int itemId);
    static void showProgress(const AlliancePopupProgressInfo& info);
    static void showShopContribution();
    static void showShopLoyalty();
    static void showShopFavorite(const std::string& titleKey, const std::string& textKey);
    // Whether the player may send resources to a member: in an alliance with a
    // Trade Hall (101200). Refusals alert when asked.
    static bool canUseResourceHelp(bool showAlert);

    void showDismissConfirmWindow(const std::string& text, engine::Call* callback, float heightRatio);
    void showLeaderTransferWindow(const std::string& text, int lordIconId, engine::Call* callback);
    void showUseItemConfirmWindow(int itemId, engine::Call* callback);
    void showProgressWindow(const AlliancePopupProgressInfo& info);
    void showShopContributionWindow();
    void showShopLoyaltyWindow();
    void showShopFavoriteWindow(const std::string& titleKey, const std::string& textKey);

    // Releases the kept callbacks; the scene removes the layer next frame.
    void closeLayer();

    // Longest name typed into the leadership-transfer and dismiss confirmations.
    static constexpr int kTypedNameMaxLength = 20;

    int getTypedNameMaxLength() const { return typedNameMaxLength; }
    int getWindowKind() const { return windowKind; }
    const std::string& getExpectedText() const { return expectedText; }
    engine::ColorLayer* getMask() const { return mask; }
    engine::Widget* getConfirmWindow() const { return confirmWindow; }
    engine::Widget* getDismissWindow() const { return dismissWindow; }
    engine::Widget* getUseItemWindow() const { return useItemWindow; }
    engine::Widget* getLeaderTransferWindow() const { return leaderTransferWindow; }
    engine::Widget* getShopContributionWindow() const { return shopContributionWindow; }
    engine::Widget* getShopLoyaltyWindow() const { return shopLoyaltyWindow; }
    engine::Widget* getShopFavoriteWindow() const { return shopFavoriteWindow; }
    engine::TextField* getTextField() const { return textField; }
    bool isInputMethodOpen() const { return typedInput.isKeyboardOpen(); }
    engine::Button* getFirstButton() const { return firstButton; }
    engine::Button* getSecondButton() const { return secondButton; }
    engine::Button* getTypedConfirmButton() const { return typedConfirmButton; }
    engine::Button* getUseItemButton() const { return useItemButton; }

    // The text field's listener (attach, detach, insert, delete).
    void onNameTextFieldEvent(engine::Widget* sender, engine::TextField::EventType type);

protected:
    NewAlliancePopupLayer() = default;

    void initConfirmWindow();
    void initConfirmWindow(const AlliancePopupConfirmInfo& info, engine::Text* titleText, engine::Text* infoText,
                           engine::Button* first, engine::Button* second);
    bool initDismissConfirmWindow();
    bool initUseItemConfirmWindow();
    bool initLeaderTransferWindow();
    bool initShopContributionWindow();
    bool initShopLoyaltyWindow();
    bool initShopFavoriteWindow();

    bool onConfirmWindowClick(engine::Touch* touch);
    bool onDismissConfirmWindowClick(engine::Touch* touch);
    bool onUseItemConfirmWindowClick(engine::Touch* touch);
    bool onLeaderTransferWindowClick(engine::Touch* touch);
    bool onShopContributionWindowClick(engine::Touch* touch);
    bool onShopLoyaltyWindowClick(engine::Touch* touch);
    bool onShopFavoriteWindowClick(engine::Touch* touch);

    void onTextUpdated(const std::string& text);
    void onTextCompleted(const std::string& text);

    void setUpTextField(engine::TextField* field);
    void setExpectedText(const std::string& text);
    void wrapText(engine::Widget* window, const std::string& name, const std::string& string);
    static int touchOn(engine::Widget* window, engine::Touch* touch);
    bool onTypedConfirmClick(engine::Widget* window, engine::Widget* closeParent, engine::Touch* touch);
    bool onShopWindowClick(engine::Widget* window, const char* firstClose, const char* secondClose,
                           engine::Touch* touch);

    engine::Widget* confirmWindow = nullptr;
    engine::Widget* dismissWindow = nullptr;
    engine::Widget* useItemWindow = nullptr;
    engine::Widget* leaderTransferWindow = nullptr;
    engine::Widget* shopContributionWindow = nullptr;
    engine::Widget* shopLoyaltyWindow = nullptr;
    engine::Widget* shopFavoriteWindow = nullptr;
    engine::ColorLayer* mask = nullptr;
    engine::Call* firstButtonCallback = nullptr;
    engine::Call* secondButtonCallback = nullptr;
    engine::Call* typedConfirmCallback = nullptr;
    engine::Call* useItemCallback = nullptr;
    engine::Button* firstButton = nullptr;
    engine::Button* secondButton = nullptr;
    engine::Button* typedConfirmButton = nullptr;
    engine::Button* useItemButton = nullptr;
    int windowKind = kKindNone;
    int typedNameMaxLength = kTypedNameMaxLength;
    engine::TextField* textField = nullptr;
    // The typed confirmation's keyboard and the host's text input over it.
    TypedFieldInput typedInput;
    std::string expectedText;
    WidgetPoolList widgetPool;
};
