#pragma once
// The main scene's host of modal common windows (tag, drawing order and
// touch-chain priority 10021): info and confirmation windows over whatever
// screen is open, the troop, captive and monster windows of the world map,
// and the widget windows of other features. It keeps one slot per window
// kind, a dark mask behind the windows and the current window kind, which
// decides the window that receives taps and the rule it is answered by.
//
// Callers never hold the layer: every entry point is a static front
// operation (the names beginning with show, and hideBounty). It finds the
// layer (creating it when there is none), shows it and calls the matching
// member worker (the front operation's name followed by Window), which sets
// the kind and builds or reuses and fills its window. Dismissing a window
// closes the whole layer: it leaves its scene at the start of the next
// scheduler tick, with every window, and the next front operation makes a
// fresh one. A front operation that reaches a layer whose close is pending
// hides the dismissed windows and shows its own: when the tick comes the
// layer stays as long as that new window is showing.
//
// Ownership: the scene owns the layer, the layer its mask and windows; the
// slots and the two buttons are borrowed. The three actions are engine
// callback actions the layer keeps one reference to while it holds them.
//
// GL thread only; nothing is locked.

#include <cstdint>
#include <functional>
#include <string>

#include "View/Account/AccountChooseWindow.h"
#include "View/TouchChainNodeLayer.h"
#include "core/Notice.h"

namespace engine {
class Button;
class Call;
class ColorLayer;
class Touch;
class Widget;
}  // namespace engine

class MarchQueue;
class TileData;
class AllianceWarData;
class WorldWindow;
class WorldTileWindow;
class WorldMonsterWindow;
class WorldMonsterDetailWindow;
class WorldMonsterResourceWindow;
class WorldReinforceWindow;
class WorldTroopWindowScrollLayer;
class HeroBoostsWindowWidget;
class HeroPopupWindowWidget;
class BountyWindowWidget;
class JoinAllianceWindowWidget;
class GoldStreakWindowWidget;
class RechargeBagWindowWidget;
class RechargeRichBagWidget;
class AccountChooseWindow;
class LawsInfoConfirmWindow;
class CreateJUXAccountWindow;
class VerifyEmailWindow;
class BindEmailSuccessWindow;
class BindFacebookSuccessWindow;
class MiniLoginWindow;
class ForgetPasswordWindow;
class OperateInstructionsWindow;
class EmailNotValidWindow;
class ConfirmPasswordWindow;
class PinCodeFrequencyWindow;
class PinCodeSettingWindow;
class ForgetPinCodeWindow;
class RateWindowWidget;

class CommonPopupLayer : public TouchChainNodeLayer {
public:
    // Tag, local z-order and touch-chain priority in the main scene.
    static constexpr int kTag = 10021;
    // Local z-order of every window; the mask stays beneath at 1.
    static constexpr int kWindowZOrder = 9999;

    // The values of windowKind; the numbering is fixed and has gaps (3, 9,
    // 13, 18, 35 and every value above 36 name no window).
    enum WindowKind : int32_t {
        kNoWindow = 0,
        kVipConfirm = 1,
        kQuestInfo = 2,
        kInfo = 4,  // small and large info, march and tile troops
        kSpeedupConfirm = 5,
        kMonster = 6,
        kMonsterDetail = 7,
        kMonsterResource = 8,
        kHeroBoosts = 10,
        kHeroPopup = 11,
        kBounty = 12,
        kCaptureList = 14,
        kJoinAlliance = 15,
        kGoldStreak = 16,
        kRechargeBag = 17,
        kRechargeRichBag = 19,
        kAccountChoose = 20,
        kBindFacebookSuccess = 21,
        kLawsInfoConfirm = 22,
        kCreateJUXAccount = 23,
        kVerifyEmail = 24,
        kBindEmailSuccess = 25,
        kMiniLogin = 26,
        kForgetPassword = 27,
        kOperateInstructions = 28,
        kEmailNotValid = 29,
        kConfirmPassword = 30,
        kPinCodeFrequency = 31,
        kPinCodeSetting = 32,
        kForgetPinCode = 33,
        kRate = 34,
        kReinforce = 36,
    };

    // Layouts of the built-in windows.
    static constexpr const char* kInfoLayout = "new/Popup_window_new_01_1";
    static constexpr const char* kInfoTextLayout = "new/font_new_06_1";
    static constexpr const char* kSpeedupConfirmLayout = "new/army_build_new_8_1";
    static constexpr const char* kQuestInfoLayout = "new/mission_new_19_1";
    static constexpr const char* kQuestInfoBodyLayout = "new/mission_new_20_1";
    static constexpr const char* kVipConfirmLayout = "new/mission_new_17_1";
    static constexpr const char* kCaptureListLayout = "new/world_map_10_1";
    // The name of the info window's text block.
    static constexpr const char* kInfoTextName = "info_text";

    static CommonPopupLayer* create();

    // The UI facade's main scene's layer (its getCommonPopupLayer, found
    // under kTag or created there), shown as a chain node (visible,
    // touch-chain enabled, onShow); null when there is no main scene.
    static CommonPopupLayer* getPopupLayer();

    // ---- Front operations of the built-in windows. Strings are copied;
    // the actions may be null and are retained while the layer holds them.
    static void showSpeedupConfirm(std::string titleKey, std::string textKey, engine::Call* confirmAction,
                                   engine::Call* cancelAction);
    static void showSmallInfo(std::string titleKey, std::string textKey);
    static void showLargeInfo(std::string titleKey, std::string textKey);
    // Quest kind: 0 daily, 1 alliance, any other value VIP quests.
    static void showQuestInfo(int questKind);
    static void showWorldTroop(MarchQueue& march, engine::Call* closeAction);
    static void showWorldTroop(TileData& tile, engine::Call* closeAction);
    static void showCaptureList(TileData& tile, engine::Call* closeAction);
    static void showVipConfirm(engine::Call* confirmAction, engine::Call* cancelAction);
    static void showMonster(TileData& tile);
    static void showMonsterDetail(TileData& tile, engine::Call* closeAction);
    static void showMonsterResource(TileData& tile);

    ~CommonPopupLayer() override;

    bool init() override;
    // The mask rule, every frame.
    void update(float dt) override;
    // Any window slot holds a visible window.
    bool isWindowShowing() override;
    // The click rule of the current kind; true when the tap was consumed.
    bool onClick(engine::Touch* touch) override;

    // Gives back the held actions and closes the layer on the next tick.
    void closeLayer();
    // Closes the layer on the next tick; the actions are left alone.
    void closeWindows();
    // Any pin-code frequency change closes the layer.
    void onPincodeFrequencyChanged(const engine::Notice& object);

    int32_t getWindowKind() const { return windowKind; }
    engine::ColorLayer* getMask() const { return mask; }
    // A close waits for the next tick.
    bool isClosePending() const { return closePending; }

    // ---- Workers of the built-in windows and their steps.
    void initInfoWindow();
    void initSpeedupConfirmWindow();
    void initQuestInfoWindow();
    void initVipConfirmWindow();
    void initCaptureListWindow();
    void showSpeedupConfirmWindow(std::string titleKey, std::string textKey, engine::Call* confirm,
                                  engine::Call* cancel);
    void showSmallInfoWindow(std::string titleKey, std::string textKey);
    void showLargeInfoWindow(std::string titleKey, std::string textKey);
    void showQuestInfoWindow(int questKind);
    void showWorldTroopWindow(MarchQueue& march, engine::Call* close);
    void showWorldTroopWindow(TileData& tile, engine::Call* close);
    void showCaptureListWindow(TileData& tile, engine::Call* close);
    void showVipConfirmWindow(engine::Call* confirm, engine::Call* cancel);
    void showMonsterWindow(TileData& tile);
    void showMonsterDetailWindow(TileData& tile, engine::Call* close);
    void showMonsterResourceWindow(TileData& tile);
    void doShowMonsterWindow(WorldTileWindow* window, TileData& tile);
    // The world-window click rule of kinds 6, 7 and 8; false for null.
    bool doOnMonsterWindowClick(WorldWindow* window, engine::Touch* touch);

    // ---- Hosted windows: the placement step `showWindow`, their front
    // operations and workers, declared here and defined with the hosted
    // windows. Their click rules and the two windows shown without the mask
    // are the host's (CommonPopupLayerWorld.cpp).
    // BEGIN hosted windows
    // Front operations of the hosted windows: each shows the layer and calls
    // its worker. Strings are copied; a null callback does nothing.
    static void showHeroBoosts();
    static void showHeroConfirm(std::string title, std::string text, std::function<void()> callback,
                                std::string buttonText);
    static void showHeroConfirmBounty(double gold, std::function<void()> callback);
    static void showBounty();
    static void hideBounty();
    static void showJoinAllianceBenefit();
    static void showGoldStreak(bool weekly);
    static void showRechargeBag(int giftBagId, std::function<void()> callback);
    // Only for a pack the shop store holds; its buy goes to the recharge controller.
    static void showRechargeRichBag(int giftBagId);
    static void showAccountChoose(AccountChooseWindow::Mode mode);
    static void showLawsInfoConfirm();
    static void showCreateJUXAccount();
    static void showVerifyEmail(std::string email);
    static void showBindEmailSuccess();
    static void showBindFacebookSuccess();
    static void showMiniLogin();
    static void showForgetPassword();
    static void showOperateInstructions();
    static void showEmailNotValid(std::string email, int mode);
    static void showConfirmPassword(std::string email, int mode);
    static void showPinCodeFrequency();
    static void showPinCodeSetting();
    static void showForgetPinCode();
    static void showRate();
    static void showAllianceWarReinforce(AllianceWarData& war);

    // The placement step: creates the slot's window on first use as a child,
    // centres it on the screen at kWindowZOrder, shows it and the mask.
    // Nothing for a null slot address, nor when create gives no window.
    template <typename T>
    void showWindow(T** slot);

    // Workers: the kind, the placement, then the window's fill. A window
    // create does not give is neither placed nor filled.
    void showHeroBoostsWindow();
    void showHeroPopupWindow(const std::function<void()>& fill);
    void showHeroConfirmWindow(std::string title, std::string text, std::function<void()> callback,
                               std::string buttonText);
    void showHeroConfirmBountyWindow(double gold, std::function<void()> callback);
    void showBountyWindow();
    void hideBountyWindow();
    void showJoinAllianceBenefitWindow();
    void showGoldStreakWindow(bool weekly);
    void showRechargeBagWindow(int giftBagId, std::function<void()> callback);
    void showRechargeRichBagWindow(int giftBagId);
    void showAccountChooseWindow(AccountChooseWindow::Mode mode);
    void showLawsInfoConfirmWindow();
    void showCreateJUXAccountWindow();
    void showVerifyEmailWindow(std::string email);
    void showBindEmailSuccessWindow();
    void showBindFacebookSuccessWindow();
    void showMiniLoginWindow();
    void showForgetPasswordWindow();
    void showOperateInstructionsWindow();
    void showEmailNotValidWindow(std::string email, int mode);
    void showConfirmPasswordWindow(std::string email, int mode);
    void showPinCodeFrequencyWindow();
    void showPinCodeSettingWindow();
    void showForgetPinCodeWindow();
    void showRateWindow();
    void showAllianceWarReinforceWindow(AllianceWarData& war);
    // END hosted windows

protected:
    CommonPopupLayer() = default;

private:
    // The kinds' click rules.
    bool onInfoClick(engine::Widget* window, const char* closeButton, bool runCloseAction, engine::Touch* touch);
    bool onConfirmClick(engine::Widget* window, bool withCloseButton, engine::Touch* touch);
    // The rules of the hosted kinds; false for a kind without a hosted rule.
    bool onHostedClick(engine::Touch* touch);
    // Closes the layer, then runs the action (null: nothing), so that a
    // window the action opens stays on.
    void dismissWith(engine::Call* action);
    // The info window as a troop list's frame, with a fresh list in it
    // (null when it cannot be made).
    WorldTroopWindowScrollLayer* placeTroopList(engine::Call* close);
    // What an earlier info worker added to the info window goes.
    void clearInfoContent();
    // The monster window of the slot, created and added when empty.
    template <typename Window>
    Window* monsterSlot(Window*& slot);
    // Built-in window: loads its layout into the slot when empty, then the
    // common placement and the release of the confirm and cancel actions.
    void prepareBuiltIn(engine::Widget*& slot, const char* layout, bool centre);
    // Queues the removal for the next tick, once.
    void requestClose();
    // On that tick: leaves the scene unless a window shown since stays.
    void finishClose();
    // A front operation reached the layer while its close waits: the windows
    // it dismissed go, and the layer starts as fresh.
    void reopen();
    // Hides every window (each child but the mask) and the mask.
    void hideAllWindows();
    // Lets go of the confirm, cancel and close actions, in that order.
    void giveBackActions();
    // Shows the window and the mask behind it.
    void showWithMask(engine::Node* window);
    // The small or large info: the info window of that height with its top
    // edge at top, the title and a fresh text block.
    void showInfo(const std::string& titleKey, const std::string& textKey, float height, float top);
    // The two hosted windows shown without the mask; null when absent.
    engine::Node* bountyNode();
    engine::Node* rechargeRichBagNode();

protected:
    engine::ColorLayer* mask = nullptr;
    int32_t windowKind = kNoWindow;
    // Built-in windows (layout widgets).
    engine::Widget* vipConfirmWindow = nullptr;
    engine::Widget* questInfoWindow = nullptr;
    engine::Widget* infoWindow = nullptr;
    engine::Widget* speedupConfirmWindow = nullptr;
    engine::Widget* captureListWindow = nullptr;
    // Hosted windows.
    WorldMonsterWindow* monsterWindow = nullptr;
    WorldMonsterDetailWindow* monsterDetailWindow = nullptr;
    WorldMonsterResourceWindow* monsterResourceWindow = nullptr;
    HeroBoostsWindowWidget* heroBoostsWindow = nullptr;
    HeroPopupWindowWidget* heroPopupWindow = nullptr;
    BountyWindowWidget* bountyWindow = nullptr;
    JoinAllianceWindowWidget* joinAllianceWindow = nullptr;
    GoldStreakWindowWidget* goldStreakWindow = nullptr;
    RechargeBagWindowWidget* rechargeBagWindow = nullptr;
    RechargeRichBagWidget* rechargeRichBagWindow = nullptr;
    AccountChooseWindow* accountChooseWindow = nullptr;
    LawsInfoConfirmWindow* lawsInfoConfirmWindow = nullptr;
    CreateJUXAccountWindow* createJUXAccountWindow = nullptr;
    VerifyEmailWindow* verifyEmailWindow = nullptr;
    BindEmailSuccessWindow* bindEmailSuccessWindow = nullptr;
    BindFacebookSuccessWindow* bindFacebookSuccessWindow = nullptr;
    MiniLoginWindow* miniLoginWindow = nullptr;
    ForgetPasswordWindow* forgetPasswordWindow = nullptr;
    OperateInstructionsWindow* operateInstructionsWindow = nullptr;
    EmailNotValidWindow* emailNotValidWindow = nullptr;
    ConfirmPasswordWindow* confirmPasswordWindow = nullptr;
    PinCodeFrequencyWindow* pinCodeFrequencyWindow = nullptr;
    PinCodeSettingWindow* pinCodeSettingWindow = nullptr;
    ForgetPinCodeWindow* forgetPinCodeWindow = nullptr;
    RateWindowWidget* rateWindow = nullptr;
    WorldReinforceWindow* reinforceWindow = nullptr;
    // Run by the cancel and confirm buttons, and by the close button of a
    // list or monster window.
    engine::Call* cancelAction = nullptr;
    engine::Call* confirmAction = nullptr;
    engine::Call* closeAction = nullptr;
    // The two buttons of the confirmation on show.
    engine::Button* cancelButton = nullptr;
    engine::Button* confirmButton = nullptr;
    // The close waits for the next tick; a front operation came after it.
    bool closePending = false;
    bool reopenedWhileClosing = false;
};
