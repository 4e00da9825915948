#pragma once
// One row of the grave: the executed hero's head, name and level, the
// other player's alliance rank, VIP level and name, and how long ago.
// Every fill starts from a fresh row layout. GL thread only.

#include <memory>

#include "View/Widget/UIWidget.h"

class GraveData;

class NewBuildingGraveTableWidget : public UIWidget {
public:
    static constexpr float kHeight = 85;

    static NewBuildingGraveTableWidget* create();
    NewBuildingGraveTableWidget() = default;
    ~NewBuildingGraveTableWidget() override;

    bool init() override;
    void onExit() override;

    void updateCell(const std::shared_ptr<GraveData>& record);
    void initItem();

    engine::Widget* getRowLayout() const { return rowLayout; }

private:
    engine::Widget* rowLayout = nullptr;
    std::shared_ptr<GraveData> record;
};
