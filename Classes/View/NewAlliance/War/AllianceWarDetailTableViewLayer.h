#pragma once
// The places of one alliance war, one AllianceWarSlotWidget per row. An
// attack lists the rally's places in order (locked, open, held or a member's
// march); a defence lists the member marches that defend, then free places up
// to the configured limit ("max_num_1"). The member marches are asked for
// once ("gawd") with a still spinner and a mask over the table; the wait ends
// on the answer, its error answer or its time-out. Rows are
// rebuilt (all collapsed) on every answer and every war change; the row
// buttons join the rally, unlock the first locked place or speed a march up.
// Made by create() (null when init fails); the war detail screen owns it.
// GL thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "View/RequestWait.h"
#include "View/TableViewLayer.h"
#include "core/Notice.h"

class AllianceWarSlotWidget;
class IQueue;

namespace engine {
class ColorLayer;
class Sprite;
}  // namespace engine

class AllianceWarDetailTableViewLayer : public TableViewLayer {
public:
    static constexpr int kNoWar = 2147483647;

    static AllianceWarDetailTableViewLayer* create();
    // For create() only.
    AllianceWarDetailTableViewLayer() = default;
    ~AllianceWarDetailTableViewLayer() override;

    void update(float delta) override;
    bool init() override;
    bool onClick(engine::Touch* touch) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::Widget* createItem(int32_t index) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    // Shows the war and asks for its member marches; nothing while asking.
    void updateWarDetail(int warId, int topBorder);
    // Rebuilds the rows from what is held.
    void updateWarDetail();
    void onWarDetailUpdated(const engine::Notice& payload);
    void doUpdateWarDetail();
    void updateSlot(AllianceWarSlotWidget* widget, int row);

    void onJoinSlotClicked();
    void onUnlockSlotClicked(AllianceWarSlotWidget* widget);
    void onBoostClicked(int marchId);
    void onSlotClicked(bool open, AllianceWarSlotWidget* widget);

    static int getSlotCount();
    int getEmptySlotCount() const;
    int getFirstLockedSlotIndex() const;

    int getWarId() const { return warId; }
    bool isWaiting() const { return detailWait.isWaiting(); }
    const std::vector<int32_t>& getSlotCodes() const { return slotCodes; }
    const std::vector<float>& getRowHeights() const { return rowHeights; }
    const std::vector<bool>& getOpenFlags() const { return openFlags; }
    engine::Sprite* getSpinner() const { return detailWait.getSpinner(); }
    engine::ColorLayer* getMask() const { return mask; }
    const std::shared_ptr<IQueue>& getBoostQueue() const { return boostQueue; }

private:

    std::vector<int32_t> slotCodes;
    std::vector<float> rowHeights;
    std::vector<bool> openFlags;
    engine::ColorLayer* mask = nullptr;
    int32_t warId = kNoWar;
    int64_t frameCount = 0;
    std::shared_ptr<IQueue> boostQueue;
    // The member marches, under a still frame in the table's middle.
    RequestWait detailWait{RequestWait::Spinner::Centred};
};
