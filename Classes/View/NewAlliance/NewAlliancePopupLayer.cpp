/*
 * Shows the alliance pop-up windows that share one layer of the main scene, and handles their
 * clicks. A static entry point fetches that layer; the matching show method then builds its window
 * on first use, fills it, records windowKind and makes window and mask visible. onClick follows
 * windowKind to the handler of that window. The caller's actions are retained in the layer's slots
 * from the showing until closeLayer or the destructor lets them go, so a handler has to fire an
 * action before it closes the layer.
 */
#include "View/NewAlliance/NewAlliancePopupLayer.h"

#include <cmath>
#include <memory>
#include <new>

#include "2d/Call.h"
#include "2d/ColorLayer.h"
#include "Config/Item/ItemConfig.h"
#include "Config/Item/ItemDesc.h"
#include "Config/LanguageConfig.h"
#include "Constants/CommonUtils.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/WindowController.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Building/Building.h"
#include "Data/GameUser.h"
#include "Data/User/Item.h"
#include "Logic/User/UserManager.h"
#include "Plugin/Kivo/LanguageDownloaderNode.h"
#include "View/MainScene.h"
#include "View/ScreenParts.h"
#include "View/UIManager.h"
#include "base/RefCounted.h"
#include "base/Log.h"
#include "ui/Button.h"
#include "ui/Text.h"
#include "ui/TextField.h"
#include "ui/Widget.h"

namespace {

constexpr int kWindowZOrder = 9999;
// The building a player needs, besides an alliance, before canUseResourceHelp answers true.
constexpr int kTradeHall = 101200;
// The loyalty window gets this fixed height, while the contribution window takes the layer's
// height less kContributionMargin.
constexpr float kLoyaltyHeight = 350.0f;
constexpr float kContributionMargin = 60.0f;

const char* const kConfirmLayout = "new/league_main_Popup_window_01_1";
const char* const kDismissLayout = "new/league_main_10_quit01_1";
const char* const kUseItemLayout = "new/league_main_Popup_window_06_1";
const char* const kLeaderTransferLayout = "new/league_main_Popup_window_03_1";
const char* const kShopInfoLayout = "new/league_main_01_shop16_1";
const char* const kShopFavoriteLayout = "new/league_main_Popup_window_08_1";

// Looks a key up in the current language. Without a LanguageConfig the key itself comes back, so a
// label shows the key instead of staying blank.
std::string text(const std::string& key) {
    LanguageConfig* language = LanguageConfig::getInstance();
    return language != nullptr ? language->getString(key) : key;
}

// Replaces what a slot keeps: the new action is retained, the old released.
void keep(engine::Call*& slot, engine::Call* action) {
    // Retaining comes before releasing because both may be the same action: releasing first could
    // drop its last reference and leave the slot with a destroyed object. A null action just
    // empties the slot, which is how closeLayer and the destructor use it.
    if (action != nullptr) action->retain();
    if (slot != nullptr) slot->release();
    slot = action;
}

// An empty slot is normal here, for a disabled button or a window opened without an action, and
// firing it does nothing.
void fire(engine::Call* action) {
    if (action != nullptr) action->execute();
}

// A missing user or a missing item both count as 0, which the use-item window takes as a reason to
// offer buying.
int itemCount(int itemId) {
    GameUser* user = GameUser::getInstance();
    const std::shared_ptr<Item> item = user != nullptr ? user->getItem(itemId) : nullptr;
    return item ? item->getCount() : 0;
}

// The diamond price cut towards zero; a corrupt price is held in range.
int priceOf(const ItemConfig& config) {
    const double price = config.getPrice();
    // NaN has to be caught before the range test: every comparison with it is false, so it would
    // pass through to the cast, whose result is then undefined.
    if (std::isnan(price)) return 0;
    constexpr double kMost = 2147483647.0;
    // The clamp comes before the cast because converting a double outside the int range is
    // undefined. So 99.9 gives 99, -0.5 gives 0 and 3000000000 gives 2147483647.
    return static_cast<int>(price > kMost ? kMost : (price < -kMost ? -kMost : price));
}

// Run on every preparation, not only when the window is built, so a reused window returns to the
// middle and is hidden while its texts are replaced. The show method must make it visible again as
// its last step, and any other position has to be set after this call.
void centreWindow(engine::Node* layer, engine::Widget* window) {
    const engine::Size size = layer->getContentSize();
    window->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    window->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    window->setLocalZOrder(kWindowZOrder);
    window->setEnabled(true);
    window->setVisible(false);
}

void alert(const char* title, const char* message) {
    if (WindowController* windows = WindowController::getInstance())
        windows->showAlertWindow(title, message, nullptr, "B100033");
}

}  // namespace

NewAlliancePopupLayer* NewAlliancePopupLayer::create() {
    // With nothrow a failed allocation reaches initAutoreleased as null instead of throwing.
    return engine::initAutoreleased(new (std::nothrow) NewAlliancePopupLayer());
}

NewAlliancePopupLayer::~NewAlliancePopupLayer() {
    // A layer taken away without closeLayer still holds its actions.
    keep(firstButtonCallback, nullptr);
    keep(secondButtonCallback, nullptr);
    keep(typedConfirmCallback, nullptr);
    keep(useItemCallback, nullptr);
}

bool NewAlliancePopupLayer::init() {
    if (!TouchChainNodeLayer::init()) return false;
    // The mask is kept so that each show method can turn it visible together with its window; they
    // all test it for null first.
    mask = screen_parts::framePopup(this);
    return true;
}

// ---- Entry points.

NewAlliancePopupLayer* NewAlliancePopupLayer::getPopupLayer() {
    // Brings the shared layer up before any window is prepared. Null means there is no main scene
    // or no popup layer; the entry points then do nothing, and the action passed to them is
    // neither retained nor run.
    MainScene* scene = mainScene();
    if (scene == nullptr) return nullptr;
    NewAlliancePopupLayer* layer = scene->getNewAlliancePopupLayer();
    if (layer == nullptr) return nullptr;
    screen_parts::showList(layer, true);
    return layer;
}

void NewAlliancePopupLayer::showDismissConfirm(const std::string& text, engine::Call* callback, float heightRatio) {
    if (NewAlliancePopupLayer* layer = getPopupLayer()) layer->showDismissConfirmWindow(text, callback, heightRatio);
}

void NewAlliancePopupLayer::showLeaderTransfer(const std::string& text, int lordIconId, engine::Call* callback) {
    if (NewAlliancePopupLayer* layer = getPopupLayer()) layer->showLeaderTransferWindow(text, lordIconId, callback);
}

void NewAlliancePopupLayer::showUseItemConfirm(int itemId, engine::Call* callback) {
    if (NewAlliancePopupLayer* layer = getPopupLayer()) layer->showUseItemConfirmWindow(itemId, callback);
}

void NewAlliancePopupLayer::showUseItemConfirm(int itemId, const std::function<void()>& action) {
    // An empty std::function becomes a null action rather than a Call around nothing, since
    // executing an empty function would throw.
    showUseItemConfirm(itemId, action ? engine::Call::create(action) : nullptr);
}

void NewAlliancePopupLayer::showUseItemConfirm(int itemId) {
    // This action runs on the click of the window's button, not when the window opens. It captures
    // only the id and looks up the config, the manager and the count afresh, so it acts on what
    // the player owns at that moment.
    showUseItemConfirm(itemId, std::function<void()>([itemId] {
        const std::shared_ptr<ItemConfig> config = ItemConfig::getItemConfig(itemId);
        if (!config) return;
        UserManager* users = UserManager::getInstance();
        if (users == nullptr) return;
        // With 3 in stock one is used and the action ends. With 0 it goes on to the coin check and
        // then asks a second question before buying one.
        if (itemCount(itemId) >= 1) {
            users->doUseItem(itemId, 1, false);
            return;
        }
        if (!hasEnoughCoins(priceOf(*config))) return;
        UIManager* ui = UIManager::getInstance();
        if (ui == nullptr) return;
        ui->showConfirm(
            getBuyItemConfirmString(itemId), config->getPrice(),
            [itemId] {
                // The question may be answered much later, after this popup has closed, so the
                // manager is fetched again and nothing of the layer is captured.
                if (UserManager* buyer = UserManager::getInstance()) buyer->doBuyItem(itemId, 1, true);
            },
            nullptr);
    }));
}

void NewAlliancePopupLayer::showProgress(const AlliancePopupProgressInfo& info) {
    if (NewAlliancePopupLayer* layer = getPopupLayer()) layer->showProgressWindow(info);
}

void NewAlliancePopupLayer::showShopContribution() {
    if (NewAlliancePopupLayer* layer = getPopupLayer()) layer->showShopContributionWindow();
}

void NewAlliancePopupLayer::showShopLoyalty() {
    if (NewAlliancePopupLayer* layer = getPopupLayer()) layer->showShopLoyaltyWindow();
}

void NewAlliancePopupLayer::showShopFavorite(const std::string& titleKey, const std::string& textKey) {
    if (NewAlliancePopupLayer* layer = getPopupLayer()) layer->showShopFavoriteWindow(titleKey, textKey);
}

bool NewAlliancePopupLayer::canUseResourceHelp(bool showAlert) {
    // Membership is tested first, so a player with neither alliance nor building is told only
    // about the alliance. With showAlert false the same tests run silently, for callers that just
    // need the answer.
    if (!AllianceDataManager::isMember()) {
        if (showAlert) alert("A200036", "W103001");
        return false;
    }
    if (Building::hasBuilding(kTradeHall)) return true;
    if (showAlert) alert("A200036", "W103002");
    return false;
}

// ---- Preparing the windows.

bool NewAlliancePopupLayer::initDismissConfirmWindow() {
    // The window is built once and reused on later showings. The slot is tested again afterwards
    // because it stays null when the layout could not be added; the false result then stops the
    // show method before it changes windowKind.
    if (dismissWindow == nullptr) addPoolWidget(this, &widgetPool, dismissWindow, kDismissLayout, engine::Vec2());
    if (dismissWindow == nullptr) return false;
    centreWindow(this, dismissWindow);
    return true;
}

bool NewAlliancePopupLayer::initUseItemConfirmWindow() {
    if (useItemWindow == nullptr) addPoolWidget(this, &widgetPool, useItemWindow, kUseItemLayout, engine::Vec2());
    if (useItemWindow == nullptr) return false;
    centreWindow(this, useItemWindow);
    return true;
}

bool NewAlliancePopupLayer::initLeaderTransferWindow() {
    if (leaderTransferWindow == nullptr)
        addPoolWidget(this, &widgetPool, leaderTransferWindow, kLeaderTransferLayout, engine::Vec2());
    if (leaderTransferWindow == nullptr) return false;
    centreWindow(this, leaderTransferWindow);
    return true;
}

// Returns nothing, so the caller has to test confirmWindow itself. The title set here is a
// default, which the overload below replaces with info.title when it is given the title label.
void NewAlliancePopupLayer::initConfirmWindow() {
    if (confirmWindow == nullptr) addPoolWidget(this, &widgetPool, confirmWindow, kConfirmLayout, engine::Vec2());
    if (confirmWindow == nullptr) return;
    centreWindow(this, confirmWindow);
    if (engine::Widget* panel = ui_get_child_widget(confirmWindow, "Panel_bg"))
        game::ui::setText(panel, "Label_3", "A200036");
}

// Fills the parts that were found and skips null ones, so a layout lacking a label or button still
// shows the rest. Making window and mask visible comes last, once texts and actions are in place.
void NewAlliancePopupLayer::initConfirmWindow(const AlliancePopupConfirmInfo& info, engine::Text* titleText,
                                              engine::Text* infoText, engine::Button* first, engine::Button* second) {
    if (titleText != nullptr) titleText->setString(text(info.title));
    if (infoText != nullptr) infoText->setString(text(info.info));
    if (first != nullptr) {
        game::ui::setButtonText(first, info.firstButton);
        first->setBright(info.firstEnabled);
    }
    if (second != nullptr) {
        game::ui::setButtonText(second, info.secondButton);
        second->setBright(info.secondEnabled);
    }
    // A disabled button keeps no action, even if the info carries one: bright is only its look,
    // and the empty slot is what leaves a click with nothing to fire. Both slots are rewritten on
    // every call, so no action of an earlier window survives.
    keep(firstButtonCallback, info.firstEnabled ? info.firstCallback : nullptr);
    keep(secondButtonCallback, info.secondEnabled ? info.secondCallback : nullptr);
    if (confirmWindow != nullptr) confirmWindow->setVisible(true);
    if (mask != nullptr) mask->setVisible(true);
}

// One shop notice window: read directly, its close button titled.
static bool initShopWindow(engine::Node* layer, engine::Widget*& slot, const char* layout, const char* button) {
    if (slot == nullptr) addWidget(layer, slot, layout, engine::Vec2());
    if (slot == nullptr) return false;
    game::ui::setButtonText(slot, button, "B100033");
    centreWindow(layer, slot);
    return true;
}

bool NewAlliancePopupLayer::initShopContributionWindow() {
    return initShopWindow(this, shopContributionWindow, kShopInfoLayout, "Button_9");
}

bool NewAlliancePopupLayer::initShopLoyaltyWindow() {
    // Uses the same layout as the contribution window but its own slot. The two are separate
    // widgets, so the texts and height set on one do not show up in the other.
    return initShopWindow(this, shopLoyaltyWindow, kShopInfoLayout, "Button_9");
}

bool NewAlliancePopupLayer::initShopFavoriteWindow() {
    return initShopWindow(this, shopFavoriteWindow, kShopFavoriteLayout, "Button_6");
}

// ---- Showing the windows.

void NewAlliancePopupLayer::setUpTextField(engine::TextField* field) {
    // The field is remembered because onTypedConfirmClick reads the typed name from it. The
    // dismiss and the leader transfer windows share this member and typedInput, and each showing
    // binds them to its own field.
    textField = field;
    TypedFieldInput::Setup setup;
    setup.fontSize = 18;
    setup.fieldMaxLength = typedNameMaxLength;
    setup.inputMaxLength = typedNameMaxLength;
    typedInput.bind(this, field, setup, {});
}

void NewAlliancePopupLayer::setExpectedText(const std::string& text) {
    // Trimmed here just as the typed text is trimmed on the click, so a name stored as "Red Lions
    // " is matched by typing "Red Lions". Upper and lower case still have to agree.
    expectedText = text;
    string_trim(&expectedText);
}

void NewAlliancePopupLayer::showDismissConfirmWindow(const std::string& name, engine::Call* callback,
                                                     float heightRatio) {
    if (!initDismissConfirmWindow()) return;
    // Set only after the window is ready, since it decides which handler gets the next click.
    windowKind = kKindDismiss;
    setExpectedText(name);
    game::ui::setText(dismissWindow, "Label_3", "A200040");
    game::ui::setText(dismissWindow, "Label_7", "A200041");
    // A name is shown as it is, never looked up as a key.
    game::ui::setRawText(dismissWindow, "Label_10", name);
    typedConfirmButton = ui_get_child_button(dismissWindow, "Button_6");
    if (typedConfirmButton != nullptr) {
        typedConfirmButton->setBright(true);
        game::ui::setButtonText(typedConfirmButton, "B100135");
    }
    setUpTextField(ui_get_child_textfield(dismissWindow, "TextField_10"));
    const engine::Size size = getContentSize();
    // Replaces the centre position given by centreWindow. The ratio counts from the bottom of the
    // layer: at a layer height of 800, 0.5 puts the window's middle at 400 and 0.6 at 480.
    dismissWindow->setPosition(engine::Vec2(size.width / 2, size.height * heightRatio));
    dismissWindow->setVisible(true);
    if (mask != nullptr) mask->setVisible(true);
    if (callback != nullptr) keep(typedConfirmCallback, callback);
}

void NewAlliancePopupLayer::showLeaderTransferWindow(const std::string& name, int lordIconId,
                                                     engine::Call* callback) {
    if (!initLeaderTransferWindow()) return;
    windowKind = kKindLeaderTransfer;
    setExpectedText(name);
    // The layout holds several panels and this window uses Panel_3 alone. Its button, text field
    // and close button are all looked up inside that panel.
    game::ui::hide(leaderTransferWindow, "Panel_1");
    game::ui::hide(leaderTransferWindow, "Panel_2");
    game::ui::show(leaderTransferWindow, "Panel_3");
    engine::Widget* panel = ui_get_child_widget(leaderTransferWindow, "Panel_3");
    if (panel != nullptr) {
        game::ui::setText(panel, "Label_3", "A200052");
        // The name goes in raw, because a player's name that happened to equal a language key
        // would otherwise be translated.
        game::ui::setRawText(panel, "Label_6", name);
        game::ui::setText(panel, "Label_12", "A200053");
        game::ui::setPlayerHead(panel, "Image_48", lordIconId);
        typedConfirmButton = ui_get_child_button(panel, "Button_6");
        if (typedConfirmButton != nullptr) {
            typedConfirmButton->setBright(true);
            game::ui::setButtonText(typedConfirmButton, "B100135");
        }
        setUpTextField(ui_get_child_textfield(panel, "TextField_50"));
    }
    leaderTransferWindow->setVisible(true);
    if (mask != nullptr) mask->setVisible(true);
    if (callback != nullptr) keep(typedConfirmCallback, callback);
}

void NewAlliancePopupLayer::showUseItemConfirmWindow(int itemId, engine::Call* callback) {
    if (!initUseItemConfirmWindow()) return;
    windowKind = kKindUseItem;
    game::ui::hide(useItemWindow, "Panel_1");
    game::ui::hide(useItemWindow, "Panel_2");
    game::ui::show(useItemWindow, "Panel_3");
    const int owned = itemCount(itemId);
    const std::shared_ptr<ItemConfig> config = ItemConfig::getItemConfig(itemId);
    const std::shared_ptr<ItemDesc> desc = ItemDesc::getItemDesc(itemId);
    if (!config || !desc) return;
    const int price = priceOf(*config);
    engine::Widget* panel = ui_get_child_widget(useItemWindow, "Panel_3");
    if (panel == nullptr) return;
    LanguageDownloaderNode::setText(panel, "Label_29", desc->getName(), "", false);
    game::ui::setText(panel, "Label_30", desc->getDescription());
    game::ui::setText(panel, "Label_31", "140302", {std::to_string(owned)});
    game::ui::setImage(panel, "Image_33", desc->getIcon());
    // One count decides caption, panel and button together. Owning 0 shows Panel_25 with the price
    // and the buy caption; owning 1 or more shows Panel_24 with the plain use button.
    const bool buying = owned < 1;
    game::ui::setText(panel, "Label_4", buying ? "B100181" : "B100020");
    game::ui::setVisible(panel, "Panel_24", !buying);
    game::ui::setVisible(panel, "Panel_25", buying);
    engine::Widget* buttonPanel = ui_get_child_widget(panel, buying ? "Panel_25" : "Panel_24");
    useItemButton = buttonPanel != nullptr ? ui_get_child_button(buttonPanel, "Button_3") : nullptr;
    if (buying && buttonPanel != nullptr) {
        // The button's own title is emptied because the labels beside it in the panel carry the
        // caption and the price. Label_29, Label_30 and Image_33 are looked up from the button
        // panel here; from the outer panel the same names mean the item's name, description and
        // icon.
        if (useItemButton != nullptr) useItemButton->setTitleText("");
        game::ui::setText(buttonPanel, "Label_29", "B100181");
        game::ui::setRawText(buttonPanel, "Label_30", toThousandSeparatorString(price));
        game::ui::setImage(buttonPanel, "Image_33", "gold_icon");
    } else if (useItemButton != nullptr) {
        game::ui::setButtonText(useItemButton, "B100020");
    }
    useItemWindow->setVisible(true);
    if (mask != nullptr) mask->setVisible(true);
    if (callback != nullptr) keep(useItemCallback, callback);
}

void NewAlliancePopupLayer::showProgressWindow(const AlliancePopupProgressInfo& info) {
    initConfirmWindow();
    if (confirmWindow == nullptr) return;
    windowKind = kKindProgress;
    engine::Widget* background = ui_get_child_widget(confirmWindow, "Panel_bg");
    engine::Text* titleText = background != nullptr ? ui_get_child_text(background, "Label_3") : nullptr;
    game::ui::hide(confirmWindow, "Panel_text1");
    game::ui::hide(confirmWindow, "Panel_text3");
    game::ui::show(confirmWindow, "Panel_text2");
    engine::Widget* textPanel = ui_get_child_widget(confirmWindow, "Panel_text2");
    engine::Text* infoText = nullptr;
    if (textPanel != nullptr) {
        infoText = ui_get_child_text(textPanel, "Label_1");
        game::ui::setText(textPanel, "Label_2", info.progressLabel);
        // Raw text, as the joined numbers are no language key: the current value comes first, then
        // a slash, then the maximum.
        game::ui::setRawText(textPanel, "Label_3",
                             toThousandSeparatorString(info.current) + "/" + toThousandSeparatorString(info.maximum));
    }
    game::ui::hide(confirmWindow, "Panel_button1");
    game::ui::hide(confirmWindow, "Panel_button3");
    game::ui::show(confirmWindow, "Panel_button2");
    engine::Widget* buttons = ui_get_child_widget(confirmWindow, "Panel_button2");
    // Both buttons are kept as members because onConfirmWindowClick tests the touch against them
    // later. A missing panel leaves them null.
    firstButton = buttons != nullptr ? ui_get_child_button(buttons, "Button_5") : nullptr;
    secondButton = buttons != nullptr ? ui_get_child_button(buttons, "Button_6") : nullptr;
    initConfirmWindow(info, titleText, infoText, firstButton, secondButton);
}

void NewAlliancePopupLayer::showShopContributionWindow() {
    if (!initShopContributionWindow()) return;
    windowKind = kKindShopContribution;
    engine::Widget* window = shopContributionWindow;
    game::ui::setText(window, "Label_1", "135800");
    // Two strings share one label with a blank line between them. The joined text is no key any
    // more, so each part is looked up before joining.
    wrapText(window, "Label_6", text("135801") + "\n\n" + text("135802"));
    wrapText(window, "Label_7", text("135803"));
    wrapText(window, "Label_8", text("135804") + "\n\n" + text("135805"));
    // The height follows the layer on each showing and the width stays that of the layout: a layer
    // 800 high gives a window of 740.
    window->setContentSize(engine::Size(window->getContentSize().width, getContentSize().height - kContributionMargin));
    window->setVisible(true);
    if (mask != nullptr) mask->setVisible(true);
}

void NewAlliancePopupLayer::showShopLoyaltyWindow() {
    if (!initShopLoyaltyWindow()) return;
    windowKind = kKindShopLoyalty;
    engine::Widget* window = shopLoyaltyWindow;
    game::ui::setText(window, "Label_1", "135900");
    wrapText(window, "Label_6", text("135901") + "\n" + text("135902"));
    window->setContentSize(engine::Size(window->getContentSize().width, kLoyaltyHeight));
    window->setVisible(true);
    if (mask != nullptr) mask->setVisible(true);
}

void NewAlliancePopupLayer::showShopFavoriteWindow(const std::string& titleKey, const std::string& textKey) {
    if (!initShopFavoriteWindow()) return;
    windowKind = kKindShopFavorite;
    game::ui::setText(shopFavoriteWindow, "Label_3", titleKey);
    game::ui::setText(shopFavoriteWindow, "Label_33", textKey);
    shopFavoriteWindow->setVisible(true);
    if (mask != nullptr) mask->setVisible(true);
}

void NewAlliancePopupLayer::wrapText(engine::Widget* window, const std::string& name, const std::string& string) {
    engine::Text* label = ui_get_child_text(window, name);
    if (label == nullptr) return;
    // The label's present size is the box the text is wrapped into, so the layout decides the line
    // width.
    game::ui::setMultiLineText(label, label->getContentSize(), string, false, true);
}

// ---- Clicks.

bool NewAlliancePopupLayer::onClick(engine::Touch* touch) {
    switch (windowKind) {
        // Before any window has been shown the confirm handler takes the click; it finds no
        // visible confirmWindow and returns false, which leaves the touch to others.
        case kKindNone:
        case kKindProgress:
            return onConfirmWindowClick(touch);
        case kKindDismiss:
            return onDismissConfirmWindowClick(touch);
        case kKindUseItem:
            return onUseItemConfirmWindowClick(touch);
        case kKindLeaderTransfer:
            return onLeaderTransferWindowClick(touch);
        case kKindShopContribution:
            return onShopContributionWindowClick(touch);
        case kKindShopLoyalty:
            return onShopLoyaltyWindowClick(touch);
        case kKindShopFavorite:
            return onShopFavoriteWindowClick(touch);
        default:
            return false;
    }
}

// The first two steps of every window's click: 0 not taken (no window on
// show), 1 taken and swallowed (outside the window), 2 on the window.
int NewAlliancePopupLayer::touchOn(engine::Widget* window, engine::Touch* touch) {
    if (window == nullptr || !window->isVisible()) return 0;
    return ui_rect_contains_touch(window, touch) ? 2 : 1;
}

bool NewAlliancePopupLayer::onConfirmWindowClick(engine::Touch* touch) {
    const int on = touchOn(confirmWindow, touch);
    // Only 0 and 1 arrive at this return: 0 gives false and the touch passes on, 1 gives true and
    // a touch beside the window is swallowed without closing it.
    if (on < 2) return on == 1;
    if (ui_button_is_clicked(firstButton, touch)) {
        // Fired before closeLayer, which empties the slots; the other way round there would be
        // nothing left to fire.
        fire(firstButtonCallback);
        closeLayer();
        return true;
    }
    // The close button counts as the second button, so closing the window this way runs the second
    // action too.
    if (ui_child_is_clicked(confirmWindow, "Button_4", touch) || ui_button_is_clicked(secondButton, touch)) {
        fire(secondButtonCallback);
        closeLayer();
        return true;
    }
    return false;
}

bool NewAlliancePopupLayer::onTypedConfirmClick(engine::Widget* window, engine::Widget* closeParent,
                                                engine::Touch* touch) {
    // The shared click of the two windows that ask for a name to be typed. closeParent is the
    // widget that holds the close button: the window itself for dismissing, Panel_3 for the leader
    // transfer.
    const int on = touchOn(window, touch);
    if (on < 2) return on == 1;
    if (ui_button_is_clicked(typedConfirmButton, touch)) {
        std::string typed = textField != nullptr ? textField->getString() : std::string();
        string_trim(&typed);
        // An empty expected name is refused outright, otherwise an untouched field would match it.
        // On a mismatch the alert appears, the touch is swallowed and the window stays open with
        // its action kept, so the player can correct the text.
        if (expectedText.empty() || textField == nullptr || typed != expectedText) {
            alert("W600014", "W600015");
            return true;
        }
        fire(typedConfirmCallback);
        closeLayer();
        return true;
    }
    if (ui_child_is_clicked(closeParent, "Button_4", touch)) {
        closeLayer();
        return true;
    }
    return false;
}

bool NewAlliancePopupLayer::onDismissConfirmWindowClick(engine::Touch* touch) {
    return onTypedConfirmClick(dismissWindow, dismissWindow, touch);
}

bool NewAlliancePopupLayer::onLeaderTransferWindowClick(engine::Touch* touch) {
    // The window is still null if it was never built. The null panel does no harm then, because
    // touchOn rejects the null window before the panel is used.
    engine::Widget* panel = leaderTransferWindow != nullptr ? ui_get_child_widget(leaderTransferWindow, "Panel_3")
                                                            : nullptr;
    return onTypedConfirmClick(leaderTransferWindow, panel, touch);
}

bool NewAlliancePopupLayer::onUseItemConfirmWindowClick(engine::Touch* touch) {
    const int on = touchOn(useItemWindow, touch);
    if (on < 2) return on == 1;
    if (ui_button_is_clicked(useItemButton, touch)) {
        fire(useItemCallback);
        closeLayer();
        return true;
    }
    engine::Widget* panel = ui_get_child_widget(useItemWindow, "Panel_3");
    // Leaves without firing: closeLayer releases the action unused.
    if (ui_child_is_clicked(panel, "Button_31", touch)) {
        closeLayer();
        return true;
    }
    return false;
}

bool NewAlliancePopupLayer::onShopWindowClick(engine::Widget* window, const char* firstClose, const char* secondClose,
                                              engine::Touch* touch) {
    // The shop windows only inform, so both buttons just close the layer and no action is
    // involved. The two names differ per layout and are passed in by the handlers below.
    const int on = touchOn(window, touch);
    if (on < 2) return on == 1;
    if (ui_child_is_clicked(window, firstClose, touch) || ui_child_is_clicked(window, secondClose, touch)) {
        closeLayer();
        return true;
    }
    return false;
}

bool NewAlliancePopupLayer::onShopContributionWindowClick(engine::Touch* touch) {
    return onShopWindowClick(shopContributionWindow, "Button_9", "Button_4", touch);
}

bool NewAlliancePopupLayer::onShopLoyaltyWindowClick(engine::Touch* touch) {
    return onShopWindowClick(shopLoyaltyWindow, "Button_9", "Button_4", touch);
}

bool NewAlliancePopupLayer::onShopFavoriteWindowClick(engine::Touch* touch) {
    return onShopWindowClick(shopFavoriteWindow, "Button_4", "Button_6", touch);
}

bool NewAlliancePopupLayer::isWindowShowing() {
    for (engine::Widget* window : {confirmWindow, dismissWindow, useItemWindow, leaderTransferWindow})
        if (window != nullptr && window->isVisible()) return true;
    return false;
}

void NewAlliancePopupLayer::closeLayer() {
    // All four slots are emptied whichever window was open, so the next window cannot inherit an
    // action.
    keep(firstButtonCallback, nullptr);
    keep(secondButtonCallback, nullptr);
    keep(typedConfirmCallback, nullptr);
    keep(useItemCallback, nullptr);
    // Kept as the last step, and no member is touched after it, here or in the click handlers,
    // which return at once. Without a main scene only the actions are released.
    if (MainScene* scene = mainScene()) scene->closeNewAlliancePopupLayer();
}

// ---- Text input.

void NewAlliancePopupLayer::onNameTextFieldEvent(engine::Widget* /*sender*/, engine::TextField::EventType type) {
    // The sender is ignored because typedInput is bound to one field at a time, the one passed to
    // setUpTextField last.
    typedInput.onEvent(type);
}

void NewAlliancePopupLayer::onTextUpdated(const std::string& text) { typedInput.onUpdated(text); }

void NewAlliancePopupLayer::onTextCompleted(const std::string& text) { typedInput.onCompleted(text); }
