/*
 * Fills a popup for a reached event stage and starts its progress bar and reward list. init loads
 * the layout into root; showRewardReach then stores its arguments as the payload, looks the event
 * up by type in EventDataManager, and writes the texts, thresholds and list. The click handlers
 * work on the same root, and "Button_down" also leads on to the event list.
 */
#include <new>

#include "View/Event/EventRewardReachWindowWidget.h"

#include "Constants/CommonUtils.h"
#include "Constants/ConfigUtils.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Data/Event/EventDataManager.h"
#include "Data/Event/EventInfoData.h"
#include "Plugin/Kivo/ImageDownloaderNode.h"
#include "Plugin/Kivo/LanguageDownloaderNode.h"
#include "View/Actions/ProgressIncrease.h"
#include "View/Event/NewEventRewardScrollLayer.h"
#include "View/MainScene.h"
#include "View/ScreenParts.h"
#include "View/UIManager.h"
#include "base/RefCounted.h"
#include "core/Director.h"
#include "core/Scheduler.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"
#include "ui/Widget.h"

EventRewardReachWindowWidget* EventRewardReachWindowWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) EventRewardReachWindowWidget());
}

bool EventRewardReachWindowWidget::init() {
    if (!PayloadWindowWidget::init()) return false;
    addPlainWidget(this, root, kLayout);
    // A missing layout does not fail init, so the other methods check root themselves.
    if (root == nullptr) return true;
    root->setAnchorPoint(engine::Vec2(0, 0));
    root->setPosition(engine::Vec2(0, 0));
    setContentSize(root->getContentSize());
    return true;
}

void EventRewardReachWindowWidget::showRewardReach(int eventType, int eventId, int score, int stage) {
    // Stored before the event is looked up, so the payload is kept even when the event is unknown
    // and nothing is drawn.
    setPayload({{"event_type", eventType}, {"event_id", eventId}, {"my_score", score}, {"achieve_stage", stage}});
    EventDataManager* store = EventDataManager::getInstance();
    const std::shared_ptr<EventInfoData> event = store != nullptr ? store->getEventInfoDataByType(eventType) : nullptr;
    if (event == nullptr || root == nullptr) return;
    LanguageDownloaderNode::setText(root, "Label_1", event->getName(), event->getName(), false);
    ImageDownloaderNode::setImage(root, "Image_icon1", event->getIcon(), "events_solo_icon", false);
    const std::vector<int64_t>& targets = event->getTargetScores();
    // The thresholds are used only when at least three exist; with two or fewer all three labels
    // show 0.
    const bool three = targets.size() > 2;
    // Thresholds and score stay 64-bit, never cut to 32.
    const int64_t t1 = three ? targets[0] : 0;
    const int64_t t2 = three ? targets[1] : 0;
    const int64_t t3 = three ? targets[2] : 0;
    engine::Widget* panel = ui_get_child_widget(root, "Panel_2");
    // Stages count from 0 in the data and from 1 on screen: stage 0 is shown as 1.
    ui_set_text_with_arg_1(panel, "Label_top", "201900", num_to_text(stage + 1));
    game::ui::setRawText(panel, "Label_11", toThousandSeparatorString(static_cast<long>(t1)));
    game::ui::setRawText(panel, "Label_12", toThousandSeparatorString(static_cast<long>(t2)));
    game::ui::setRawText(panel, "Label_13", toThousandSeparatorString(static_cast<long>(t3)));
    if (auto* bar = dynamic_cast<engine::LoadingBar*>(ui_get_child_widget(panel, "ProgressBar_1"))) {
        bar->setPercent(0);
        // The bar works in percent, so a result of 0.5 from caculatePercent becomes 50. It is
        // reset to 0 first so the action has a start to grow from.
        bar->runAction(ProgressIncrease::create(0.5f, caculatePercent(score, t1, t2, t3) * 100));
    }
    game::ui::setMultiLineText(panel, "Label_14", "201901", true, false);
    game::ui::setText(root, "Label_down", "201905");
    game::ui::setVisible(root, "Button_down", true);
    game::ui::setButtonText(root, "Button_down", "B100083");
    list = NewEventRewardScrollLayer::createRewardLayer(NewEventRewardScrollLayer::kStage);
    if (list == nullptr) return;
    root->addChild(list);
    screen_parts::showList(list, true);
    // The event id, stage and base item are all set before updateScrollLayer, the last step, draws
    // the list.
    list->setEventId(eventId);
    list->setStage(stage);
    engine::Widget* item = ui_get_child_widget(root, "Panel_22");
    // Panel_22 serves the list as its base item, so the original is hidden in the window.
    if (item != nullptr) item->setVisible(false);
    list->setBaseItem(item);
    list->updateScrollLayer();
}

// True lets the window close. Without a root there is no button to hit, so any tap closes it.
bool EventRewardReachWindowWidget::onClickAndClose(engine::Touch* touch) {
    if (root == nullptr) return true;
    if (ui_child_is_clicked(root, "Button_close", touch)) return true;
    if (ui_child_is_clicked(root, "Button_down", touch)) {
        // Runs through the scheduler and finds the main scene at that time, so it needs nothing
        // from this closing window.
        engine::Director::getInstance().getScheduler().runOnGlThread([] {
            if (MainScene* scene = mainScene()) scene->showNewEventEntranceLayer();
        });
        return true;
    }
    return false;
}

bool EventRewardReachWindowWidget::onClickAndStay(engine::Touch* /*touch*/) { return false; }
