#pragma once
// The ways to take a gem out of its socket: a header row that removes it
// directly, and one row per removal item of the gem's colour (used from the
// bag, or bought and used), the items too weak for the colour shown with
// their buttons off. A removal waits on its button for the equipment's
// update (the screen closes), its refusal or its time-out.
//
// Made by create() (null when init fails) and owned by the removal screen.
// GL thread only.

#include <cstdint>
#include <utility>
#include <vector>

#include "Constants/ui/widget_util.h"
#include "View/LifeToken.h"
#include "View/RequestWait.h"
#include "View/ScrollLayer.h"
#include "View/Widget/ItemWidget.h"
#include "core/Notice.h"

namespace engine {
class Sprite;
class Widget;
}  // namespace engine

class RemoveGemItemsLayer : public ScrollLayer {
public:
    static constexpr const char* kRowLayout = "new/lords_new_05_1";

    static RemoveGemItemsLayer* create();
    ~RemoveGemItemsLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    void updateItems(int equipmentId, int gemPosition, int gemId);
    // The removal items of the gem's colour, each with whether it may be used.
    static std::vector<std::pair<int, bool>> getShownItems(int gemId);
    void disableButtons();
    void onUseClicked(ItemWidget* row, int itemId);
    void onBuyAndUseClicked(ItemWidget* row, int itemId);
    void onEquipmentDataUpdated(const engine::Notice& object);

    engine::Widget* getHeader() const { return header; }
    const std::vector<ItemWidget*>& getRows() const { return rows; }
    bool isWaiting() const { return wait.isWaiting(); }
    engine::Sprite* getSpinner() const { return wait.getSpinner(); }

protected:
    RemoveGemItemsLayer() = default;

private:
    void send(engine::Widget* button, int payItem, bool purchase);
    // The row of the removal item, or null.
    ItemWidget* rowOf(int itemId) const;
    // The buttons back as the rows' own state says.
    void enableButtons();

    engine::Widget* header = nullptr;
    std::vector<ItemWidget*> rows;
    std::vector<bool> usable;
    int equipmentId = 2147483647;
    int gemPosition = 2147483647;
    int gemId = 2147483647;
    RequestWait wait{RequestWait::Spinner::Halved};
    WidgetPoolList pool;
    LifeToken life;
};
