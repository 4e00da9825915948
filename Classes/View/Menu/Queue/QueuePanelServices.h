#pragma once
// What the queue panel asks of other parts of the game: the completion,
// help and recall requests, the world map moves, the timed tasks and
// recommended quests, the building, item and screen steps of its taps, and
// the HUD's map-mode tests. Each is a replaceable function with a default
// that does the work with what the game has today (the requests go straight
// to the game server with the parameters the server expects, and change the
// queue locally as the request managers do); the managers and controllers
// that will own them take their place here. Tests replace single entries and
// call reset() afterwards. GL thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class Building;
class MarchQueue;

// A running or ended timed task (daily, alliance or VIP) as the quest data gives it.
struct QueueTimedTask {
    int id = 0;
    // 1: running.
    int status = 0;
    int64_t startTime = 0;
    int64_t endTime = 0;
    int64_t reducedTime = 0;
};

struct QueuePanelServices {
    // The kinds of timed task, by the row type that shows them.
    enum TaskKind : int { DailyTask = 8, AllianceTask = 9, VipTask = 10 };

    // The one set the panel uses.
    static QueuePanelServices& get();
    // Every entry back to its default.
    static void reset();

    // Completion requests, sent for a queue whose time is up.
    std::function<void(int techId, int queueId)> completeResearch;
    std::function<void()> completeForge;
    std::function<void(int queueId)> completeTraining;
    // Checked first by the battle manager (busy and due); a refusal posts "ui_error_message".
    std::function<void(int queueId)> completeHospital;
    std::function<void(int queueId)> completeTrap;
    std::function<void(int queueId)> completeMarch;
    std::function<void(int questId)> completeTask;
    // The checks of the completions that have one, without any message.
    std::function<bool(int queueId)> canCompleteBuilding;
    std::function<bool(int queueId)> canCompleteHospital;

    // Alliance help (queue types 1 building, 2 research, 4 healing, 6 forge) and recall.
    std::function<void(int queueType, int queueId)> callAllianceHelp;
    std::function<void(int queueId)> recallMarch;

    // The world map shows the march; the alliance war of a rally march opens.
    std::function<void(const std::shared_ptr<MarchQueue>& march)> goToMap;
    std::function<void(const std::shared_ptr<MarchQueue>& march)> goToAllianceWar;
    // Whether the world map's background has been built (a move before only keeps the tile).
    std::function<bool()> worldMapReady;

    // The timed tasks of a kind, in the order the quest data keeps them.
    std::function<std::vector<QueueTimedTask>(int kind)> timedTasks;
    // The ids of the recommended quests, in order.
    std::function<std::vector<int>()> recommendQuests;

    std::function<bool(int buildingType)> hasBuilding;
    // The player's building of the type at exactly that level; null when none.
    std::function<std::shared_ptr<Building>(int buildingType, int level)> getBuilding;
    std::function<void(const std::shared_ptr<Building>& building)> showBuildingLayer;
    std::function<bool(int itemId)> hasItem;
    // Prepares the item purchase screen for a purchase kind before it opens.
    std::function<void(int purchaseKind)> updatePurchaseItems;
    // Prepares the construction screen for a type on a lot before it opens.
    std::function<void(int lotId, int buildingType)> updateConstruction;

    // Whether the HUD shows its full world map menu, and whether it is on the
    // kingdom or server map.
    std::function<bool()> showWorldMapAllMenu;
    std::function<bool()> kingdomOrServerMapMode;
};
