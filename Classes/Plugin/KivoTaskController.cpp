/*
 * Runs a first-in, first-out queue that addTask fills and a repeating scheduler tick drains. Three
 * tasks added together go out on three separate ticks. Nothing here unschedules the tick, so on an
 * empty queue it just returns.
 */
#include "Plugin/KivoTaskController.h"

#include <memory>
#include <mutex>
#include <new>
#include <utility>

#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "core/ProcessInstance.h"

KivoTaskController* KivoTaskController::getInstance() {
    // The engine reset drops the tick; queued tasks go with it.
    return engine::process_instance::once<KivoTaskController>(
        [] { return new (std::nothrow) KivoTaskController(); },
        [](KivoTaskController& held) { held.tasks_ = std::queue<KivoTask>(); });
}

KivoTaskController::~KivoTaskController() = default;

bool KivoTaskController::init() { return true; }

void KivoTaskController::addTask(const std::string& name, const engine::ValueMap& values) {
    engine::Scheduler& scheduler = engine::Director::getInstance().getScheduler();
    // Checked on every call because an engine reset drops the tick, and the next task must start
    // it again.
    if (!scheduler.isScheduled(kTickKey, this)) {
        scheduler.schedule([this](float dt) { updateTask(dt); }, this, kTickInterval, false, kTickKey);
    }
    tasks_.push(KivoTask(name, values));
}

void KivoTaskController::updateTask(float) {
    if (tasks_.empty()) return;
    // Taken off the queue before posting, since an observer may call addTask and change the queue
    // meanwhile.
    KivoTask task = tasks_.front();
    tasks_.pop();
    engine::ValueMap values = task.values;
    engine::NotificationCenter::getInstance().postNotification(task.name, &values);
}
