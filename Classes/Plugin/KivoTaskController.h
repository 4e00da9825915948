#pragma once
// Spreads GL-thread notifications over time: addTask queues a named task with
// a value map, and a scheduler tick every 0.1 s posts the oldest one through
// engine::NotificationCenter, with the address of a copy of its values as the
// object. At most one task per tick. GL thread only (no lock).

#include <memory>
#include <queue>
#include <string>

#include "Plugin/KivoTask.h"
#include "base/RefCounted.h"
#include "base/Value.h"

class KivoTaskController : public engine::RefCounted {
public:
    static constexpr float kTickInterval = 0.1f;
    // Scheduler key of the tick.
    static constexpr const char* kTickKey = "KivoTaskController::updateTask";

    // The process-wide controller, made once on first use; null only when it
    // could not be allocated.
    static KivoTaskController* getInstance();

    ~KivoTaskController() override;

    bool init();
    // Queues copies of the name and values; schedules the tick when it is not
    // scheduled yet. The tick then runs for as long as the scheduler keeps it.
    void addTask(const std::string& name, const engine::ValueMap& values);
    // The tick (dt not read): posts the oldest task, if any.
    void updateTask(float dt);

private:
    KivoTaskController() = default;

    std::queue<KivoTask> tasks_;
};
