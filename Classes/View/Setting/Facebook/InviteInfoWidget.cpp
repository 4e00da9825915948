/*
 * Builds the content of list rows and works out their heights. updateInfo in InviteInfoWidget
 * removes children of other kinds, creates the wanted one if needed, fills it and takes over its
 * size, so one row can be reused for different infos. The static getHeight functions answer from
 * the info alone, before a row exists. Tip heights are shared through one map, and clicks pass
 * from the row to the steps child.
 */
#include "View/Setting/Facebook/InviteInfoWidget.h"

#include <map>
#include <new>

#include "Config/Invite/InviteConfig.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/ResourceController.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "ui/Text.h"

namespace {

// Built on first use and never cleared, so a key keeps its first height for the whole run.
std::map<std::string, float>& tipHeights() {
    static std::map<std::string, float> heights;
    return heights;
}

// Changes the height only; the width stays as it is.
void setHeight(engine::Widget* widget, float height) {
    if (widget != nullptr) widget->setContentSize(engine::Size(widget->getContentSize().width, height));
}

}  // namespace

// ---- Tip.

InviteTipWidget* InviteTipWidget::create() { return engine::initAutoreleased(new (std::nothrow) InviteTipWidget()); }

InviteTipWidget::~InviteTipWidget() = default;

// The sizes read here are the baseline from which updateTip computes each growth, so they must be
// taken before any text is set. Without the layout the widget stays empty, and updateTip returns
// at once.
bool InviteTipWidget::init() {
    if (!UIWidget::init()) return false;
    addWidget(this, rootWidget, kLayout, engine::Vec2(0, 0));
    setAnchorPoint(engine::Vec2(0, 0));
    if (rootWidget == nullptr) return true;
    rootSize = rootWidget->getContentSize();
    setContentSize(rootSize);
    textLabel = ui_get_child_widget(rootWidget, "Label_text");
    if (textLabel == nullptr) ENGINE_ASSERT_LOG();
    else labelSize = textLabel->getContentSize();
    if (engine::Widget* panel = ui_get_child_widget(rootWidget, "Panel_1")) panelHeight = panel->getContentSize().height;
    if (engine::Widget* bg = ui_get_child_widget(rootWidget, "Image_bg")) backgroundHeight = bg->getContentSize().height;
    return true;
}

// The cast gives null both for a missing label and for one that is not a Text, so one check covers
// the two cases.
void InviteTipWidget::updateTip(const std::string& textKey) {
    auto* text = dynamic_cast<engine::Text*>(textLabel);
    if (rootWidget == nullptr || text == nullptr) return;
    // A reused tip may still have the label size of a longer text. Restoring the layout's size
    // first keeps the earlier text from affecting the new measurement.
    text->setContentSize(labelSize);
    game::ui::setMultiLineText(text, textKey, false, false);
    // If the layout's label is 40 high and the wrapped text needs 100, growth is 60, and a root of
    // 120 becomes 180. A text that needs less than 40 gives 0, so the frame never shrinks below
    // its layout.
    const float growth = std::max(0.0f, text->getContentSize().height - labelSize.height);
    // Growth is added to the recorded sizes, not the current ones, so repeated updates do not add
    // up.
    rootWidget->setContentSize(engine::Size(rootSize.width, rootSize.height + growth));
    setContentSize(rootWidget->getContentSize());
    setHeight(ui_get_child_widget(rootWidget, "Panel_1"), panelHeight + growth);
    setHeight(ui_get_child_widget(rootWidget, "Image_bg"), backgroundHeight + growth);
}

// The first request for a key creates a widget without adding it to any parent. If none can be
// made the result is 0, and that 0 is stored as well.
float InviteTipWidget::getHeight(const std::string& textKey) {
    std::map<std::string, float>& heights = tipHeights();
    const auto found = heights.find(textKey);
    if (found != heights.end()) return found->second;
    InviteTipWidget* measure = create();
    float height = 0;
    if (measure != nullptr) {
        // The same updateTip fills the visible row, so the measured height follows the same growth
        // rule.
        measure->updateTip(textKey);
        height = measure->getContentSize().height;
    }
    heights[textKey] = height;
    return height;
}

// ---- Steps.

InviteStepsWidget* InviteStepsWidget::create() { return engine::initAutoreleased(new (std::nothrow) InviteStepsWidget()); }

InviteStepsWidget::~InviteStepsWidget() = default;

// The texts are fixed, so they are set once here and the widget needs no update method.
bool InviteStepsWidget::init() {
    if (!UIWidget::init()) return false;
    addWidget(this, rootWidget, kLayout, engine::Vec2(0, 0));
    setAnchorPoint(engine::Vec2(0, 0));
    if (rootWidget == nullptr) return true;
    setContentSize(rootWidget->getContentSize());
    game::ui::setMultiLineText(rootWidget, "Label_table", "203802", false, false);
    const char* steps[] = {"203803", "203804", "203805"};
    // Panels are numbered from 1 but the array from 0: Panel_1 shows the number 1 with "203803",
    // and Panel_3 shows 3 with "203805".
    for (int i = 1; i <= 3; ++i) {
        engine::Widget* panel = ui_get_child_widget(rootWidget, "Panel_" + std::to_string(i));
        game::ui::setText(panel, "Label_1", i);
        game::ui::setMultiLineText(panel, "Label_2", steps[i - 1], false, false);
    }
    inviteButton = ui_get_child_widget(rootWidget, "Button_bt");
    game::ui::setButtonText(rootWidget, "Button_bt", "B100264");
    return true;
}

bool InviteStepsWidget::onClick(engine::Touch* touch) {
    if (!ui_button_is_clicked(inviteButton, touch)) return false;
    // The handler runs from a copy, so it may replace onInviteClicked, or cause this widget to be
    // removed, without destroying the function being executed. The default is an empty lambda
    // because calling an empty std::function would throw.
    auto invite = onInviteClicked;
    invite();
    return true;
}

// ---- Reward.

InviteRewardWidget* InviteRewardWidget::create() { return engine::initAutoreleased(new (std::nothrow) InviteRewardWidget()); }

InviteRewardWidget::~InviteRewardWidget() = default;

bool InviteRewardWidget::init() {
    if (!UIWidget::init()) return false;
    addWidget(this, rootWidget, kLayout, engine::Vec2(0, 0));
    setAnchorPoint(engine::Vec2(0, 0));
    if (rootWidget == nullptr) return true;
    rootSize = rootWidget->getContentSize();
    setContentSize(rootSize);
    return true;
}

// A reward with three entries gives 240 + 56 * 3 = 408.
float InviteRewardWidget::getHeight(int inviteConfigId) {
    const std::shared_ptr<InviteConfig> config = InviteConfig::getInviteConfig(inviteConfigId);
    const std::shared_ptr<RewardContent> reward = config != nullptr ? config->getRewardContent() : nullptr;
    if (reward == nullptr) return 0;
    return static_cast<float>(240 + 56 * static_cast<int>(reward->getRewardInfos().size()));
}

void InviteRewardWidget::updateReward(int inviteConfigId) {
    const std::shared_ptr<InviteConfig> config = InviteConfig::getInviteConfig(inviteConfigId);
    const std::shared_ptr<RewardContent> reward = config != nullptr ? config->getRewardContent() : nullptr;
    // A non-null reward also proves that config is non-null, because it was obtained from it. On
    // this return, a reused widget keeps its previous texts, lines and size.
    if (reward == nullptr || rootWidget == nullptr) return;
    game::ui::setText(rootWidget, "Label_table", config->getName());
    game::ui::setText(rootWidget, "Label_text", config->getDescription1());
    game::ui::setText(rootWidget, "Label_1", config->getDescription2());
    game::ui::setVisible(rootWidget, "Panel_1", !config->getDescription2().empty());
    // Lines from an earlier update are detached first, and then their pointers are dropped,
    // because the vector does not own them.
    for (engine::Widget* line : lines) line->removeFromParent();
    lines.clear();
    for (const RewardContent::RewardInfo& entry : reward->getRewardInfos()) {
        engine::Widget* line = nullptr;
        addWidget(rootWidget, line, kLineLayout, engine::Vec2(0, 0));
        // A line whose layout fails is left out of the vector. Positions and height below count
        // only the lines made, so no gap appears.
        if (line == nullptr) continue;
        updateRewardItem(line, entry);
        lines.push_back(line);
    }
    const int count = static_cast<int>(lines.size());
    // y grows upwards, so the first reward gets the highest position: three lines sit at 132, 76
    // and 20.
    for (int i = 0; i < count; ++i) lines[i]->setPositionY(20 + 56.0f * (count - 1 - i));
    // Computed from the layout's original size, so a reused widget does not keep growing; three
    // lines add 168.
    rootWidget->setContentSize(engine::Size(rootSize.width, rootSize.height + 56.0f * count));
    setContentSize(rootWidget->getContentSize());
}

void InviteRewardWidget::updateRewardItem(engine::Widget* line, const RewardContent::RewardInfo& reward) {
    if (line == nullptr) return;
    game::ui::hide(line, "Image_line");
    engine::Widget* panel = ui_get_child_widget(line, "Panel_1");
    // Types 2 and 4 show their icon in the panel over a quality background, and types 0, 1, 3 and
    // 5 use the plain icon. Another type leaves both as the layout has them but still gets its
    // name and count.
    switch (reward.type) {
        case 2:
        case 4:
            if (panel != nullptr) panel->setVisible(true);
            game::ui::hide(line, "Image_icon");
            game::ui::setImage(panel, "Image_eq", reward.icon);
            game::ui::setImage(panel, "Image_lv", ResourceController::getQualityBackground(reward.quality));
            break;
        case 0:
        case 1:
        case 3:
        case 5:
            if (panel != nullptr) panel->setVisible(false);
            game::ui::setImage(line, "Image_icon", reward.icon);
            break;
        default: break;
    }
    game::ui::setText(line, "Label_name", reward.name);
    game::ui::setRawText(line, "Label_s", toThousandSeparatorString(reward.count));
}

// ---- Row.

InviteInfoWidget* InviteInfoWidget::create() { return engine::initAutoreleased(new (std::nothrow) InviteInfoWidget()); }

InviteInfoWidget::~InviteInfoWidget() = default;

bool InviteInfoWidget::init() {
    if (!UIWidget::init()) return false;
    setAnchorPoint(engine::Vec2(0, 0));
    return true;
}

// Must cover the same kinds as updateInfo; an unknown kind takes no height.
float InviteInfoWidget::getHeight(const Info& info) {
    switch (info.kind) {
        case 0: return InviteTipWidget::getHeight(info.text);
        case 1: return InviteStepsWidget::getHeight();
        case 2: return InviteRewardWidget::getHeight(info.inviteConfigId);
        default: return 0;
    }
}

// Takes the address of the member so that it can null it. Removing the child may release its last
// reference, and the null also tells updateInfo to create a new one when the kind returns.
template <typename T>
void InviteInfoWidget::tryRemoveWidget(T** slot) {
    if (*slot == nullptr) return;
    (*slot)->removeFromParent();
    *slot = nullptr;
}

void InviteInfoWidget::updateInfo(const Info& shown) {
    info = shown;
    if (info.kind == 1) {
        tryRemoveWidget(&tipWidget);
        tryRemoveWidget(&rewardWidget);
        // The child is created only when absent and added only when creation succeeded. It copies
        // the row's handler at that moment, so onInviteClicked has to be set before the row first
        // shows the steps; a later change does not reach an existing child.
        if (stepsWidget == nullptr && (stepsWidget = InviteStepsWidget::create()) != nullptr) {
            stepsWidget->onInviteClicked = onInviteClicked;
            addChild(stepsWidget);
        }
        if (stepsWidget != nullptr) setContentSize(stepsWidget->getContentSize());
    } else if (info.kind == 2) {
        tryRemoveWidget(&tipWidget);
        tryRemoveWidget(&stepsWidget);
        if (rewardWidget == nullptr && (rewardWidget = InviteRewardWidget::create()) != nullptr) addChild(rewardWidget);
        // Without a child there is nothing to measure, so the row keeps its previous size.
        if (rewardWidget == nullptr) return;
        rewardWidget->updateReward(info.inviteConfigId);
        setContentSize(rewardWidget->getContentSize());
    } else if (info.kind == 0) {
        tryRemoveWidget(&stepsWidget);
        tryRemoveWidget(&rewardWidget);
        if (tipWidget == nullptr && (tipWidget = InviteTipWidget::create()) != nullptr) addChild(tipWidget);
        if (tipWidget == nullptr) return;
        tipWidget->updateTip(info.text);
        setContentSize(tipWidget->getContentSize());
    }
}

// Only the steps row reacts to clicks; for other kinds the touch is reported as not taken.
bool InviteInfoWidget::onClick(engine::Touch* touch) {
    return info.kind == 1 && stepsWidget != nullptr && stepsWidget->onClick(touch);
}
