#pragma once
// The alliance news list: the alliance's news entries that have a news
// description, newest first, each group opened by a time header; an entry
// more than 10 minutes older than the group's header opens the next group.
// updateNews asks for the news ("gan", page 0) with a spinner over a shade,
// which leave on the answer, on a refusal or after 30 s; every answer
// rebuilds the rows. Taps do nothing.
//
// Made by the news screen (create; null when init fails); GL thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "View/NewAlliance/News/AllianceNewsWidget.h"
#include "View/TableViewLayer.h"
#include "core/Notice.h"

class AllianceNewsData;
namespace engine {
class ColorLayer;
class Touch;
}  // namespace engine

class AllianceNewsTableViewLayer : public TableViewLayer {
public:
    static constexpr float kTopBandBelowMenu = 145;
    static constexpr float kBottomBand = 150;
    static constexpr float kDefaultCellHeight = 80;
    static constexpr int64_t kGroupSpanMs = 600000;
    static constexpr uint8_t kShadeAlpha = 175;
    static constexpr int kShadeZOrder = 9998;

    static AllianceNewsTableViewLayer* create();
    ~AllianceNewsTableViewLayer() override;

    bool init() override;
    void updateNews();
    void onNewsUpdated(const engine::Notice& object);
    bool onClick(engine::Touch* touch) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    // The rows of the entries: those with a description, newest first, each
    // group under a header with its newest entry's time.
    static std::vector<AllianceNewsInfo> buildRows(std::vector<std::shared_ptr<AllianceNewsData>> entries);

    const std::vector<AllianceNewsInfo>& getRows() const { return rows; }
    engine::ColorLayer* getShade() const { return shade; }

protected:
    AllianceNewsTableViewLayer() = default;

private:
    engine::ColorLayer* shade = nullptr;
    std::vector<AllianceNewsInfo> rows;
};
