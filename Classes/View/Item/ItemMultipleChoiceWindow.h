#pragma once
// The choose-one reward box: its layout ("Popup_window_new_15_1") is read at
// construction and it keeps the item and the rewards it offers; the reward
// rows and the choice come with the item screens. Shown in the middle of the
// popup host by the item controller. GL thread only.

#include <memory>

#include "View/Window/AbstractWindowWidget.h"

namespace engine {
class Touch;
class Widget;
}  // namespace engine
class ItemConfig;
class ItemDesc;
class RewardContent;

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

    engine::Widget* getRootWidget() const { return rootWidget; }
    const std::shared_ptr<ItemConfig>& getItemConfig() const { return itemConfig; }
    const std::shared_ptr<RewardContent>& getRewards() const { return rewards; }

protected:
    ItemMultipleChoiceWindow() = default;

private:
    engine::Widget* rootWidget = nullptr;
    std::shared_ptr<ItemDesc> itemDesc;
    std::shared_ptr<ItemConfig> itemConfig;
    std::shared_ptr<RewardContent> rewards;
};
