/*
 * Groups the notification descriptions by kind, builds a row for each group and turns slider
 * positions into stored levels 0, 1 and 2. Taps and drags meet in getSliderSetting, which snaps
 * the slider and gives the level, and in storeAndSend. A drag goes a longer way: its events only
 * note the kind and the time, and a scheduled updatePercent does the storing once the slider has
 * rested.
 */
#include "View/Setting/SettingPushListLayer.h"

#include <map>
#include <new>
#include <string>

#include "Config/Notification/NotificationDesc.h"
#include "Constants/CommonUtils.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Data/User/UserDataManager.h"
#include "Logic/User/UserManager.h"
#include "Plugin/Kivo/LanguageDownloaderNode.h"
#include "base/RefCounted.h"
#include "core/Clock.h"
#include "ui/Slider.h"
#include "ui/Text.h"
#include "ui/Widget.h"

namespace {

constexpr const char* kUpdateKey = "setting_push_percent";

const std::map<std::string, int>& clickImages() {
    static const std::map<std::string, int> images{{"Image_0", 0}, {"Image_50", 50}, {"Image_100", 100}};
    return images;
}

// doSetPush is given neither kind nor level, so the new level has to be in the user data before it
// is called.
void storeAndSend(int kind, int level) {
    if (UserDataManager* users = UserDataManager::getInstance()) users->setNotificationSetting(kind, level);
    if (UserManager* manager = UserManager::getInstance()) manager->doSetPush();
}

}  // namespace

SettingPushListLayer* SettingPushListLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) SettingPushListLayer());
}

// The slider listeners capture this layer, so they are removed here in case a slider is still held
// elsewhere and outlives it.
SettingPushListLayer::~SettingPushListLayer() {
    for (const PushWidgetInfo& row : rows) {
        if (row.slider != nullptr) row.slider->addEventListener(nullptr);
    }
}

bool SettingPushListLayer::init() {
    if (!ScrollLayer::init()) return false;
    const float resourceBar = getUIResourceMenuHeight();
    layOutBetweenBorders(resourceBar, 150);
    actualHeight = resourceBar + 150;

    // The kinds with their active and shown descriptions, in id order.
    std::map<int, std::vector<std::shared_ptr<NotificationDesc>>> kinds;
    // A kind gets an entry only when a description passes the filter, so no group is empty and
    // descs.front() below is valid.
    for (const auto& [id, desc] : NotificationDesc::getNotificationDescs()) {
        if (desc != nullptr && desc->getActive() != 0 && desc->getShow() != 0) kinds[desc->getType1()].push_back(desc);
    }
    for (const auto& [kind, descs] : kinds) {
        engine::Widget* row = nullptr;
        addWidget(container, row, kRowLayout, engine::Vec2(0, 0));
        if (row == nullptr) continue;
        const std::shared_ptr<NotificationDesc>& first = descs.front();
        LanguageDownloaderNode::setText(row, "Label_top", first->getType1Name(), "", false);
        std::string text = game::ui::getText(first->getType1Des()) + " ";
        for (std::size_t i = 0; i < descs.size(); ++i) {
            text += game::ui::getText(descs[i]->getName());
            if (i + 1 < descs.size()) text += ", ";
        }
        if (engine::Text* label = ui_get_child_text(row, "Label_txt")) {
            game::ui::setMultiLineText(label, text, false, true);
            const engine::Size size = row->getContentSize();
            // The row grows by what the wrapped text needs beyond 30: a label 90 high adds 60.
            row->setContentSize(engine::Size(size.width, size.height + label->getContentSize().height - 30));
        }
        game::ui::setText(row, "Label_1", "202712");
        game::ui::setText(row, "Label_2", "202713");
        game::ui::setText(row, "Label_3", "202714");
        engine::Slider* slider = ui_get_child_slider(row, "Slider_1");
        if (slider != nullptr) {
            row->setEnabled(true);
            row->setTouchEnabled(true);
            // The tag is how onSliderPercentChanged learns which kind was moved.
            slider->setTag(kind);
            slider->setPercent(static_cast<int>(getTargetPercent(kind)));
            slider->setEnabled(true);
            slider->setTouchEnabled(true);
            // Attached after the starting percent is set, so that first setPercent cannot be taken
            // for a drag.
            slider->addEventListener([this](engine::Slider* sender, engine::Slider::EventType) { onSliderPercentChanged(sender); });
        }
        // A row without a slider is kept, as it still takes up height; taps and level lookups pass
        // over it.
        rows.push_back({row, slider, kind, first->getId()});
    }
    float y = viewHeight - resourceBar - 150;
    // Placed in a second pass, when the texts have settled the height of each row.
    for (const PushWidgetInfo& row : rows) {
        const float height = row.widget->getContentSize().height;
        y -= height;
        row.widget->setPositionY(y);
        actualHeight += height;
    }
    resize();
    return true;
}

bool SettingPushListLayer::onClick(engine::Touch* touch) {
    for (const PushWidgetInfo& row : rows) {
        if (row.slider == nullptr || !ui_is_clicked(row.widget, touch)) continue;
        for (const auto& [name, percent] : clickImages()) {
            if (!ui_child_is_clicked(row.widget, name, touch)) continue;
            row.slider->setPercent(percent);
            // The slider is moved first because the level is read back from it: a tap on Image_50
            // sets 50 and stores 1.
            storeAndSend(row.kind, static_cast<int>(getSliderSetting(row.kind)));
            return true;
        }
    }
    return false;
}

void SettingPushListLayer::onSliderPercentChanged(engine::Slider* sender) {
    if (sender == nullptr) return;
    pendingKind = sender->getTag();
    lastSliderEvent = engine::Clock::steadyMillis();
    // Further events only push lastSliderEvent forward; the one update already scheduled serves
    // the whole drag.
    if (updateScheduled) return;
    updateScheduled = true;
    schedule([this](float seconds) { updatePercent(seconds); }, 0.0f, kUpdateKey);
}

void SettingPushListLayer::updatePercent(float /*seconds*/) {
    if (pendingKind < 0) return;
    // With the last events at 1000 and 1300 ms, nothing is stored before 1800.
    if (engine::Clock::steadyMillis() - lastSliderEvent < kSettleMs) return;
    const int kind = pendingKind;
    storeAndSend(kind, static_cast<int>(getSliderSetting(kind)));
    pendingKind = -1;
    lastSliderEvent = 0;
    // Cleared together with the unscheduling, or the next drag would never schedule an update
    // again.
    updateScheduled = false;
    unschedule(kUpdateKey);
}

float SettingPushListLayer::getTargetPercent(int kind) {
    UserDataManager* users = UserDataManager::getInstance();
    // Levels 0, 1 and 2 become 0, 50 and 100. Without user data the level counts as 2, the full
    // end of the slider.
    return static_cast<float>((users != nullptr ? users->getNotificationSetting(kind) : 2) * 50);
}

float SettingPushListLayer::getSliderSetting(int kind) {
    for (const PushWidgetInfo& row : rows) {
        if (row.kind != kind || row.slider == nullptr) continue;
        const int percent = row.slider->getPercent();
        // The stops split at 24 and 75: 24 snaps to 0, 25 and 75 to 50, and 76 to 100.
        if (percent <= 24) {
            row.slider->setPercent(0);
            return 0;
        }
        if (percent <= 75) {
            row.slider->setPercent(50);
            return 1;
        }
        row.slider->setPercent(100);
        return 2;
    }
    return 0;
}
