#pragma once
// What a purchase or a purchase-score level brought, as a popup window: the
// reward's lines and the alliance gifts, listed once the shop sheet has
// loaded (up to five lines in view, the rest by scrolling). "Button_close"
// or "Button_k" closes it; closed before the sheet is there, it builds
// nothing. The purchase and the score windows fill their own panel of the
// shared layout. GL thread only.

#include <memory>
#include <vector>

#include "View/Recharge/RechargeBagItemsWidget.h"
#include "View/Window/AbstractWindowWidget.h"
#include "base/Value.h"

namespace engine {
class Texture;
class Touch;
class Widget;
}  // namespace engine
class AsyncImageLoader;

class RechargeResultWindowWidget : public AbstractWindowWidget {
public:
    static constexpr const char* kLayout = "new/recharge_new10_1";
    static constexpr int kShownLines = 5;
    // Where the list's bottom stands in the layout.
    static constexpr float kListY = 164;

    ~RechargeResultWindowWidget() override;
    bool onClickAndClose(engine::Touch* touch) override;

    engine::Widget* getRootWidget() const { return rootWidget_; }
    RechargeBagItemsWidget* getItemsWidget() const { return packItems_; }
    const std::vector<RechargeBagItemsWidget::ItemInfo>& getLines() const { return lines_; }
    bool isLoading() const { return imageLoader_ != nullptr && rootWidget_ == nullptr; }

protected:
    RechargeResultWindowWidget() = default;

    // The reward's lines and the alliance gifts of the map, then the sheet.
    void readLines(const engine::ValueMap& map);
    // The layout once; the lines into the list.
    void buildLines();
    // The panel's own texts, once the layout is there.
    virtual void doUpdate() = 0;

private:
    void loadResource();
    void loadingResourceFinished(engine::Texture* texture);
    engine::Widget* createWindow();

    RechargeBagItemsWidget* packItems_ = nullptr;
    engine::Widget* rootWidget_ = nullptr;
    std::shared_ptr<AsyncImageLoader> imageLoader_;
    std::vector<RechargeBagItemsWidget::ItemInfo> lines_;
};
