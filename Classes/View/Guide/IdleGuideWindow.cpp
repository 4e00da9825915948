/*
 * Fills one window layout with either the dialogue page or the reward page, picked by the guide's
 * show type. updateIdleGuide stores the guide and goes through doUpdateIdleGuide, which loads the
 * layout on first use and then hands over to showDialogue or showReward. Both pages live in the
 * same layout, so each one shows its own panel and hides the other's. The dialogue text needs its
 * string in LanguageConfig, so showDialogueText is tried at once and then from a timer until it
 * succeeds.
 */
#include "View/Guide/IdleGuideWindow.h"

#include <new>
#include <string>

#include "Config/IdleGuide/IdleGuideDesc.h"
#include "Config/Item/ItemDesc.h"
#include "Config/LanguageConfig.h"
#include "Config/Reward/RewardContent.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Plugin/Kivo/LanguageDownloaderNode.h"
#include "View/NewAlliance/News/AllianceNewsAnnouncementScrollLayer.h"
#include "View/ScreenParts.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/Widget.h"

namespace {
constexpr const char* kPollKey = "idle_guide_text";
constexpr float kTextBottom = 56;
constexpr float kTextTopGap = 300 + 56;
constexpr float kTextWidth = 300;
constexpr float kTextHeight = 120;
}  // namespace

IdleGuideWindow* IdleGuideWindow::create() { return engine::initAutoreleased(new (std::nothrow) IdleGuideWindow()); }

IdleGuideWindow::~IdleGuideWindow() {
    // Posted from the destructor, so every way the window can go frees the next guide, not only a
    // tap on its buttons. At shutdown the centre may already be gone, hence the check.
    if (!engine::NotificationCenter::isInstanceGone()) engine::NotificationCenter::getInstance().postNotification(kClosed);
}

bool IdleGuideWindow::init() { return AbstractWindowWidget::init(); }

void IdleGuideWindow::initWindow() {
    // The layout is loaded once. Later updates reuse it, and a failed load leaves the pointer null
    // so the next update tries again.
    if (windowLayout != nullptr) return;
    windowLayout = addWindowLayout(kLayout, true);
    if (windowLayout == nullptr) return;
    game::ui::setImage(windowLayout, "Image_w", "lord_corvane");
    setContentSize(windowLayout->getContentSize());
}

void IdleGuideWindow::updateIdleGuide(std::shared_ptr<IdleGuideDesc> shown) {
    // The window holds its own share of the guide, so the description stays valid after
    // NewTutorialLayer resets its idleGuide.
    guide = std::move(shown);
    doUpdateIdleGuide();
}

void IdleGuideWindow::doUpdateIdleGuide() {
    if (guide == nullptr) return;
    initWindow();
    if (windowLayout == nullptr) return;
    switch (guide->getTypeShow()) {
        case IDLE_GUIDE_SHOW_DIALOGUE:
            showDialogue();
            break;
        case IDLE_GUIDE_SHOW_REWARD:
        case IDLE_GUIDE_SHOW_GIFT:
            showReward();
            break;
    }
}

void IdleGuideWindow::showDialogue() {
    game::ui::show(windowLayout, "Panel_2");
    game::ui::hide(windowLayout, "Panel_3");
    if (showDialogueText()) return;
    engine::Widget* page = ui_get_child_widget(windowLayout, "Panel_2");
    LanguageDownloaderNode::setText(page, "Label_text1", guide->getContent(), guide->getContent(), true);
    // The timer is registered under kPollKey so the callback can take itself off after the first
    // success.
    schedule([this](float) {
        if (showDialogueText()) unschedule(kPollKey);
    }, 1.0f, kPollKey);
}

bool IdleGuideWindow::showDialogueText() {
    if (guide == nullptr || !LanguageConfig::getInstance()->hasString(guide->getContent())) return false;
    if (textLayer == nullptr) {
        textLayer = AllianceNewsAnnouncementScrollLayer::create();
        // Returning false here keeps the timer running, so the layer is tried again on the next
        // tick.
        if (textLayer == nullptr) return false;
        addChild(textLayer);
        screen_parts::showList(textLayer, true);
    }
    const float height = windowLayout->getContentSize().height;
    // With a layout 900 high the second argument is 900 - 356 = 544, while the third stays 56
    // whatever the height.
    textLayer->updateLayer(game::ui::getText(guide->getContent()), height - kTextTopGap, kTextBottom, kTextWidth,
                           kTextHeight, engine::Vec2(239, 0), engine::Color4B(255, 255, 255, 255));
    // The label held the placeholder, which would otherwise stay under the scrolling text.
    game::ui::hide(ui_get_child_widget(windowLayout, "Panel_2"), "Label_text1");
    return true;
}

void IdleGuideWindow::showReward() {
    game::ui::show(windowLayout, "Panel_3");
    game::ui::hide(windowLayout, "Panel_2");
    engine::Widget* page = ui_get_child_widget(windowLayout, "Panel_3");
    LanguageDownloaderNode::setText(page, "Label_text1", guide->getContent(), guide->getContent(), true);
    // Hidden first and shown again only when an item is found, so a guide without a reward, with
    // an empty one or with an unknown item id shows no item panel.
    game::ui::hide(windowLayout, "Panel_11");
    const std::shared_ptr<RewardContent> reward = guide->getRewardContent();
    if (reward != nullptr && !reward->getItemInfos().empty()) {
        if (const std::shared_ptr<ItemDesc> item = ItemDesc::getItemDesc(reward->getItemInfos().front().id)) {
            game::ui::show(windowLayout, "Panel_11");
            game::ui::setImage(page, "Image_icon", item->getIcon());
            LanguageDownloaderNode::setText(page, "Label_name", item->getName(), item->getName(), false);
        }
    }
    game::ui::setButtonText(page, "Button_ok", guide->getButton());
}

bool IdleGuideWindow::onClickAndClose(engine::Touch* touch) {
    if (!isVisible() || guide == nullptr || windowLayout == nullptr) return false;
    // Returning true asks for the window to close. A dialogue takes any tap; the other show types
    // need one of the two buttons below.
    if (guide->getTypeShow() == IDLE_GUIDE_SHOW_DIALOGUE) return true;
    return ui_button_is_clicked(ui_get_child_widget(windowLayout, "Button_close"), touch) ||
           ui_button_is_clicked(ui_get_child_widget(windowLayout, "Button_ok"), touch);
}

bool IdleGuideWindow::onClickAndStay(engine::Touch* /*touch*/) { return false; }
