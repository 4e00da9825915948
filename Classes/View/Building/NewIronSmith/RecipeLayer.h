#pragma once
// The forge recipes of one category as cards: met recipes first from the
// highest level down, then the others from the lowest level up; every
// equipment data update judges and sorts them again. The header's buttons
// open the quality help and the material shop.
// - RecipeTableViewLayer: the table of cards (RecipeItemWidget).
// - RecipeLayer: the screen; each fill replaces the list and the title.
//
// Each is made by create() (null when init fails); the main scene owns the
// screen once it is added. GL thread only.

#include <string>
#include <vector>

#include "Constants/ui/widget_util.h"
#include "View/TableViewLayer.h"
#include "View/TouchChainMiddleLayer.h"
#include "core/Notice.h"

class RecipeItemWidget;

class RecipeTableViewLayer : public TableViewLayer {
public:
    static constexpr float kRowGap = 10;

    static RecipeTableViewLayer* create();
    ~RecipeTableViewLayer() override;

    bool init() override;
    void updateRecipes(const std::vector<int>& equipmentIds);
    void onEquipmentDataUpdated(const engine::Notice& object);
    // a before b: both met, the higher level; one met, the met one; neither,
    // the lower level; a recipe without its record last; then the lower id.
    static bool recipeBefore(int a, int b);

    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    engine::Widget* createItem(int32_t index) override;
    void updateItem(RecipeItemWidget* card, int equipmentId);
    void onForgeClicked(int equipmentId);
    bool onClick(engine::Touch* touch) override;

    const std::vector<int>& getRecipes() const { return recipes; }
    const std::vector<float>& getHeights() const { return heights; }

protected:
    RecipeTableViewLayer() = default;

    std::vector<int> recipes;
    std::vector<float> heights;
};

class RecipeLayer : public TouchChainMiddleLayer {
public:
    static RecipeLayer* create();
    ~RecipeLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;
    void updateRecipe(const std::string& title, const std::vector<int>& equipmentIds);

    RecipeTableViewLayer* getTable() const { return table; }
    engine::Widget* getHeader() const { return header; }
    engine::Widget* getInfoButton() const { return infoButton; }
    engine::Widget* getShopButton() const { return shopButton; }

protected:
    RecipeLayer() = default;

    RecipeTableViewLayer* table = nullptr;
    engine::Widget* rootWidget = nullptr;
    engine::Widget* header = nullptr;
    engine::Widget* infoButton = nullptr;
    engine::Widget* shopButton = nullptr;
    // Later fills replace the title the first one pushed.
    bool titlePushed = false;
    WidgetPoolList widgetPool;
};
