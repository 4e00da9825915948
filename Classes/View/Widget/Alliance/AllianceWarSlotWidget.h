#pragma once
// One place of an alliance war's member list: a member march with its troops
// (expandable to list its troop types), an open place any member may join, a
// locked place that can be unlocked, a place held by a member whose march is
// not loaded, or a free place of a team defence. The war detail table feeds
// it with updateSlot, binds its callbacks and forwards taps; the widget is
// reused across table cells, and every look sets all of its own state.
// GL thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Data/Alliance/AllianceWarDetail.h"
#include "View/Widget/UIWidget.h"
#include "base/Geometry.h"

namespace engine {
class Touch;
}

class AllianceWarSlotWidget : public UIWidget {
public:
    // Slot codes; any other value is the id of a member march.
    static constexpr int32_t HELD_SLOT = 2147483644;      // held by a member whose march is not loaded
    static constexpr int32_t EMPTY_SLOT = 2147483645;     // a free team-defence place
    static constexpr int32_t LOCKED_SLOT = 2147483646;    // a locked place
    static constexpr int32_t UNLOCKED_SLOT = 2147483647;  // an open place

    enum DisplayState : int32_t {
        STATE_NONE = 0,
        STATE_LOCKED = 1,
        STATE_UNLOCKED = 2,
        STATE_RALLING = 3,    // member march on the way
        STATE_RALLIED = 4,    // member march arrived
        STATE_SET_OFF = 5,    // the rally has marched
        STATE_HELD = 6,
        STATE_EMPTY = 7,      // a free team-defence place: no button, no tap
        STATE_WAITING = 8,    // a member march neither on the way nor arrived
    };

    static constexpr const char* kLayout = "new/league_main_07_league_war06_1";
    static constexpr const char* kTroopLayout = "new/league_main_07_league_war09_1";
    static constexpr float kTroopRowHeight = 35;

    static AllianceWarSlotWidget* create();
    // For create() only.
    AllianceWarSlotWidget() = default;
    ~AllianceWarSlotWidget() override;
    void onExit() override;
    bool init() override;

    // The height of a collapsed row.
    static float getNormalHeight() { return 90.0f; }

    int32_t getSlotIndex() const { return slotIndex; }
    int32_t getSlotCode() const { return slotCode; }
    int32_t getWarId() const { return warId; }
    int32_t getDisplayState() const { return displayState; }
    bool isOpen() const { return open; }
    engine::Widget* getRoot() const { return root; }
    const std::vector<engine::Widget*>& getTroopRows() const { return troopRows; }

    void updateSlot(int32_t index, int32_t warId, int32_t slotCode, bool open, bool rallySetOff);
    bool onClick(engine::Touch* touch);
    // Progress bar and time left of a march on the way.
    void updateMarchProgress();

    static int64_t getNumTroops(const AllianceWarDetail* march);

    std::function<void()> onJoinSlotClicked = [] {};
    std::function<void(AllianceWarSlotWidget*)> onUnlockSlotClicked = [](AllianceWarSlotWidget*) {};
    std::function<void(int32_t)> onBoostClicked = [](int32_t) {};
    std::function<void(bool, AllianceWarSlotWidget*)> onSlotClicked = [](bool, AllianceWarSlotWidget*) {};

protected:
    void initSlotWidget();
    void updateOwndSlot();
    void updateEmptySlot();
    void updateLockedSlot();
    void updateUnlockedSlot();
    void updateTroopsSlot(bool expand);
    void openSlot();
    void closeSlot();
    void recycleTroopRows();

    bool isJoinSlotClicked(engine::Touch* touch) const;
    bool isUnlockSlotClicked(engine::Touch* touch) const;
    bool isBoostClicked(engine::Touch* touch) const;
    bool isSlotClicked(engine::Touch* touch) const;

    int32_t displayState = STATE_NONE;
    engine::Widget* root = nullptr;
    engine::Size normalSize;
    engine::Size imageNormalSize;
    engine::Size listPanelNormalSize;
    engine::Size listImageNormalSize;
    std::vector<engine::Widget*> troopRows;
    int32_t warId = -1;
    int32_t slotCode = -1;
    int32_t slotIndex = -1;
    bool open = false;
    bool rallySetOff = false;
};

// Searches of the member marches of the war whose detail is loaded: pages in
// ascending page number, each page's marches in stored order.
AllianceWarDetail* get_war_detail_data_by_queue_id(int32_t queueId);
std::vector<std::shared_ptr<AllianceWarDetail>> get_all_war_detail_datas();
std::shared_ptr<AllianceWarDetail> get_war_detail_data_by_uid(const std::string& uid);
