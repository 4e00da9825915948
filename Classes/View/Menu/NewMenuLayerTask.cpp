// The HUD's task panel: the tips text of the first recommended quest with a
// pulsing background and the "mission_guide" animation beside it; a tap on
// it points the player towards the first quest that has a guide. Also the
// help icon's place on the HUD.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Config/LanguageConfig.h"
#include "Config/Quest/QuestDesc.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Data/LocalDataManager.h"
#include "Data/Quest/QuestDataManager.h"
#include "Tutorial/TutorialUIManager.h"
#include "View/Guide/NewTutorialLayer.h"
#include "View/MainScene.h"
#include "View/Menu/NewMenuLayer.h"

#include "View/Menu/Side/MenuQuestWidget.h"
#include "View/UIManager.h"
#include "2d/FadeIn.h"
#include "2d/FadeOut.h"
#include "2d/RepeatForever.h"
#include "2d/Sequence.h"
#include "2d/SkeletonNode.h"
#include "base/Log.h"
#include "ui/Layout.h"
#include "ui/Text.h"
#include "ui/Widget.h"

namespace {

// Length of one half of the pulse. A fade in and a fade out run one after the other, so a full
// cycle takes 4 seconds.
constexpr float kTaskPulseSeconds = 2.0f;

// The quest store's recommended quests, in its order.
std::vector<NewMenuLayer::RecommendQuest> recommendQuests() {
    // Built afresh on every call, so callers hold copies of ids and tips rather than the store's
    // quest objects. Without a store the list is empty, which callers treat as nothing to
    // recommend.
    std::vector<NewMenuLayer::RecommendQuest> quests;
    QuestDataManager* store = QuestDataManager::getInstance();
    if (store == nullptr) return quests;
    for (const std::shared_ptr<QuestData>& quest : store->getRecommendQuests()) {
        if (quest) quests.push_back({quest->getId(), quest->getTips()});
    }
    return quests;
}

// Counts as off while there is no local data manager.
bool taskGuideOn() {
    LocalDataManager* local = LocalDataManager::getInstance();
    return local != nullptr && local->isTaskGuideOn();
}

}  // namespace

// Builds the panel once; later calls return at the guard. The tips label stays empty until
// updateTaskInfo finds a recommended quest.
void NewMenuLayer::initTaskPanel() {
    if (taskPanel != nullptr) return;
    // addPoolWidget fills this local pointer. If it stays null, taskPanel stays null too, so a
    // later call can try again.
    engine::Widget* panel = nullptr;
    addPoolWidget(this, &pool, panel, kTaskLayout, engine::Vec2(0, 150));
    if (panel == nullptr) return;
    taskPanel = panel;
    guideWidgets["task_panel"] = panel;
    panel->setLocalZOrder(kTaskPanelZOrder);
    // showAnimation sets animationShown before it calls this, so on that path canShowAllTips
    // really tests the unlock guide, the village mode and the edit mode instead of returning true
    // early.
    panel->setVisible(canShowAllTips() && taskGuideOn());

    engine::Text* caption = ui_get_child_text(panel, "Label_3");
    engine::Log::check(caption != nullptr, "Label_3", __FILE__, __func__, __LINE__);
    if (caption != nullptr) game::ui::setText(panel, "Label_3", "200508");
    if (auto* target = dynamic_cast<engine::Layout*>(ui_get_child_widget(panel, "Panel_6"))) {
        target->setClippingType(engine::ClippingType::Scissor);
        target->setClippingEnabled(false);
    }
    taskText = ui_get_child_text(panel, "Label_4");
    engine::Log::check(taskText != nullptr, "Label_4", __FILE__, __func__, __LINE__);
    if (taskText != nullptr) taskText->setString("");
}

// The common condition for the pulse and the animation: city mode, at least one recommended quest,
// no current tutorial step and the task guide switched on. The panel's own visibility is decided
// elsewhere.
bool NewMenuLayer::canShowTaskArmature() {
    MainScene* scene = mainScene();
    if (scene == nullptr || scene->getSceneMode() != MainScene::City) return false;
    if (recommendQuests().empty()) return false;
    TutorialUIManager* tutorial = TutorialUIManager::getInstance();
    if (tutorial != nullptr && tutorial->getNewTutorialConfig() != nullptr) return false;
    return taskGuideOn();
}

// Brings the text, the pulse and the animation in line with the present quests and scene. It can
// be called repeatedly, because the two init helpers do nothing once their part exists.
void NewMenuLayer::updateTaskInfo() {
    auto* panel = dynamic_cast<engine::Widget*>(taskPanel);
    if (panel == nullptr || taskText == nullptr) return;
    const std::vector<RecommendQuest> quests = recommendQuests();
    if (quests.empty()) {
        taskText->setVisible(false);
    } else {
        const RecommendQuest& first = quests.front();
        // The label's data index remembers which quest it shows, so the text is looked up and set
        // only when the first quest's id changes.
        if (taskText->getDataIndex() != first.id) {
            taskText->setDataIndex(first.id);
            taskText->setString(LanguageConfig::getInstance()->getString(first.tips));
            taskText->setVisible(true);
        }
        initTaskHighlight();
        initTaskArmature();
    }
    // Asked again here because the helpers above only start things; stopping the pulse and hiding
    // the animation happen below when the condition no longer holds.
    const bool shown = canShowTaskArmature();
    if (engine::Widget* background = ui_get_child_widget(panel, "Image_bg")) {
        engine::Action* pulse = background->getActionByTag(kTaskPulseTag);
        if (pulse != nullptr && !shown) background->stopAction(pulse);
        if (pulse == nullptr && shown) initTaskHighlight();
    }
    if (taskArmature != nullptr) {
        // Edit mode hides the animation without destroying it, so the same node returns
        // afterwards.
        taskArmature->setVisible(shown && !inBuildingEditMode);
    } else if (shown) {
        initTaskArmature();
    }
}

void NewMenuLayer::initTaskHighlight() {
    if (!canShowTaskArmature()) return;
    engine::Widget* background = ui_get_child_widget(dynamic_cast<engine::Widget*>(taskPanel), "Image_bg");
    // The tag marks a running pulse. Without this test each update would stack another endless
    // fade on the same background.
    if (background == nullptr || background->getActionByTag(kTaskPulseTag) != nullptr) return;
    // The cycle begins with a fade in, so the background has to start transparent.
    background->setOpacity(0);
    engine::Action* pulse = engine::RepeatForever::create(
        engine::Sequence::create(engine::FadeIn::create(kTaskPulseSeconds), engine::FadeOut::create(kTaskPulseSeconds)));
    pulse->setTag(kTaskPulseTag);
    background->runAction(pulse);
}

void NewMenuLayer::initTaskArmature() {
    if (taskPanel == nullptr || taskArmature != nullptr || !canShowTaskArmature()) return;
    engine::SkeletonNode* armature = engine::SkeletonNode::create(kTaskArmature);
    if (armature == nullptr) return;
    armature->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // The animation is a child of the HUD, not of the panel, so its place is worked out from the
    // panel's: a panel at (0, 150) puts it at (170, 260). This is done once and does not follow a
    // panel that moves later.
    armature->setPosition(engine::Vec2(taskPanel->getPositionX() + 170, taskPanel->getPositionY() + 110));
    armature->setLocalZOrder(taskPanel->getLocalZOrder() + 1);
    armature->setVisible(!inBuildingEditMode);
    addChild(armature);
    if (armature->getAnimator() != nullptr) armature->getAnimator()->play(kTaskArmature, -1, -1);
    taskArmature = armature;
}

// Returns true when the tap was used. Taps outside the panel, or with the task guide off, are left
// to others.
bool NewMenuLayer::onTaskPanelClicked(engine::Touch* touch) {
    auto* panel = dynamic_cast<engine::Widget*>(taskPanel);
    if (panel == nullptr || !taskGuideOn()) return false;
    if (!ui_is_clicked(panel, touch)) return false;
    if (ui_child_is_clicked(panel, "Panel_6", touch)) {
        // Takes the first quest in store order that has both a description and a guide. If the
        // first has no guide and the second has one, the tap leads to the second although the
        // label shows the first one's tips.
        for (const RecommendQuest& quest : recommendQuests()) {
            const std::shared_ptr<QuestDesc> record = QuestDesc::getQuestDesc(static_cast<int>(quest.id));
            if (record == nullptr || record->getGuideX().empty()) continue;
            MainScene* scene = getMainScene();
            NewTutorialLayer* guide = scene != nullptr ? scene->getGuideLayer() : nullptr;
            if (guide != nullptr) guide->showTaskGuide(record);
            // The tap counts as used even when there is no guide layer to show anything.
            return true;
        }
    }
    // Reached for taps outside Panel_6, and for taps on it when no quest has a guide.
    return ui_child_is_clicked(panel, "Image_2", touch);
}

void NewMenuLayer::onTaskPanelShowOrHide(const engine::Notice&) {
    if (taskPanel != nullptr) taskPanel->setVisible(taskGuideOn());
}

void NewMenuLayer::initQuestPanel() {
    // Both showAnimation and onGuideHasFinished call this, so the guard keeps a second icon from
    // being added.
    if (questWidget != nullptr) return;
    engine::Widget* widget = MenuQuestWidget::create();
    if (widget == nullptr) return;
    widget->setAnchorPoint(engine::Vec2(0, 0));
    widget->setPosition(engine::Vec2(0, 600));
    widget->setLocalZOrder(kQuestWidgetZOrder);
    widget->setVisible(true);
    widget->setEnabled(true);
    widget->setTouchEnabled(true);
    addChild(widget);
    questWidget = widget;
}

bool NewMenuLayer::onMenuQuestClicked(engine::Touch* touch) {
    auto* help = dynamic_cast<MenuQuestWidget*>(questWidget);
    // The cast gives null for a missing widget as well, so one test covers both cases; a hidden
    // icon takes no taps.
    return help != nullptr && help->isVisible() && help->onClick(touch);
}
