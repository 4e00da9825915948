#pragma once
// The choose-one chest: its rewards in a table where the player marks as
// many as the chest lets him choose (its para2) and unfolds gems and
// equipment to see their effects; OK sends the use with the marked
// positions and waits on the button until the use succeeds (the window
// closes), is refused, or 30 s pass. Shown in the middle of the popup host by
// the item controller. GL thread only.

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "Config/Reward/RewardContent.h"
#include "View/Widget/UIWidget.h"
#include "View/Window/AbstractWindowWidget.h"
#include "core/Notice.h"
#include "ui/TableView.h"

namespace engine {
class Touch;
class Widget;
}  // namespace engine
class ItemConfig;
class ItemDesc;

// One reward of the chest: icon, quality frame, name and count, check box,
// and for gems and equipment a fold arrow; unfolded equipment lists its
// effects below the main line. The table sets both flags before updateItem.
class ItemMultipleChoiceItemWidget : public UIWidget {
public:
    static constexpr const char* kLayout = "Popup_window_new_16_1";
    static constexpr const char* kEffectLayout = "Popup_window_new_17_1";
    static constexpr float kMainHeight = 80;
    static constexpr float kEffectHeight = 30;
    static constexpr float kWidth = 640;

    static ItemMultipleChoiceItemWidget* create();
    bool init() override;

    virtual bool isUnfolded() const { return unfolded; }
    virtual void setUnfolded(bool value) { unfolded = value; }
    virtual bool isSelected() const { return selected; }
    virtual void setSelected(bool value) { selected = value; }

    void updateItem(const RewardContent::ItemInfo& info);
    static float getHeight(const RewardContent::ItemInfo& info, bool unfolded);

    engine::Widget* getRootWidget() const { return rootWidget; }
    const std::vector<engine::Widget*>& getEffectLineWidgets() const { return effectLineWidgets; }

protected:
    ItemMultipleChoiceItemWidget() = default;

private:
    bool unfolded = false;
    bool selected = false;
    engine::Widget* rootWidget = nullptr;
    std::vector<engine::Widget*> effectLineWidgets;
};

class ItemMultipleChoiceItemsWidget : public UIWidget, public engine::TableViewDataSource {
public:
    static constexpr float kWidth = 640;
    static constexpr float kHeight = 320;

    static ItemMultipleChoiceItemsWidget* create();
    ~ItemMultipleChoiceItemsWidget() override;
    bool init() override;

    virtual const std::map<int, int>& getSelectedMap() const { return selectedMap; }
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    virtual engine::Widget* createItem();

    void updateItems(int chestId, const std::shared_ptr<RewardContent>& content);
    bool onClick(engine::Touch* touch);
    void clearSelections();

    engine::TableView* getTableView() const { return tableView; }
    const std::vector<RewardContent::ItemInfo>& getItemInfos() const { return itemInfos; }
    // The row of the position while it has a cell, or null.
    ItemMultipleChoiceItemWidget* rowAt(int position) const;

protected:
    ItemMultipleChoiceItemsWidget() = default;

private:
    engine::TableView* tableView = nullptr;
    std::map<int, int> selectedMap;
    std::vector<RewardContent::ItemInfo> itemInfos;
    int itemId = 0;
    std::unordered_map<int, int> unfoldedMap{10};
};

class ItemMultipleChoiceWindow : public AbstractWindowWidget {
public:
    static constexpr const char* kLayout = "Popup_window_new_15_1";

    static ItemMultipleChoiceWindow* create();
    ~ItemMultipleChoiceWindow() override;

    bool init() override;
    void showWindow(const std::shared_ptr<ItemDesc>& desc, const std::shared_ptr<ItemConfig>& config,
                    const std::shared_ptr<RewardContent>& rewards);
    bool onClickAndClose(engine::Touch* touch) override;
    bool onClickAndStay(engine::Touch* touch) override;
    void onMultipleChoiceOK(const engine::Notice& object);
    void onMultipleChoiceSelected(const engine::Notice& object);

    engine::Widget* getRootWidget() const { return rootWidget; }
    ItemMultipleChoiceItemsWidget* getItemsWidget() const { return itemsWidget; }
    int getItemId() const { return itemId; }
    const std::shared_ptr<ItemConfig>& getItemConfig() const { return itemConfig; }
    const std::shared_ptr<RewardContent>& getRewards() const { return rewardContent; }

protected:
    ItemMultipleChoiceWindow() = default;

private:
    engine::Widget* rootWidget = nullptr;
    ItemMultipleChoiceItemsWidget* itemsWidget = nullptr;
    int itemId = 0;
    std::shared_ptr<ItemConfig> itemConfig;
    std::shared_ptr<RewardContent> rewardContent;
};
