#pragma once
// The first-purchase offer's window: its texts, the reward lines, the gems
// bought toward the goal, the time left and one button, which opens the gem
// shop while the offer runs and claims the reward ("fpr") once it can be
// claimed. The claim waits under a spinner on the button until its answer
// (then every popup window closes), its refusal or 30 s. The layout is built
// once the shop sheet has loaded: a window closed earlier is never built.
// GL thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "View/Recharge/RechargeBagItemsWidget.h"
#include "View/Window/AbstractWindowWidget.h"

namespace engine {
class Texture;
}
class AsyncImageLoader;

// The reward list of the window: lines 50 high of "new/recharge_new12_1",
// filled as the pack contents' lines.
class FirstRechargeBagItemsWidget : public RechargeBagItemsWidget {
public:
    static constexpr const char* kLineLayout = "new/recharge_new12_1";
    static constexpr float kLineHeight = 50;

    static FirstRechargeBagItemsWidget* create(const engine::Size& size);
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::Widget* createItem() override;

protected:
    FirstRechargeBagItemsWidget() = default;
};

class FirstPurchaseWindowWidget : public AbstractWindowWidget {
public:
    static constexpr const char* kLayout = "new/recharge_new11_1";
    static constexpr int kMaxShownLines = 7;
    static constexpr int kRechargeSource = 4;

    static FirstPurchaseWindowWidget* create();
    bool init() override;
    void update(float seconds) override;
    bool onClickAndClose(engine::Touch* touch) override;
    bool onClickAndStay(engine::Touch* touch) override;

    engine::Widget* getRootWidget() const { return rootWidget_; }
    const std::vector<RechargeBagItemsWidget::ItemInfo>& getRewardItems() const { return rewardItems_; }
    FirstRechargeBagItemsWidget* getRewardList() const { return rewardItemsWidget_; }

    // The server's time now, as the countdown reads it.
    static int64_t serverNow();

protected:
    FirstPurchaseWindowWidget() = default;

private:
    void loadResource();
    void loadingResourceFinished(engine::Texture* texture);
    void doUpdate();
    engine::Widget* createWindow();
    void showTimeLeft();

    FirstRechargeBagItemsWidget* rewardItemsWidget_ = nullptr;
    engine::Widget* rootWidget_ = nullptr;
    std::shared_ptr<AsyncImageLoader> imageLoader_;
    std::vector<RechargeBagItemsWidget::ItemInfo> rewardItems_;
    int32_t frameCounter_ = 0;
};
