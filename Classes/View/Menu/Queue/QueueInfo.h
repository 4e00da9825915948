#pragma once
// One row of the queue panel: a running queue (or timed task) with its name,
// action, icon and times, or an idle or locked queue slot. A plain value,
// rebuilt from the data stores on every pass of the panel; the panel pools
// one row widget per key.
// GL thread only; no lock.

#include <cstdint>
#include <string>
#include <vector>

struct QueueInfo {
    // The kind of row; the row widget's tag.
    enum QueueType : int {
        BuildingRow = 1,
        ResearchRow = 2,
        ForgeRow = 3,
        TrainingRow = 4,
        HospitalRow = 5,
        TrapRow = 6,
        MarchRow = 7,
        DailyTaskRow = 8,
        AllianceTaskRow = 9,
        VipTaskRow = 10,
        // The second builder, not yet unlocked.
        BuildingLockedRow = 101,
        // The second research queue, not yet unlocked.
        ResearchLockedRow = 102,
    };

    // The action the row offers, which picks its button and bar.
    enum QueueColorType : int {
        // No action: the row's plain look.
        ColorNone = 0,
        // Finish for free now.
        ColorFree = 1,
        // Speed up (a rally's "B100090" too).
        ColorSpeedup = 2,
        // Ask the alliance for help.
        ColorHelp = 3,
    };

    int type = BuildingRow;
    int colorType = ColorNone;
    int queueId = 0;
    // What the queue works on; the name animation restarts when it changes.
    std::string contentKey;
    std::string nameKey;
    // Empty, or a text key and a composed text that take turns.
    std::vector<std::string> nameTexts;
    // Empty: no button.
    std::string buttonKey;
    std::string icon;
    int64_t startTime = 0;
    int64_t endTime = 0;
    int64_t reducedTime = 0;

    // "type_queueId": the key of the row's pooled widget.
    std::string key() const { return rowKey(type, queueId); }
    static std::string rowKey(int type, int queueId) { return std::to_string(type) + "_" + std::to_string(queueId); }
};
