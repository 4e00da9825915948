#pragma once
// The technology tree of one research category: every technology of the
// category that has its configuration, on rows 270 and columns 220 apart
// under the tip, with the lines to the technologies it leads to (straight,
// a detour around a row, one bend, or the pre-drawn three-way picture), in
// the look of each target's status. A tapped technology opens its window:
// name, description, levels, the current and the next value (or a table
// text), the per-level detail, and the way to its research on the build
// screen. The window dims the tree and stops its scrolling while it shows.
//
// Made by create() (null when init fails); the research page holds it.
// GL thread only.

#include "Constants/ui/widget_util.h"
#include "View/Building/Research/BaseTreeLayer.h"
#include "core/Notice.h"

namespace engine {
class ColorLayer;
}

class BuildingResearchLayer;
class ScienceDesc;

class BuildingResearchTreeLayer : public BaseTreeLayer {
public:
    static constexpr const char* kWindowLayout = "new/science_new_03_1";
    static constexpr const char* kSpecialLineLayout = "new/lord_9_1";
    static constexpr float kColumnWidth = 220;
    static constexpr float kRowHeight = 270;
    static constexpr float kSpecialRowShift = 60;
    static constexpr float kFirstRowDrop = 210;
    static constexpr int kValueTable = 3;
    static constexpr int kPercentValue = 2;

    static BuildingResearchTreeLayer* create();
    ~BuildingResearchTreeLayer() override;

    bool init() override;
    void update(float elapsed) override;
    // Fills the tables with the category's technologies and lines and builds the tree.
    void updateResearchTree(int category, const ScienceDesc* focus);
    bool onClick(engine::Touch* touch) override;
    bool isWindowShowing() override;
    TreeItemStatus getTreeItemStatus(int id) override;
    engine::Vec2 getTreeItemPosition(int row, int col) override;
    using BaseTreeLayer::updateTreeItem;
    void updateTreeItem(engine::Widget* widget, TreeItemInfo& info) override;
    void initSingleLineNode(TreeLineInfo line) override;
    void initComplexLineNodeFromOneToMany(TreeLineInfo line, TreeLineNode* node, TreeItemStatus status) override;
    void initComplexLineNodeFromManyToOne(TreeLineInfo line, TreeLineNode* node, TreeItemStatus status) override;
    void initComplexLineNodeFromManyToMany(TreeLineInfo line, TreeLineNode* node, TreeItemStatus status) override;
    void updateLines() override;
    void onTechDataUpdated(const engine::Notice& object);
    void onResourceUpdated(const engine::Notice& object);
    void initTechWindow();
    void showTechWindow(int id);
    void hideTechWindow();
    void initSpecialLineWidget(const engine::Vec2& gridPoint);
    void updateSpecialLineWidget();
    BuildingResearchLayer* getResearchLayer() const;

    engine::Widget* getTechWindow() const { return techWindow; }
    engine::Widget* getSpecialLineWidget() const { return specialLineWidget; }
    engine::Widget* getTipWidget() const { return tipWidget; }
    engine::ColorLayer* getMaskLayer() const { return maskLayer; }
    const ScienceDesc* getFocusScience() const { return focusScience; }
    float getTreeTop() const { return treeTop; }

protected:
    BuildingResearchTreeLayer() = default;

    // The segments and joints from the source centre to a target centre by its direction code.
    void bentSegments(int code, const engine::Vec2& s, const engine::Vec2& t, float h,
                      std::vector<TreeLineSegment>* segments, std::vector<engine::Vec2>* points) const;

    engine::ColorLayer* maskLayer = nullptr;
    const ScienceDesc* focusScience = nullptr;
    engine::Widget* techWindow = nullptr;
    engine::Widget* specialLineWidget = nullptr;
    engine::Widget* tipWidget = nullptr;
    WidgetPoolList widgetPool;
};
