#pragma once
// One gem or material stack of the gem and material inventory: its icon
// (a material also with its colour frame), name, count, level and mark line.
// Made by create() (null when init fails). GL thread only.

#include "View/Building/NewIronSmith/IngredientWidget.h"
#include "View/Widget/UIWidget.h"

class GemMaterailItemWidget : public UIWidget {
public:
    // The stack record the combine and forge grids show too.
    using Info = IngredientWidget::Info;
    static constexpr int kGem = IngredientWidget::kGem;
    static constexpr int kMaterial = IngredientWidget::kMaterial;

    static GemMaterailItemWidget* create();
    ~GemMaterailItemWidget() override;

    bool init() override;
    void updateItem(Info* info);
    Info* getInfo() const { return info; }

    engine::Widget* getRootWidget() const { return rootWidget; }

protected:
    GemMaterailItemWidget() = default;

    engine::Widget* rootWidget = nullptr;
    Info* info = nullptr;
};
