#pragma once
// The special recipes of a category: one row per type name among the
// category's released equipment (at its first piece, with that piece's type
// icon); a tap opens the recipe list of the type, titled with its name.
// - SpecialRecipeTableViewLayer: the table of types.
// - SpecialRecipeLayer: the screen with its info button.
//
// Each is made by create() (null when init fails); the main scene owns the
// screen once it is added. GL thread only.

#include <string>
#include <vector>

#include "Constants/ui/widget_util.h"
#include "View/TableViewLayer.h"
#include "View/TouchChainMiddleLayer.h"

class SpecialRecipeTableViewLayer : public TableViewLayer {
public:
    struct RecipeItemConfig {
        std::string typeName;
        std::string typeIcon;
    };
    static constexpr float kRowHeight = 120;

    static SpecialRecipeTableViewLayer* create();
    ~SpecialRecipeTableViewLayer() override;

    bool init() override;
    void updateRecipe(int tabType);
    static std::vector<RecipeItemConfig> getRecipeItemConfigs(int tabType);
    // The released equipment of the type name, whatever its tab type.
    static std::vector<int> getEquipments(const std::string& typeName);

    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    engine::Widget* createItem(int32_t index) override;
    void updateItem(engine::Widget* row, int index);
    bool onClick(engine::Touch* touch) override;

    const std::vector<RecipeItemConfig>& getTypes() const { return types; }

protected:
    SpecialRecipeTableViewLayer() = default;

    std::vector<RecipeItemConfig> types;
};

class SpecialRecipeLayer : public TouchChainMiddleLayer {
public:
    static SpecialRecipeLayer* create();
    ~SpecialRecipeLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;
    void updateRecipe(int tabType);

    SpecialRecipeTableViewLayer* getTable() const { return table; }
    engine::Widget* getInfoButton() const { return infoButton; }
    int getTabType() const { return tabType; }

protected:
    SpecialRecipeLayer() = default;

    SpecialRecipeTableViewLayer* table = nullptr;
    engine::Widget* rootWidget = nullptr;
    engine::Widget* header = nullptr;
    engine::Widget* infoButton = nullptr;
    int tabType = 0;
    WidgetPoolList widgetPool;
};
