// The host's own windows built from layouts: the small and large info, the
// speed-up and VIP confirmations and the quest help.
#include <string>

#include "2d/Call.h"
#include "2d/ColorLayer.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/TaskController.h"
#include "View/CommonPopupLayer.h"
#include "View/Window/HeldCall.h"
#include "View/Widget/General/LayoutChildren.h"
#include "base/Log.h"
#include "ui/Button.h"
#include "ui/Text.h"
#include "ui/Widget.h"

using held_call::giveBack;
using held_call::hold;

namespace {

// Set on the body when it is added and used to find it on the next show, so both places must use
// the same name.
constexpr const char* kQuestBodyName = "quest_info";
constexpr float kSmallInfoHeight = 200;
constexpr float kInfoTextMargin = 40;
constexpr float kInfoTextWidth = 560;
// The share of the screen height at which the small window's top edge sits; at 960 high that is
// 816.
constexpr double kSmallInfoTop = 0.85;
constexpr float kQuestBodyTopGap = 100;

// The key's text on the named label (made visible, written only when it
// differs); a missing label is logged.
void putKey(engine::Widget* root, const char* name, const std::string& key) { game::ui::setText(root, name, key); }

// Reports a missing button but still returns null, so callers must expect a null result.
engine::Button* requireButton(engine::Widget* root, const char* name) {
    engine::Button* button = ui_get_child_button(root, name);
    if (button == nullptr) ENGINE_ASSERT_LOG();
    return button;
}

}  // namespace

// ---- The common step of the five built-in windows.

void CommonPopupLayer::prepareBuiltIn(engine::Widget*& slot, const char* layout, bool centre) {
    // The common preparation of a built-in window. The slot is passed by reference and may still
    // be null afterwards if the layout gave no widget, so every worker tests its slot after the
    // init call.
    addPlainWidget(this, slot, layout);
    if (slot != nullptr) {
        if (centre) {
            slot->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            slot->setPosition(engine::Vec2(visibleSize.width * 0.5f, visibleSize.height * 0.5f));
        }
        slot->setLocalZOrder(kWindowZOrder);
        // Stays hidden while the worker writes texts and buttons; the worker makes it visible at
        // the end, so half-filled content is not shown.
        slot->setVisible(false);
    }
    // Lets go of the actions held for the previous confirmation, even when the layout is missing.
    // Workers must therefore call their init first and hold new actions afterwards; the other way
    // round, the new ones would be given back at once.
    giveBack(cancelAction);
    giveBack(confirmAction);
}

// Not centred: the info window serves several layouts, and its workers set their own anchor and
// position.
void CommonPopupLayer::initInfoWindow() { prepareBuiltIn(infoWindow, kInfoLayout, false); }
void CommonPopupLayer::initSpeedupConfirmWindow() { prepareBuiltIn(speedupConfirmWindow, kSpeedupConfirmLayout, true); }
void CommonPopupLayer::initQuestInfoWindow() { prepareBuiltIn(questInfoWindow, kQuestInfoLayout, true); }
void CommonPopupLayer::initVipConfirmWindow() { prepareBuiltIn(vipConfirmWindow, kVipConfirmLayout, true); }
void CommonPopupLayer::initCaptureListWindow() { prepareBuiltIn(captureListWindow, kCaptureListLayout, true); }

// ---- Speed-up confirmation.

void CommonPopupLayer::showSpeedupConfirmWindow(std::string titleKey, std::string textKey, engine::Call* confirm,
                                                engine::Call* cancel) {
    initSpeedupConfirmWindow();
    engine::Widget* window = speedupConfirmWindow;
    if (window == nullptr) return;
    windowKind = kSpeedupConfirm;
    // The layout carries a button this confirmation does not use. It is hidden on every show, and
    // its absence is only logged.
    if (engine::Widget* extra = ui_get_child_widget(window, "Button_12")) {
        extra->setVisible(false);
    } else {
        ENGINE_ASSERT_LOG();
    }
    putKey(window, "Label_3", titleKey);
    putKey(window, "Label_7", textKey);
    // cancelButton and confirmButton are shared with the VIP confirmation, so each worker points
    // them at its own window's buttons. Either may end up null if the layout lacks the button.
    cancelButton = requireButton(window, "Button_4");
    putKey(window, "Label_9", "B100034");
    confirmButton = requireButton(window, "Button_4_0");
    putKey(window, "Label_9_0", "B100002");
    // The mask follows from the next frame's rule.
    window->setVisible(true);
    // Held last, after the init call has given back the earlier pair.
    hold(confirmAction, confirm);
    hold(cancelAction, cancel);
}

// ---- Small and large info.

namespace {

struct InfoPlacement {
    float height;
    float top;
};

// Lays the window out from its top edge: with the anchor at (0, 1) the position names the upper
// left corner and the height extends downwards. The text block is added anew each time, so the
// caller must have removed the previous one or two blocks would overlap.
void fillInfoWindow(engine::Widget* window, const engine::Size& screen, const InfoPlacement& place,
                    const std::string& titleKey, const std::string& textKey) {
    window->setAnchorPoint(engine::Vec2(0, 1));
    window->setContentSize(engine::Size(screen.width, place.height));
    window->setPosition(engine::Vec2(0, place.top));
    putKey(window, "Label_1", titleKey);
    engine::Widget* block = nullptr;
    addPlainWidget(window, block, CommonPopupLayer::kInfoTextLayout);
    if (block == nullptr) return;
    block->setName(CommonPopupLayer::kInfoTextName);
    block->setAnchorPoint(engine::Vec2(0, 1));
    // Measured from the window's lower edge, so a height of 200 puts the block's top at 200 - 40 =
    // 160, leaving 40 for the title above it.
    block->setPosition(engine::Vec2(0, place.height - kInfoTextMargin));
    engine::Text* label = ui_get_child_text(block, "Label_name");
    if (label == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    label->setContentSize(engine::Size(kInfoTextWidth, 0));
    label->setAnchorPoint(engine::Vec2(0.5f, 1));
    game::ui::setMultiLineText(block, "Label_name", textKey, false, false);
}

}  // namespace

// Both info sizes come through here and differ only in height and top edge. The troop list uses
// the same infoWindow, which is why old content is cleared before the new text goes in.
void CommonPopupLayer::showInfo(const std::string& titleKey, const std::string& textKey, float height, float top) {
    initInfoWindow();
    if (infoWindow == nullptr) return;
    windowKind = kInfo;
    // Only the latest worker's content shows.
    clearInfoContent();
    fillInfoWindow(infoWindow, visibleSize, InfoPlacement{height, top}, titleKey, textKey);
    showWithMask(infoWindow);
}

void CommonPopupLayer::showSmallInfoWindow(std::string titleKey, std::string textKey) {
    // On a screen 960 high the top is 960 * 0.85 = 816, and with a height of 200 the window covers
    // 816 down to 616.
    const auto top = static_cast<float>(static_cast<double>(visibleSize.height) * kSmallInfoTop);
    showInfo(titleKey, textKey, kSmallInfoHeight, top);
}

void CommonPopupLayer::showLargeInfoWindow(std::string titleKey, std::string textKey) {
    // Height and top both equal the screen height, so the window reaches from the top edge down to
    // 0.
    showInfo(titleKey, textKey, visibleSize.height, visibleSize.height);
}

// ---- Quest help.

void CommonPopupLayer::showQuestInfoWindow(int questKind) {
    initQuestInfoWindow();
    engine::Widget* window = questInfoWindow;
    if (window == nullptr) return;
    windowKind = kQuestInfo;
    window->setAnchorPoint(engine::Vec2(0, 0));
    window->setPosition(engine::Vec2(0, 0));
    window->setContentSize(visibleSize);
    showWithMask(window);

    // The body is looked up by name first, so a window that already has one is refilled instead of
    // getting a second copy.
    engine::Widget* body = ui_get_child_widget(window, kQuestBodyName);
    if (body == nullptr) {
        addPlainWidget(window, body, kQuestInfoBodyLayout);
        if (body != nullptr) body->setName(kQuestBodyName);
    }
    struct Texts {
        const char* title;
        const char* first;
        const char* second;
    };
    // Kinds 0 and 1 have their own texts; any other value, negative ones included, falls to the
    // third set.
    const Texts texts = questKind == 0   ? Texts{"150001", "150600", "150601"}
                        : questKind == 1 ? Texts{"150002", "150603", "150604"}
                                         : Texts{"150003", "150605", "150606"};
    putKey(window, "Label_3", texts.title);
    // The window is already visible with its title by now, so a missing body costs only the help
    // text.
    if (body == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    body->setAnchorPoint(engine::Vec2(0, 1));
    // The anchor is the upper left corner: on a screen 960 high the body starts at 860, below the
    // title area.
    body->setPosition(engine::Vec2(0, visibleSize.height - kQuestBodyTopGap));
    putKey(body, "Label_8", texts.first);
    putKey(body, "Label_30", texts.second);
    game::ui::setImage(body, "Image_7", TaskController::getTaskTypeIcon(questKind));
    static constexpr const char* kQualityLabels[] = {"Label_20", "Label_21", "Label_22",
                                                     "Label_23", "Label_24", "Label_25"};
    // The label, key, image and picture tables are read with the same index and must keep the same
    // order and length. Index 0 pairs Label_20 with 900105 and Image_9 with quest_quality6; index
    // 5 pairs Label_25 with 900100 and Image_14 with quest_quality1. The loops below count to 6,
    // so a new row needs that bound changed too.
    static constexpr const char* kQualityKeys[] = {"900105", "900104", "900103", "900102", "900101", "900100"};
    static constexpr const char* kQualityImages[] = {"Image_9",  "Image_10", "Image_11",
                                                     "Image_12", "Image_13", "Image_14"};
    static constexpr const char* kQualityPictures[] = {"quest_quality6", "quest_quality5", "quest_quality4",
                                                       "quest_quality3", "quest_quality2", "quest_quality1"};
    for (int i = 0; i < 6; ++i) putKey(body, kQualityLabels[i], kQualityKeys[i]);
    for (int i = 0; i < 6; ++i) game::ui::setImage(body, kQualityImages[i], kQualityPictures[i]);
    putKey(body, "Label_31", "150602");
}

// ---- VIP confirmation.

void CommonPopupLayer::showVipConfirmWindow(engine::Call* confirm, engine::Call* cancel) {
    initVipConfirmWindow();
    engine::Widget* window = vipConfirmWindow;
    if (window == nullptr) return;
    windowKind = kVipConfirm;
    // Looked up without the missing-child report.
    engine::Widget* panel = ui_get_child_widget(window, "Panel_1");
    if (panel != nullptr) {
        putKey(panel, "Label_4", "A200030");
        putKey(panel, "Label_5", "A200031");
    }
    // Without the panel both buttons are null and are stored as such, yet the window is still
    // shown and both actions are still held.
    engine::Button* left = panel != nullptr ? requireButton(panel, "Button_left") : nullptr;
    engine::Button* right = panel != nullptr ? requireButton(panel, "Button_right") : nullptr;
    layout_children::showButtonTitle(left, "B100047");
    layout_children::showButtonTitle(right, "B100123");
    confirmButton = right;
    cancelButton = left;
    showWithMask(window);
    // The actions go in after initVipConfirmWindow has given back the earlier ones. Right confirms
    // and left cancels, matching the two button members above.
    hold(confirmAction, confirm);
    hold(cancelAction, cancel);
}
