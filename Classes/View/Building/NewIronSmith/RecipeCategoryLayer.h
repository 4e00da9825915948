#pragma once
// The forge's categories, one row per tab type of the equipment table (the
// first record of a tab type represents it); a tap opens the recipe list of
// the category, or the special recipes for a category whose representative
// has a type name. The list is built once, when the equipment data that the
// screen fetched first arrives.
// - RecipeCategoryListLayer: the scrolling rows.
// - RecipeCategoryLayer: the screen with its info button.
//
// Each is made by create() (null when init fails); the main scene owns the
// screen once it is added. GL thread only.

#include <map>
#include <string>
#include <vector>

#include "Constants/ui/widget_util.h"
#include "View/ScrollLayer.h"
#include "View/TouchChainMiddleLayer.h"
#include "core/Notice.h"

namespace engine {
class ColorLayer;
}

class RecipeCategoryListLayer : public ScrollLayer {
public:
    static constexpr float kRowStep = 130;
    static constexpr float kBottomBorder = 240;

    static RecipeCategoryListLayer* create();
    ~RecipeCategoryListLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;
    // The tab name of the tab type's first record; "" when none.
    static std::string getRecipeTitle(int tabType);
    // The released equipment of the tab type, in the released order.
    static std::vector<int> getEquipments(int tabType);

    const std::map<int, engine::Widget*>& getRows() const { return rows; }

protected:
    RecipeCategoryListLayer() = default;

    std::map<int, engine::Widget*> rows;
    WidgetPoolList widgetPool;
};

class RecipeCategoryLayer : public TouchChainMiddleLayer {
public:
    static RecipeCategoryLayer* create();
    ~RecipeCategoryLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // Fetches the equipment data anew unless a fetch is on its way.
    void updateReceipes();
    void onEquipmentDataUpdated(const engine::Notice& object);

    RecipeCategoryListLayer* getCategoryList() const { return categoryList; }
    engine::Widget* getInfoButton() const { return infoButton; }
    engine::ColorLayer* getDimMask() const { return dimMask; }

protected:
    RecipeCategoryLayer() = default;

    RecipeCategoryListLayer* categoryList = nullptr;
    engine::Widget* rootWidget = nullptr;
    engine::Widget* header = nullptr;
    engine::Widget* infoButton = nullptr;
    engine::ColorLayer* dimMask = nullptr;
    WidgetPoolList widgetPool;
};
