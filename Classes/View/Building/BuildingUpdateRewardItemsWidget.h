#pragma once
// The scrolling list of what a stronghold level-up granted: one 640 x 40 row
// per reward line (icon, name, amount), filled from the top; the table view
// builds only the rows in view and reuses the cells it recycles. Rows don't
// react to taps. A child of the reward window. GL thread only.

#include <memory>
#include <vector>

#include "Config/Reward/RewardContent.h"
#include "View/Widget/LineListWidget.h"

class BuildingUpdateRewardItemsWidget : public LineListWidget<RewardContent::RewardInfo> {
public:
    static constexpr const char* kRowLayout = "new/Popup_window_new_06_1";
    static constexpr float kWidth = 640;
    static constexpr float kHeight = 290;
    static constexpr float kRowHeight = 40;
    static constexpr int kRowTag = 100;

    static BuildingUpdateRewardItemsWidget* create();

    bool init() override;
    // Replaces the rows by the reward's lines and reloads; nothing without a reward.
    void updateItems(const std::shared_ptr<RewardContent>& reward);

    engine::Widget* createItem() override;
    void updateItem(engine::Widget* row, ssize_t idx) override;

    const std::vector<RewardContent::RewardInfo>& getItems() const { return lines; }

protected:
    BuildingUpdateRewardItemsWidget() = default;
};
