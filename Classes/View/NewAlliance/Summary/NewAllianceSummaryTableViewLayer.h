#pragma once
// The body of the alliance summary: the members by power (highest first, the
// full 64-bit power; equal powers by name), the alliance's statistics and its
// ranks, each section under its title. Rows take no taps.
//
// Made by create() (null when init fails); a child of the summary screen. GL thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "View/NewAlliance/Summary/NewAllianceSummaryWidget.h"
#include "View/TableViewLayer.h"

class NewAllianceSummaryTableViewLayer : public TableViewLayer {
public:
    static constexpr float kBottomBorder = 150;

    static NewAllianceSummaryTableViewLayer* create();
    NewAllianceSummaryTableViewLayer() = default;
    ~NewAllianceSummaryTableViewLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    // Nothing without a statistics record for the id.
    void updateSummary(const std::string& allianceId);
    void addTitle(const std::string& key);
    void addInfo(AllianceSummaryTableInfo::Type type, const std::string& label, const std::string& value, int32_t index,
                 bool rawLabel = false);

    // Separated with commas above 0, else the text of "135073".
    static std::string getRankString(int32_t rank);

    const std::string& getAllianceId() const { return allianceId; }
    const std::vector<AllianceSummaryTableInfo>& getRows() const { return rows; }

private:
    std::string allianceId;
    std::vector<AllianceSummaryTableInfo> rows;
};
