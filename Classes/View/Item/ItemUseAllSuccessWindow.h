#pragma once
// The result of using all of an item: the item's name as title, a header
// with the number of items received and one line per item of the reward
// (icon, quality frame, name and count). Resources and other parts of the
// reward are not listed. "Button_4" closes it. Shown in the middle of the
// popup host by the item controller. GL thread only.

#include <memory>
#include <vector>

#include "Config/Reward/RewardContent.h"
#include "View/Widget/LineListWidget.h"
#include "View/Window/AbstractWindowWidget.h"
#include "base/Value.h"

namespace engine {
class Touch;
class Widget;
}  // namespace engine

// The list of the window.
class ItemUseAllSuccessItemsWidget : public LineListWidget<RewardContent::ItemInfo> {
public:
    static constexpr const char* kLineLayout = "new/Popup_window_new_12_1";
    static constexpr float kWidth = 600;
    static constexpr float kHeight = 400;
    static constexpr float kLineHeight = 100;

    static ItemUseAllSuccessItemsWidget* create();

    bool init() override;
    void updateItems(const std::shared_ptr<RewardContent>& reward);
    engine::Widget* createItem() override;
    void updateItem(engine::Widget* line, ssize_t idx) override;

    const std::vector<RewardContent::ItemInfo>& getItemLines() const { return lines; }

protected:
    ItemUseAllSuccessItemsWidget() = default;
};

class ItemUseAllSuccessWindow : public AbstractWindowWidget {
public:
    static constexpr const char* kLayout = "Popup_window_new_01_1";
    static constexpr const char* kHeaderLayout = "Popup_window_new_13_1";

    static ItemUseAllSuccessWindow* create();
    ~ItemUseAllSuccessWindow() override;

    bool init() override;
    // The answer with "item_id" and "reward_content".
    void showWindow(const engine::ValueMap& reply);
    bool onClickAndClose(engine::Touch* touch) override;
    bool onClickAndStay(engine::Touch* touch) override;

    engine::Widget* getWindowWidget() const { return windowWidget; }
    engine::Widget* getHeaderWidget() const { return headerWidget; }
    ItemUseAllSuccessItemsWidget* getItemsWidget() const { return itemsWidget; }
    const engine::ValueMap& getReply() const { return reply; }

protected:
    ItemUseAllSuccessWindow() = default;

private:
    engine::Widget* windowWidget = nullptr;
    engine::Widget* headerWidget = nullptr;
    ItemUseAllSuccessItemsWidget* itemsWidget = nullptr;
    engine::ValueMap reply;
};
