// The drawing of the queue panel's running and idle rows.
#include <string>
#include <vector>

#include "2d/Call.h"
#include "2d/Delay.h"
#include "2d/FadeIn.h"
#include "2d/FadeOut.h"
#include "2d/Repeat.h"
#include "2d/Sequence.h"
#include "Constants/CommonUtils.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Data/GameUser.h"
#include "View/Menu/Queue/QueuePanelSizes.h"
#include "View/Menu/Queue/QueuePanelWidget.h"
#include "base/Log.h"
#include "base/SaturatingMath.h"
#include "ui/Button.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"

using namespace queue_panel;

namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr float kShowSeconds = 5.0f;

// Logs a missing child and hands back the null, so callers still have to test the result.
engine::Widget* requiredChild(engine::Widget* row, const char* name) {
    engine::Widget* child = ui_get_child_widget(row, name);
    if (child == nullptr) ENGINE_ASSERT_LOG();
    return child;
}

void showChild(engine::Widget* row, const char* name, bool visible) {
    if (engine::Widget* child = requiredChild(row, name)) child->setVisible(visible);
}

// The icon only when the row's changes: a picture that must be downloaded is
// asked for once, not on every frame. The image's text data id keeps the name.
void setIcon(engine::Widget* panel, const std::string& icon) {
    engine::Widget* image = ui_get_child_widget(panel, "Image_6");
    if (image == nullptr || image->getTextDataId() == icon) return;
    image->setTextDataId(icon);
    game::ui::setImage(panel, "Image_6", icon);
}

// Runs on each pass of the panel, so a label that already shows the text is left alone.
void setTextIfDiffers(engine::Text* label, const std::string& text) {
    if (label->getString() != text) label->setString(text);
}

// The alternating name: the composed text first, then the key's text and back,
// each shown 5 s between fades, for as many turns as the queue's milliseconds.
void startAlternatingName(engine::Text* label, const QueueInfo& info) {
    // Needs two entries in nameTexts; updateQueue checks the size before it calls. Both entries go
    // through getText, since a rally passes two text keys and no composed text.
    const std::string first = info.nameTexts[0];
    const std::string second = info.nameTexts[1];
    // An earlier turn still running on this label would go on fading and switching it beside the
    // new one.
    label->stopAllActions();
    setTextIfDiffers(label, game::ui::getText(second));
    // The count is the plain difference of the times: a queue from 1,000 to 61,000 gets 60,000
    // turns. One turn lasts 11.2 s (four fades of 0.3 s and two stays of 5 s), so the turns far
    // outlast the queue.
    const auto times =
        static_cast<unsigned int>(static_cast<uint32_t>(engine::saturatingSub(info.endTime, info.startTime)));
    // Equal start and end: the label keeps the second text, set above, without animation.
    if (times == 0) return;
    // The callback keeps a bare label pointer; it runs as part of an action on that same label.
    auto set = [label](const std::string& key) {
        return engine::Call::create([label, key] { setTextIfDiffers(label, game::ui::getText(key)); });
    };
    // A turn opens by fading out the second text, already on the label, and ends with that text
    // shown again, so that repeated turns join without a jump.
    engine::Sequence* turn = engine::Sequence::createWithList(
        {engine::FadeOut::create(kFadeSeconds), set(first), engine::FadeIn::create(kFadeSeconds),
         engine::Delay::create(kShowSeconds), engine::FadeOut::create(kFadeSeconds), set(second),
         engine::FadeIn::create(kFadeSeconds), engine::Delay::create(kShowSeconds)});
    label->runAction(engine::Repeat::create(turn, times));
}

}  // namespace

// Gives an empty name for ColorNone; updateQueue has returned for such a row before it asks for a
// picture.
std::string QueuePanelWidget::getButtonNormalImage(QueueInfo::QueueColorType colorType) {
    switch (colorType) {
        case QueueInfo::ColorFree: return "mianban_icon_button_z.png";
        case QueueInfo::ColorSpeedup: return "mianban_icon_button_b.png";
        case QueueInfo::ColorHelp: return "mianban_icon_button_y.png";
        default: return "";
    }
}

std::string QueuePanelWidget::getButtonPressedImage(QueueInfo::QueueColorType colorType) {
    switch (colorType) {
        case QueueInfo::ColorFree: return "mianban_icon_button_z0.png";
        case QueueInfo::ColorSpeedup: return "mianban_icon_button_b0.png";
        case QueueInfo::ColorHelp: return "mianban_icon_button_y0.png";
        default: return "";
    }
}

// Returns the bar that belongs to the action and hides the other two. The returned bar's own
// visibility is left to the caller, which shows it only while the queue runs. Null when the action
// has no bar or its bar is missing.
engine::LoadingBar* QueuePanelWidget::getLoadingBar(engine::Widget* row, QueueInfo::QueueColorType colorType) {
    const char* shown = nullptr;
    switch (colorType) {
        // The bar numbers do not follow the enum: ColorSpeedup (2) uses ProgressBar_3 and
        // ColorHelp (3) uses ProgressBar_2.
        case QueueInfo::ColorFree: shown = "ProgressBar_1"; break;
        case QueueInfo::ColorSpeedup: shown = "ProgressBar_3"; break;
        case QueueInfo::ColorHelp: shown = "ProgressBar_2"; break;
        default: break;
    }
    engine::LoadingBar* result = nullptr;
    for (const char* name : {"ProgressBar_1", "ProgressBar_2", "ProgressBar_3"}) {
        engine::LoadingBar* bar = ui_get_child_loadingbar(row, name);
        if (bar == nullptr) {
            ENGINE_ASSERT_LOG();
            continue;
        }
        // Compared as a std::string, because == on two char pointers would compare addresses.
        if (shown != nullptr && std::string(name) == shown) {
            result = bar;
        } else {
            bar->setVisible(false);
        }
    }
    return result;
}

// Draws one row in one of two looks. ColorNone shows Panel_2 with name and icon and returns early;
// the other actions show Panel_1 with name, button, icon, bar and remaining time. The force flag
// restarts an alternating name even if the row still works on the same thing.
void QueuePanelWidget::updateQueue(engine::Widget* row, QueueInfo& info, int index, int /*count*/, bool force) {
    if (row == nullptr) return;
    row->setTag(info.type);
    row->setDataIndex(static_cast<int64_t>(info.queueId));
    // While the list frame is moving, the row is neither placed nor shown; a pass after the frame
    // has come to rest does both.
    if (listFrame == nullptr || listFrame->getNumberOfRunningActions() == 0) {
        // y counts up from the bottom, so row 0 gets the highest place: with a content height of
        // 500 and rows of 60 it sits at 500 - 60 - 3 = 437, and row 1 at 377.
        row->setPosition(engine::Vec2(0, contentHeight() - static_cast<float>(index + 1) * rowHeight - 3));
        row->setVisible(true);
    }
    engine::Button* button = ui_get_child_button(row, "Button_bt1");
    if (info.colorType == QueueInfo::ColorNone) {
        showChild(row, "Panel_1", false);
        engine::Widget* plain = requiredChild(row, "Panel_2");
        if (plain != nullptr) plain->setVisible(true);
        game::ui::setText(row, "Label_19", info.nameKey);
        setIcon(plain, info.icon);
        if (button != nullptr) {
            clearRequestMark(button);
            // 0 matches none of the actions that have a button, so the pictures are loaded again
            // when this widget next offers one.
            button->setTag(0);
        }
        return;
    }
    engine::Widget* action = requiredChild(row, "Panel_1");
    if (action != nullptr) action->setVisible(true);
    showChild(row, "Panel_2", false);

    if (engine::Text* label = ui_get_child_text(row, "Label_name1")) {
        if (info.nameTexts.empty()) {
            setTextIfDiffers(label, game::ui::getText(info.nameKey));
        } else if (info.nameTexts.size() == 2) {
            // The label's tag and data id record which queue and which content the running
            // animation belongs to. Without this test the animation would restart on each pass and
            // never get beyond its first fade. A change in the texts alone does not restart it.
            const bool running = label->getTag() == info.queueId && label->getTextDataId() == info.contentKey;
            if (!running || force) {
                label->setTag(info.queueId);
                label->setTextDataId(info.contentKey);
                startAlternatingName(label, info);
            }
        }
    }

    if (button != nullptr) {
        button->setVisible(!info.buttonKey.empty());
        if (!info.buttonKey.empty()) {
            game::ui::setButtonText(button, info.buttonKey);
            // The button's tag holds the action whose pictures are loaded, so they are loaded only
            // when the action changes.
            if (button->getTag() != info.colorType) {
                const auto color = static_cast<QueueInfo::QueueColorType>(info.colorType);
                button->loadTextureNormal(getButtonNormalImage(color), engine::TextureResType::Plist);
                button->loadTexturePressed(getButtonPressedImage(color), engine::TextureResType::Plist);
                button->setTag(info.colorType);
                // The help asked for is over once the row offers something else.
                engine::Node* mark = button->getChildByTag(kRequestMarkTag);
                if (mark != nullptr && mark->getDataIndex() == kMarkHelp && info.buttonKey != "B100008") {
                    clearRequestMark(button);
                }
            }
        }
    }
    setIcon(action, info.icon);

    const int64_t now = GameUser::correctedNow();
    // Builders and research stay listed past their end; such a row keeps its button but loses its
    // bar and time.
    const bool runs = info.startTime < info.endTime && now < info.endTime;
    // Called before the early return for a queue that is not running, because the call also hides
    // the bars of the other actions.
    engine::LoadingBar* bar = getLoadingBar(row, static_cast<QueueInfo::QueueColorType>(info.colorType));
    if (bar == nullptr) return;
    engine::Widget* time = requiredChild(row, "Label_time1");
    bar->setVisible(runs);
    if (time != nullptr) time->setVisible(runs);
    if (!runs) return;
    // Held at the 64-bit limits: a row's times may come from anywhere.
    using engine::saturatingAdd;
    using engine::saturatingSub;
    // reducedTime is added to both the elapsed and the total time, so time taken off the queue
    // counts as done. With start 0, end 60, reducedTime 40 and now 30, the bar stands at 70 of
    // 100, or 70%, not at 30 of 60.
    const double done = static_cast<double>(saturatingSub(saturatingAdd(now, info.reducedTime), info.startTime));
    const double total = static_cast<double>(saturatingSub(saturatingAdd(info.endTime, info.reducedTime), info.startTime));
    // Since start is before end here, the total can fall to 0 or below only through a negative
    // reducedTime.
    bar->setPercent(total > 0 ? static_cast<float>(done * 100.0 / total) : 0.0f);
    if (time != nullptr) game::ui::setRawText(row, "Label_time1", getTimestampDeviationString(info.endTime, true));
}

// Idle rows stand side by side and show only a picture button chosen by the row's type; the name,
// icon and times in info are not read here.
void QueuePanelWidget::updateIdleQueue(engine::Widget* row, QueueInfo& info, int index) {
    if (row == nullptr) return;
    row->setTag(info.type);
    row->setDataIndex(static_cast<int64_t>(info.queueId));
    if (idleSection == nullptr || idleSection->getNumberOfRunningActions() == 0) {
        // idleSectionWidth is the space ahead of the first row. doUpdatePosition sizes the section
        // with the same formula for the row count, so a change to one needs the same change in the
        // other.
        row->setPosition(engine::Vec2(static_cast<float>(index) * idleRowWidth + idleSectionWidth, 0));
        row->setVisible(true);
    }
    engine::Button* frame = ui_get_child_button(row, "Button_kuang");
    if (frame == nullptr) return;
    const char* normal = nullptr;
    const char* pressed = nullptr;
    switch (info.type) {
        case QueueInfo::BuildingRow: normal = "idle_build_icon1.png"; pressed = "idle_build_icon2.png"; break;
        case QueueInfo::BuildingLockedRow: normal = "idle_build_icon3.png"; pressed = "idle_build_icon4.png"; break;
        case QueueInfo::ResearchRow: normal = "idle_research_icon1.png"; pressed = "idle_research_icon2.png"; break;
        case QueueInfo::ResearchLockedRow:
            normal = "idle_research_icon3.png";
            pressed = "idle_research_icon4.png";
            break;
        case QueueInfo::TrainingRow: normal = "idle_train_icon1.png"; pressed = "idle_train_icon2.png"; break;
        // The remaining types have no idle picture. Returning here keeps the null names away from
        // the texture loads below.
        default: return;
    }
    frame->loadTextureNormal(normal, engine::TextureResType::Plist);
    frame->loadTexturePressed(pressed, engine::TextureResType::Plist);
}
