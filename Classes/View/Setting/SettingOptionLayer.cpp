/*
 * Builds the option groups as data and then a row of widgets for each group. A group holds either
 * independent switches or the choices of one value, and its getters and setters are closures over
 * LocalDataManager, so drawing and tapping need no knowledge of the single setting. updateOptions
 * creates the groups and stacks their rows, updateOptionWidget fills and stretches one row, and
 * onClick finds the tapped line through the widget pointers those two left in the data. The check
 * marks on screen are the state that taps work from.
 */
#include "View/Setting/SettingOptionLayer.h"

#include <ctime>
#include <new>

#include "Constants/CommonUtils.h"
#include "Constants/ui/new_widget.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/AudioController.h"
#include "Data/GameUser.h"
#include "Data/LocalDataManager.h"
#include "View/Notices.h"
#include "View/Setting/SettingSoundLayer.h"
#include "audio/AudioEngine.h"
#include "base/RefCounted.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "ui/ScrollView.h"
#include "ui/Widget.h"

namespace {

using Line = SettingOptionLineInfo;
using Choice = SettingMultiOptionLineInfo;

LocalDataManager* store() { return LocalDataManager::getInstance(); }

// Wraps a getter and setter pair of LocalDataManager as one switch line. The manager is looked up
// on each call and not captured; without one the line reads as off and nothing is stored, though
// apply still runs.
std::shared_ptr<Line> line(const char* name, bool (LocalDataManager::*get)() const, void (LocalDataManager::*set)(bool),
                           std::function<void(bool)> apply = nullptr) {
    return std::make_shared<Line>(
        name, [get] { return store() != nullptr && (store()->*get)(); },
        [set, apply](bool on) {
            // Storing comes before apply, so an apply that reads the setting back finds the new
            // value.
            if (store() != nullptr) (store()->*set)(on);
            if (apply) apply(on);
        });
}

void setRowY(engine::Widget* widget, float y) {
    if (widget != nullptr) widget->setPositionY(y);
}

}  // namespace

SettingOptionLayer* SettingOptionLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) SettingOptionLayer());
}

bool SettingOptionLayer::init() {
    if (!ScrollLayer::init()) return false;
    addScreenBackground(this, backdropWidget, "new/general_4_1", engine::Size(viewWidth, viewHeight));
    addUIMenu("202410");
    layOutBetweenBorders(getUIResourceMenuHeight(), 150);
    updateOptions();
    resize();
    schedule([this](float seconds) { updatePerSecond(seconds); }, 1.0f, "setting_option_time");
    return true;
}

void SettingOptionLayer::updateOptions() {
    const float resourceBar = getUIResourceMenuHeight();
    // The content height starts with the two bands that hold no rows, the resource bar and the
    // lower 150, and then grows by the header and each row.
    actualHeight = resourceBar + 150;
    headerWidget = game::ui::createWidget(container, "more_007_1", resourceBar + 150);
    const float header = headerWidget != nullptr ? headerWidget->getContentSize().height : 0;
    actualHeight += header;
    game::ui::setText(headerWidget, "Label_top", "202503");

    options.clear();
    options.push_back(std::make_shared<SettingOptionInfo>(
        "202500", std::vector<std::shared_ptr<Line>>{
                      line("202501", &LocalDataManager::isUserMusicOn, &LocalDataManager::setUserMusicOn,
                           &SettingSoundLayer::applyMusic),
                      line("202502", &LocalDataManager::isUserMusicEffectOn, &LocalDataManager::setUserMusicEffectOn,
                           &SettingSoundLayer::applyEffects)}));
    options.push_back(std::make_shared<SettingOptionInfo>(
        "202504", std::vector<std::shared_ptr<Line>>{
                      line("202505", &LocalDataManager::isIdleGuideOn, &LocalDataManager::setIdleGuideOn),
                      line("202506", &LocalDataManager::isTaskGuideOn, &LocalDataManager::setTaskGuideOn,
                           [](bool) {
                               engine::NotificationCenter::getInstance().postNotification(
                                   notice::kUiTaskPanelShowOrHide, nullptr);
                           }),
                      line("202507", &LocalDataManager::isMarchHeroAlertOn, &LocalDataManager::setMarchHeroAlertOn)}));
    // The choices carry the values 0, 1 and 2 that are stored. Without a manager the getter
    // answers 1, which marks the second choice.
    options.push_back(std::make_shared<SettingOptionInfo>(
        "202508",
        std::vector<std::shared_ptr<Choice>>{std::make_shared<Choice>("202509", 0), std::make_shared<Choice>("202510", 1),
                                             std::make_shared<Choice>("202511", 2)},
        [] { return store() != nullptr ? store()->getDiamondCostAlert() : 1; },
        [](int value) {
            if (store() != nullptr) store()->setDiamondCostAlert(value);
        }));

    // y is the lower edge of what is placed so far. With viewHeight 1000, a resource bar of 100
    // and a header of 60 it starts at 690; a row 200 high then goes to 485, and a following one
    // 150 high to 330, each with a gap of 5 above it.
    float y = viewHeight - resourceBar - 150 - header;
    for (const auto& option : options) {
        engine::Widget* row = game::ui::createWidget(container, "more_002_1", engine::Vec2(0, 0));
        option->widget = row;
        // A group whose row could not be made stays in options with a null widget, which onClick
        // skips.
        if (row == nullptr) continue;
        rowWidgets.push_back(row);
        // This has to come before the height is read, since it makes the row taller by its lines.
        updateOptionWidget(row, option);
        const float height = row->getContentSize().height;
        actualHeight += height + 5;
        y -= height + 5;
        setRowY(row, y);
    }
    resize();
    // Fills in the time at once; otherwise the header would lack it until the first tick of the
    // timer.
    updatePerSecond(0);
}

// Expects a freshly created row: it adds the lines as new children and grows the row from its
// present height, so a second call on the same row would add and grow again.
void SettingOptionLayer::updateOptionWidget(engine::Widget* row, const std::shared_ptr<SettingOptionInfo>& option) {
    if (row == nullptr || option == nullptr) return;
    game::ui::setText(row, "Label_top", option->name);
    const int current = option->multi && option->getter ? option->getter() : 0;
    std::vector<engine::Widget*> lineWidgets;
    float lineHeight = 0;
    // Returns the new line widget, or null, for the caller to keep in the option's data. The
    // height of the last line made is used for all of them, which relies on their sharing one
    // layout.
    auto addLine = [&](const std::string& name, bool checked) {
        engine::Widget* widget = game::ui::createWidget(row, "more_005_1", engine::Vec2(0, 0));
        if (widget == nullptr) return widget;
        lineHeight = widget->getContentSize().height;
        game::ui::setText(widget, "Label_text", name);
        game::ui::setVisible(widget, "Image_s1", checked);
        lineWidgets.push_back(widget);
        return widget;
    };
    if (option->multi) {
        for (const auto& choice : option->choices) choice->widget = addLine(choice->name, choice->value == current);
    } else {
        for (const auto& entry : option->lines) entry->widget = addLine(entry->name, entry->getter && entry->getter());
    }
    // Three lines of 50 give an extra of 150, so a row of 60 becomes 210 high and the lines sit at
    // y 100, 50 and 0, in the order of the data from the top down.
    const std::size_t count = option->multi ? option->choices.size() : option->lines.size();
    const float extra = static_cast<float>(count) * lineHeight;
    const engine::Size size(row->getContentSize().width, row->getContentSize().height + extra);
    row->setContentSize(size);
    for (const char* name : {"Panel_1", "Image_bg"}) {
        if (engine::Widget* part = ui_get_child_widget(row, name)) part->setContentSize(size);
    }
    // The heading keeps the header strip at the top; the lines fill the
    // height added below it.
    if (engine::Widget* heading = ui_get_child_widget(row, "Label_top")) heading->setPositionY(heading->getPositionY() + extra);
    // Half of the growth keeps a background that is positioned by its centre in the middle of the
    // taller row.
    if (engine::Widget* back = ui_get_child_widget(row, "Image_bg")) back->setPositionY(back->getPositionY() + extra / 2);
    float y = extra;
    for (engine::Widget* widget : lineWidgets) {
        y -= lineHeight;
        widget->setPositionY(y);
    }
}

bool SettingOptionLayer::onClick(engine::Touch* touch) {
    for (const auto& option : options) {
        // The first group under the touch takes the tap: the method returns true for it even when
        // no line was hit.
        if (option->widget == nullptr || !ui_is_clicked(option->widget, touch)) continue;
        // A line counts as hit only on its check mark or the box image, not on its text.
        auto hit = [touch](engine::Widget* widget) {
            return widget != nullptr && ui_is_clicked(widget, touch) &&
                   (ui_child_is_clicked(widget, "Image_s1", touch) || ui_child_is_clicked(widget, "Image_up1", touch));
        };
        if (option->multi) {
            for (const auto& choice : option->choices) {
                if (!hit(choice->widget)) continue;
                engine::Widget* mark = ui_get_child_widget(choice->widget, "Image_s1");
                // The current choice again changes nothing.
                if (mark != nullptr && !mark->isVisible()) {
                    if (option->setter) option->setter(choice->value);
                    // Setting each mark by comparing values clears the former choice in the same
                    // pass, so one choice at a time stays marked.
                    for (const auto& other : option->choices) {
                        if (other->widget != nullptr) game::ui::setVisible(other->widget, "Image_s1", other->value == choice->value);
                    }
                }
                break;
            }
        } else {
            for (const auto& entry : option->lines) {
                if (!hit(entry->widget)) continue;
                if (engine::Widget* mark = ui_get_child_widget(entry->widget, "Image_s1")) {
                    // The mark is flipped first and its new visibility is what gets stored, so the
                    // screen and the setting move together.
                    mark->setVisible(!mark->isVisible());
                    if (entry->setter) entry->setter(mark->isVisible());
                }
                break;
            }
        }
        return true;
    }
    return false;
}

void SettingOptionLayer::updatePerSecond(float /*seconds*/) {
    // The corrected time is broken down as UTC, so the device's time zone has no effect on the
    // text. With a four-digit year that takes 19 characters plus the terminator, well within the
    // buffer.
    const std::time_t now = static_cast<std::time_t>(GameUser::correctedNowSeconds());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[64];
    std::strftime(text, sizeof text, "%m/%d/%Y %H:%M:%S", &utc);
    game::ui::setRawText(headerWidget, "Label_time", text);
}
