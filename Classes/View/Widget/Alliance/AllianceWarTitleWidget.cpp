/*
 * Builds the head of the war detail screen from three stacked blocks and fills it from the war
 * data. init loads the blocks and sets the texts that are the same for every war; updateWarTitle
 * then stores the war id, fills in the rest and lays the blocks out again, since the middle one
 * differs in height between attack and defence. updateWarProgress and onClick both work with the
 * stored id, so updateWarTitle has to come first.
 */
#include "View/Widget/Alliance/AllianceWarTitleWidget.h"

#include <memory>
#include <new>
#include <string>
#include <utility>

#include "Constants/CommonUtils.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/WorldController.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceWarData.h"
#include "Data/GameUser.h"
#include "View/Widget/Alliance/AllianceWarItemWidget.h"
#include "base/RefCounted.h"
#include "ui/LoadingBar.h"

AllianceWarTitleWidget* AllianceWarTitleWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) AllianceWarTitleWidget());
}

AllianceWarTitleWidget::~AllianceWarTitleWidget() {
    onGotoButtonClicked = nullptr;
    onReinforceButtonClicked = nullptr;
}

bool AllianceWarTitleWidget::init() {
    if (!UIWidget::init()) return false;
    // Each pair joins the member to fill with its layout; top and bottom use the same one. One
    // missing block makes init fail, so the other methods can rely on all three.
    for (auto [slot, name] : {std::pair<engine::Widget**, const char*>{&topBlock, kEdgeLayout},
                              {&middleBlock, kMiddleLayout},
                              {&bottomBlock, kEdgeLayout}}) {
        addWidget(this, *slot, name, engine::Vec2(0, 0));
        if (*slot == nullptr) return false;
        poolWidgets.push_back(*slot);
    }
    setAnchorPoint(engine::Vec2(0, 0));
    game::ui::hide(middleBlock, "Button_10");
    initWidget(bottomBlock);
    // These captions do not depend on the war, so they are set once and updateWarTitle leaves the
    // bottom block alone.
    game::ui::setText(bottomBlock, "Label_6", "135171");
    game::ui::setText(bottomBlock, "Label_7", "135172");
    game::ui::setText(bottomBlock, "Label_8", "135173");
    return true;
}

void AllianceWarTitleWidget::initWidget(engine::Widget* block) {
    for (const char* name : {"Label_3", "Label_4", "Label_6", "Label_7", "Label_8"}) game::ui::hide(block, name);
}

void AllianceWarTitleWidget::updateWarTitle(int32_t id) {
    const std::shared_ptr<AllianceWarData> war = AllianceDataManager::getInstance()->getAllianceWarData(id);
    // An unknown war leaves the head as it was. warId is stored only after this check, so taps
    // keep reporting the war that is on screen.
    if (war == nullptr) return;
    warId = id;
    // Type 3 only selects the caption in Label_16; the layout and the troop figures follow the war
    // tag instead.
    const bool teamAttack = war->getType() == 3;
    initWidget(topBlock);
    game::ui::setButtonText(middleBlock, "Button_8", "B100071");
    game::ui::setButtonText(middleBlock, "Button_9", "B100200");
    // Players' and alliances' own names are arguments, shown as they are.
    ui_set_text_with_arg_1(topBlock, "Label_4", "135168",
                           AllianceWarItemWidget::sideName(war->getAttackerAllianceShortName(), war->getAttackerName()));
    game::ui::setText(middleBlock, "Label_3", "135169");
    // A target position inside this zone gets a fixed text in place of a defender's name.
    if (WorldController::isInKingdomCitySpriteZone(war->getEndX(), war->getEndY())) {
        game::ui::setText(middleBlock, "Label_9", "302100");
    } else {
        game::ui::setRawText(middleBlock, "Label_9",
                             AllianceWarItemWidget::sideName(war->getDefenderAllianceShortName(), war->getDefenderName()));
    }
    game::ui::setText(middleBlock, "Label_4", "135170");
    game::ui::setRawText(middleBlock, "Label_8",
                         ui_get_string_with_arg_3("135178", toThousandSeparatorString(war->getEndServerId()),
                                                  toThousandSeparatorString(war->getEndX()),
                                                  toThousandSeparatorString(war->getEndY())));
    const engine::Size middle = middleBlock->getContentSize();
    // The tag decides whose troops are shown, as total/limit, and how tall the middle block is:
    // 195 for an attack, 250 for any other tag. The height must be set before the blocks are
    // stacked below.
    if (war->getWarTag() == WAR_TAG_ATTACK) {
        game::ui::setRawText(middleBlock, "Label_5",
                             num_to_english_text(war->getAttackerTroopsTotal()) + "/" +
                                 num_to_english_text(war->getAttackerTroopsMax()));
        middleBlock->setContentSize(engine::Size(middle.width, kAttackMiddleHeight));
        game::ui::hide(middleBlock, "Button_9");
    } else {
        game::ui::setRawText(middleBlock, "Label_5",
                             num_to_english_text(war->getDefenderTroopsTotal()) + "/" +
                                 num_to_english_text(war->getDefenderTroopsMax()));
        middleBlock->setContentSize(engine::Size(middle.width, kDefenceMiddleHeight));
        // Shown explicitly because an attack displayed earlier may have hidden the button. It is
        // dimmed for the leader of the defence.
        game::ui::show(middleBlock, "Button_9");
        game::ui::setBright(middleBlock, "Button_9", !war->isDefenseLeader());
    }
    game::ui::setText(middleBlock, "Label_16", teamAttack ? "135179" : "135167");
    updateWarProgress();
    // The blocks are stacked from the bottom up, with the bottom block staying at 0. With edge
    // blocks 40 high and an attack, the middle block sits at 40, the top block at 40 + 195 = 235,
    // and the widget is 275 high.
    const float hT = topBlock->getContentSize().height;
    const float hM = middleBlock->getContentSize().height;
    const float hB = bottomBlock->getContentSize().height;
    middleBlock->setPositionY(hB);
    topBlock->setPositionY(hB + hM);
    setContentSize(engine::Size(middleBlock->getContentSize().width, hT + hM + hB));
}

// Looks the war up again on each call, so a changed end time shows at the next one; a war no
// longer held leaves the last bar and text in place. The time text is written even if the layout
// has no bar.
void AllianceWarTitleWidget::updateWarProgress() {
    const std::shared_ptr<AllianceWarData> war = AllianceDataManager::getInstance()->getAllianceWarData(warId);
    if (war == nullptr) return;
    const int64_t now = GameUser::correctedNow();
    const int64_t end = war->getEndTime();
    const float percent = AllianceWarItemWidget::percentPassed(war->getStartTime(), end, now);
    if (engine::LoadingBar* bar = ui_get_child_loadingbar(middleBlock, "ProgressBar_14")) {
        bar->setVisible(true);
        bar->setPercent(percent);
    }
    game::ui::setRawText(middleBlock, "Label_17", getTimestampDeviationString(end, true));
}

// Returns true for a hit on either button even when its callback is empty, so the caller can stop
// passing the tap on.
bool AllianceWarTitleWidget::onClick(engine::Touch* touch) {
    if (ui_child_button_is_clicked(middleBlock, "Button_8", touch)) {
        if (onGotoButtonClicked) onGotoButtonClicked(warId);
        return true;
    }
    if (ui_child_button_is_clicked(middleBlock, "Button_9", touch)) {
        if (onReinforceButtonClicked) onReinforceButtonClicked(warId);
        return true;
    }
    return false;
}
