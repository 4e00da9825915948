#include "Plugin/KivoTaskController.h"

#include <memory>
#include <mutex>
#include <new>

#include "core/Director.h"
#include "core/Engine.h"
#include "core/NotificationCenter.h"

namespace {

std::unique_ptr<KivoTaskController>& holder() {
    static std::unique_ptr<KivoTaskController> instance;
    return instance;
}

std::once_flag& onceFlag() {
    static std::once_flag flag;
    return flag;
}

}  // namespace

KivoTaskController* KivoTaskController::getInstance() {
    std::call_once(onceFlag(), &KivoTaskController::initInstance);
    return holder().get();
}

void KivoTaskController::initInstance() {
    KivoTaskController* controller = new (std::nothrow) KivoTaskController();
    if (controller == nullptr) return;
    holder().reset(controller);
    controller->init();
    // The engine reset drops the tick; queued tasks go with it.
    engine::Engine::addResetHook([] {
        if (KivoTaskController* c = holder().get()) c->tasks_ = std::queue<KivoTask>();
    });
}

KivoTaskController::~KivoTaskController() = default;

bool KivoTaskController::init() { return true; }

void KivoTaskController::addTask(const std::string& name, const engine::ValueMap& values) {
    engine::Scheduler& scheduler = engine::Director::getInstance().getScheduler();
    if (!scheduler.isScheduled(kTickKey, this)) {
        scheduler.schedule([this](float dt) { updateTask(dt); }, this, kTickInterval, false, kTickKey);
    }
    tasks_.push(KivoTask(name, values));
}

void KivoTaskController::updateTask(float) {
    if (tasks_.empty()) return;
    KivoTask task = tasks_.front();
    tasks_.pop();
    engine::ValueMap values = task.values;
    engine::NotificationCenter::getInstance().postNotification(task.name, &values);
}
