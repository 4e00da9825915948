#pragma once
// One gem or material stack of the gem and material inventory: its icon
// (a material also with its colour frame), name, count, level and mark line.
// Made by create() (null when init fails). GL thread only.

#include "View/Building/NewIronSmith/IngredientWidget.h"
#include "View/Building/NewIronSmith/SmithyCellWidget.h"

// The stack record is the one the combine and forge grids show too.
class GemMaterailItemWidget : public SmithyCellWidget<IngredientInfo> {
public:
    static constexpr int kGem = IngredientWidget::kGem;
    static constexpr int kMaterial = IngredientWidget::kMaterial;

    static GemMaterailItemWidget* create();
    ~GemMaterailItemWidget() override;

    bool init() override;
    void updateItem(Info* info);

protected:
    GemMaterailItemWidget() = default;
};
