#pragma once
// The per-level details of a building type or a technology: the long
// description and the tables written in the descriptions, one row per level,
// the current level's row highlighted. refreshView shows a spinner; the list
// is built in one frame a few frames later. GL thread only.

#include <memory>
#include <string>
#include <vector>

#include "View/ScrollLayer.h"

class BarrackData;
struct InfoTable;
namespace engine {
class Sprite;
class Widget;
}  // namespace engine

class NewBuildingDetailScrollLayer : public ScrollLayer {
public:
    static constexpr int kBarrackType = 100400;
    static constexpr int kPrisonType = 101500;
    static constexpr int kTowerType = 100300;
    static constexpr float kTitleHeight = 40;
    static constexpr float kDescHeight = 52;
    static constexpr float kRowHeight = 32;

    static NewBuildingDetailScrollLayer* create();

    ~NewBuildingDetailScrollLayer() override;

    void update(float delta) override;
    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // Nothing when both the id and the type are below 1.
    void refreshView(int id, int buildingType, bool technology);

    void updateScienceInfo();
    void updatePrisonInfo();
    // The barrack's troop section (before the description) and its training
    // section (after the main table); nothing for any other type.
    void updateBarrackInfo1();
    void updateBarrackInfo2();
    // The listed troop kinds: idle soldiers only, unlocked kinds by level and
    // id, then locked kinds by level x 10000 + id.
    void initSoldierData();
    const std::vector<std::shared_ptr<BarrackData>>& getSoldierData() const { return soldierData; }
    // The training time saved by a speed bonus, in whole percent.
    static int trainingReduction(double speedPercent);
    void updateTopDesc();
    void updateInfoMore();
    void updateInfoExtra();
    // Appends the table's header and rows; by value compares a row's first
    // value with current, else its index.
    void initInfoTableView(const InfoTable* table, int current, bool byValue);
    // A row of 2 to 5 columns added at the cursor; null for any other count.
    engine::Widget* getRowItem(int columns);
    void setMultilineText(engine::Widget* row, const std::string& name, const std::string& text, bool raw);
    // The watchtower's one row: the highest threshold its level reached.
    bool highlightTowerRow(int value);

    bool isRefreshPending() const { return refreshPending; }
    engine::Sprite* getSpinner() const { return spinner; }
    float getCursorY() const { return cursorY; }

protected:
    NewBuildingDetailScrollLayer() = default;

    // A block anchored top-left at the cursor, which moves down by its height.
    engine::Widget* addBlock(const std::string& layout, float height);
    void addTitle(const std::string& text);
    // The cells of display row r by their columns' kinds.
    void fillCells(engine::Widget* row, const InfoTable& table, int r);
    void build();
    void removeSpinner();

    int detailId = 0;
    int buildingType = 0;
    bool technology = false;
    float cursorY = 0;
    bool refreshPending = false;
    int buildDelay = 5;
    engine::Sprite* spinner = nullptr;
    std::vector<std::shared_ptr<BarrackData>> soldierData;
};
