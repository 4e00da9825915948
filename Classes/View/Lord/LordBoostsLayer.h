#pragma once
// The own lord's boosts: every effect with a hero order, grouped by display
// group ("view") under a title, each with the player's total, formatted by
// its show type (number, percent or time). It only shows what the client
// holds when it is opened: no request, no refresh while open.
//
// Made by create() (null when init fails); the main scene owns the screen,
// the screen its list. Every member starts from its default, or 0, false or
// null. GL thread only.

#include <memory>
#include <string>
#include <vector>

#include "View/Lord/BoostItemWidget.h"
#include "View/TableViewLayer.h"
#include "View/TouchChainMiddleLayer.h"

class EffectData;
class EffectDesc;

namespace lord_boosts {
// Every effect description with a hero order above 0, ascending effect id.
std::vector<std::shared_ptr<EffectDesc>> heroEffects();
}  // namespace lord_boosts

class LordBoostsTableViewLayer : public TableViewLayer {
public:
    static constexpr float kBottomBorder = 150;
    static constexpr float kDefaultCellHeight = 35;

    static LordBoostsTableViewLayer* create();
    LordBoostsTableViewLayer() = default;
    ~LordBoostsTableViewLayer() override;
    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // Appends the rows of the held effects and reloads.
    void updateBoosts();
    std::vector<std::shared_ptr<EffectDesc>> getEffects() const;
    // The player's records that make up a description's total: every record
    // of its effect group, or its own effect's record for group 0.
    std::vector<std::shared_ptr<EffectData>> getGroupDatas(const std::shared_ptr<EffectDesc>& desc) const;
    std::string getEffectValue(const std::shared_ptr<EffectDesc>& desc) const;
    std::string getEffectPercent(const std::shared_ptr<EffectDesc>& desc) const;
    std::string getEffectTimeDeviation(const std::shared_ptr<EffectDesc>& desc) const;

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::Widget* createItem(int32_t index) override;
    void updateItem(engine::Widget* item, const BoostItemWidget::Info& info);

    const std::vector<BoostItemWidget::Info>& getInfos() const { return infos; }
    const std::vector<float>& getHeights() const { return heights; }

private:
    std::vector<BoostItemWidget::Info> infos;
    std::vector<float> heights;
};

class LordBoostsLayer : public TouchChainMiddleLayer {
public:
    static LordBoostsLayer* create();

    ~LordBoostsLayer() override;
    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // Makes the list on the first call and lets it build its rows.
    void updateBoosts();
    LordBoostsTableViewLayer* getTableLayer() const { return tableLayer; }

protected:
    LordBoostsLayer() = default;

private:
    LordBoostsTableViewLayer* tableLayer = nullptr;
};
