#pragma once
// The row of the city buff list: icon, name and description, and for a
// running buff its remaining time and a bar that empties as it runs out. An
// arrow marks buffs that items can boost. The owning screen calls
// updateProgress regularly. GL thread only.
//
// ItemSlotsWidget: a row of five slots, each a copy of one item layout; the
// owner fills the slots and hears which one was tapped.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "View/Widget/UIWidget.h"

namespace engine {
class Touch;
}

class CityBuffItemWidget : public UIWidget {
public:
    struct ItemInfo {
        ItemInfo() = default;
        ItemInfo(int id, std::string icon, std::string name, std::string description, int showType);
        ItemInfo(int id, std::string icon, std::string name, std::string description, int64_t startTime,
                 int64_t endTime, int showType, int status);

        int kind = 0;
        int cityBuffDescId = 0;
        std::string icon;
        std::string name;
        std::string description;
        int64_t startTime = 0;
        int64_t endTime = 0;
        int showType = 0;
        int status = 0;
    };

    // The buff that never shows the arrow.
    static constexpr int kNoArrowBuffId = 1320;

    static CityBuffItemWidget* create();
    bool init() override;
    void onExit() override;

    void updateItem(const ItemInfo& info);
    void updateProgress();
    void updateArrow(engine::Widget* layout);
    int getCityBuffDescId() const { return itemInfo_.cityBuffDescId; }

    engine::Widget* getStaticRow() const { return staticRow_; }
    engine::Widget* getRunningRow() const { return runningRow_; }

private:
    // Icon, name and wrapped description; the extra height of the text.
    float fillTexts(engine::Widget* layout);

    engine::Widget* staticRow_ = nullptr;
    engine::Widget* runningRow_ = nullptr;
    ItemInfo itemInfo_;
};

class ItemSlotsWidget : public UIWidget {
public:
    static constexpr int kSlots = 5;

    static ItemSlotsWidget* create(const std::string& itemLayout);
    using UIWidget::init;
    bool init(const std::string& itemLayout);

    void updateItems();
    bool onClick(engine::Touch* touch);
    void onClickDefaultWidget();
    engine::Widget* getSlot(int index) const;

    std::function<void(engine::Widget*, int)> updateItemCallback;
    std::function<bool(engine::Widget*, int)> clickItemCallback;

private:
    engine::Widget* rootWidget_ = nullptr;
    std::array<engine::Widget*, kSlots> items_{};
};
