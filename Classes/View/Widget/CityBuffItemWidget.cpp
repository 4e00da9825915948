/*
 * Shows one buff in one of two row layouts, and also holds a strip of item slots. updateItem
 * stores a copy of the record, and its kind picks the layout: the other row is recycled, the
 * chosen one is filled, sized to the visible width and given its arrow. updateProgress and
 * updateArrow work from that stored copy, so updateItem has to come first. The slot strip keeps no
 * item data and passes each slot widget with its index to the owner's callbacks.
 */
#include "View/Widget/CityBuffItemWidget.h"

#include <new>
#include <utility>

#include "Constants/CommonUtils.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Data/GameUser.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "base/SaturatingMath.h"
#include "core/Director.h"
#include "ui/ImageView.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"

namespace {

// Row heights with a one-line description. A text 90 high is 60 more than one line, so a static
// row becomes 134 high and a running one 160.
constexpr float kStaticBaseHeight = 74;
constexpr float kRunningBaseHeight = 100;
constexpr float kOneLineHeight = 30;

// A missing child is logged and skipped, so the caller can go on to hide the others.
void hide(engine::Widget* root, const char* name) {
    engine::Widget* child = ui_get_child_widget(root, name);
    if (child == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    child->setVisible(false);
}

float visibleWidth() { return engine::Director::getInstance().getVisibleSize().width; }

}  // namespace

// Kind 0, the static row. The times and the status keep their zero defaults.
CityBuffItemWidget::ItemInfo::ItemInfo(int id, std::string icon, std::string name, std::string description,
                                       int showType)
    : kind(0), cityBuffDescId(id), icon(std::move(icon)), name(std::move(name)),
      description(std::move(description)), showType(showType) {}

// Kind 1, the running row, the one kind for which updateProgress does anything.
CityBuffItemWidget::ItemInfo::ItemInfo(int id, std::string icon, std::string name, std::string description,
                                       int64_t startTime, int64_t endTime, int showType, int status)
    : kind(1), cityBuffDescId(id), icon(std::move(icon)), name(std::move(name)),
      description(std::move(description)), startTime(startTime), endTime(endTime), showType(showType),
      status(status) {}

CityBuffItemWidget* CityBuffItemWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) CityBuffItemWidget());
}

bool CityBuffItemWidget::init() {
    if (!UIWidget::init()) return false;
    setAnchorPoint(engine::Vec2(0, 0));
    return true;
}

// Both rows are recycled while this widget is still intact, before the base class handles the
// exit.
void CityBuffItemWidget::onExit() {
    recycleWidget(&staticRow_);
    recycleWidget(&runningRow_);
    UIWidget::onExit();
}

float CityBuffItemWidget::fillTexts(engine::Widget* layout) {
    game::ui::setImage(layout, "Image_4", itemInfo_.icon);
    game::ui::setText(layout, "Label_5", itemInfo_.name);
    engine::Text* description = ui_get_child_text(layout, "Label_6");
    if (description == nullptr) {
        ENGINE_ASSERT_LOG();
        return 0;
    }
    game::ui::setMultiLineText(description, itemInfo_.description, false, false);
    // Text shorter than one line gives a negative difference, which is returned as 0 so that a row
    // never drops below its base height.
    const float extra = description->getContentSize().height - kOneLineHeight;
    return extra > 0 ? extra : 0;
}

void CityBuffItemWidget::updateItem(const ItemInfo& info) {
    itemInfo_ = info;
    // A kind other than 0 or 1 is stored, but neither the rows nor the size change.
    if (info.kind == 0) {
        // The other kind's row goes first, since this widget may have shown a running buff before.
        recycleWidget(&runningRow_);
        addCacheWidget(this, staticRow_, "new/gain_new_02_1", engine::Vec2(0, 0));
        // Without a row the widget keeps its earlier content size.
        if (staticRow_ == nullptr) return;
        const float extra = fillTexts(staticRow_);
        staticRow_->setContentSize(engine::Size(visibleWidth(), extra + kStaticBaseHeight));
        setContentSize(staticRow_->getContentSize());
        updateArrow(staticRow_);
    } else if (info.kind == 1) {
        recycleWidget(&staticRow_);
        addCacheWidget(this, runningRow_, "new/gain_new_03_1", engine::Vec2(0, 0));
        if (runningRow_ == nullptr) return;
        const float extra = fillTexts(runningRow_);
        updateProgress();
        runningRow_->setContentSize(engine::Size(visibleWidth(), extra + kRunningBaseHeight));
        setContentSize(runningRow_->getContentSize());
        updateArrow(runningRow_);
    }
}

// Does nothing for a static entry or before the running row exists, so a regular caller need not
// check the kind.
void CityBuffItemWidget::updateProgress() {
    if (itemInfo_.kind != 1 || runningRow_ == nullptr) return;
    if (itemInfo_.status == 1) {
        hide(runningRow_, "Image_8");
        hide(runningRow_, "ProgressBar_9");
        hide(runningRow_, "Label_10");
        return;
    }
    ui_set_text_with_arg_1(runningRow_, "Label_10", "200002", getTimestampDeviationString(itemInfo_.endTime, true));
    engine::LoadingBar* bar = ui_get_child_loadingbar(runningRow_, "ProgressBar_9");
    if (bar == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    bar->setVisible(true);
    double percent = 0;
    // Equal times would divide by zero, so the bar stays at 0. Otherwise it shows the share of
    // time left: start 1000, end 2000 and now 1750 leave 250 of 1000, which is 25 percent. The
    // subtractions saturate, so extreme times cannot overflow.
    if (itemInfo_.endTime != itemInfo_.startTime) {
        const int64_t left = engine::saturatingSub(itemInfo_.endTime, GameUser::correctedNow());
        const int64_t span = engine::saturatingSub(itemInfo_.endTime, itemInfo_.startTime);
        percent = static_cast<double>(left) * 100.0 / static_cast<double>(span);
    }
    bar->setPercent(static_cast<float>(percent));
}

void CityBuffItemWidget::updateArrow(engine::Widget* layout) {
    engine::Widget* arrow = ui_get_child_widget(layout, "Image_3");
    if (arrow == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    // Both conditions must hold: show type 3 hides the arrow for any buff, and the one excluded id
    // hides it for any show type.
    arrow->setVisible(itemInfo_.showType != 3 && itemInfo_.cityBuffDescId != kNoArrowBuffId);
}

// ---- ItemSlotsWidget

ItemSlotsWidget* ItemSlotsWidget::create(const std::string& itemLayout) {
    return engine::initAutoreleased(new (std::nothrow) ItemSlotsWidget(), itemLayout);
}

bool ItemSlotsWidget::init(const std::string& itemLayout) {
    if (!UIWidget::init()) return false;
    addCacheWidget(this, rootWidget_, "new/package_1_1", engine::Vec2(0, 0));
    if (rootWidget_ == nullptr) return false;
    setContentSize(rootWidget_->getContentSize());
    setAnchorPoint(engine::Vec2(0, 0));
    // Panels are named from p1 while slots count from 0, so slot 0 sits in p1. A missing panel or
    // item leaves a null entry, and the other methods test for that.
    for (int i = 0; i < kSlots; ++i) {
        engine::Widget* panel = ui_get_child_widget(rootWidget_, "p" + std::to_string(i + 1));
        if (panel == nullptr) {
            ENGINE_ASSERT_LOG();
            continue;
        }
        engine::Widget* item = nullptr;
        createWidget(item, itemLayout, engine::Vec2(0, 0));
        if (item == nullptr) continue;
        item->setVisible(false);
        panel->addChild(item);
        const engine::Size& p = panel->getContentSize();
        const engine::Size& s = item->getContentSize();
        // Half the spare room on each side: an item 80 wide in a panel 100 wide starts at x 10.
        item->setPosition(engine::Vec2((p.width - s.width) / 2, (p.height - s.height) / 2));
        items_[i] = item;
    }
    return true;
}

// Null means either an index outside the strip or a slot that could not be built.
engine::Widget* ItemSlotsWidget::getSlot(int index) const {
    return index >= 0 && index < kSlots ? items_[index] : nullptr;
}

void ItemSlotsWidget::updateItems() {
    for (int i = 0; i < kSlots; ++i) {
        if (items_[i] == nullptr) continue;
        // Each slot is hidden before the callback runs, so the owner has to show the ones it
        // fills.
        items_[i]->setVisible(false);
        if (updateItemCallback) updateItemCallback(items_[i], i);
    }
}

bool ItemSlotsWidget::onClick(engine::Touch* touch) {
    if (!clickItemCallback) return false;
    for (int i = 0; i < kSlots; ++i) {
        // The first slot hit ends the search, and the callback's own result tells whether the tap
        // was used.
        if (items_[i] != nullptr && ui_is_clicked(items_[i], touch)) return clickItemCallback(items_[i], i);
    }
    return false;
}

// Acts as a tap on the first slot that was built, without testing whether it is visible, and
// ignores the callback's result.
void ItemSlotsWidget::onClickDefaultWidget() {
    if (!clickItemCallback) return;
    for (int i = 0; i < kSlots; ++i) {
        if (items_[i] != nullptr) {
            clickItemCallback(items_[i], i);
            return;
        }
    }
}
