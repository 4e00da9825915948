/*
 * Asks the listed controllers for their instance one after another, which creates those that do
 * not exist yet, and starts the two that also need an explicit start call. The returned pointers
 * are not kept, and the other controllers need nothing beyond being created.
 */
#include "Controller/ControllerLoader.h"

#include <new>

#include "core/ProcessInstance.h"
#include "Controller/AccountController.h"
#include "Controller/AllianceController.h"
#include "Controller/AudioController.h"
#include "Controller/BattleController.h"
#include "Controller/BuildingController.h"
#include "Controller/ErrorController.h"
#include "Controller/EventController.h"
#include "Controller/GameController.h"
#include "Controller/HeartbeatController.h"
#include "Controller/HeroController.h"
#include "Controller/LoadingController.h"
#include "Controller/LogController.h"
#include "Controller/MailController.h"
#include "Controller/MainController.h"
#include "Controller/NetworkController.h"
#include "Controller/PayController.h"
#include "Controller/PopupEffectController.h"
#include "Controller/RechargeController.h"
#include "Controller/ResearchController.h"
#include "Controller/ResourceController.h"
#include "Controller/SystemNoticeController.h"
#include "Controller/TaskController.h"
#include "Controller/WindowController.h"
#include "Controller/WorldController.h"
#include "Controller/WorldCrossServerController.h"

ControllerLoader* ControllerLoader::getInstance() {
    // With nothrow, a failed allocation gives the factory a null result instead of an exception.
    return engine::process_instance::once<ControllerLoader>([] { return new (std::nothrow) ControllerLoader(); });
}

// A controller added to the game needs its own line here if it must hear notifications from the
// loading phase on.
void ControllerLoader::start() {
    AccountController::getInstance();
    AllianceController::getInstance();
    AudioController::getInstance();
    BattleController::getInstance();
    BuildingController::getInstance();
    ErrorController::getInstance();
    EventController::getInstance();
    GameController::getInstance();
    HeartbeatController::getInstance();
    HeroController::getInstance();
    LoadingController::getInstance();
    // Logging is started at this point, before the controllers below are created. A null instance
    // is skipped so that the rest still come up.
    if (LogController* log = LogController::getInstance()) log->start();
    MailController::getInstance();
    MainController::getInstance();
    NetworkController::getInstance();
    PayController::getInstance();
    // As with the log controller, start is called again on every run, so it has to tolerate
    // repeats.
    if (PopupEffectController* effects = PopupEffectController::getInstance()) effects->start();
    RechargeController::getInstance();
    ResearchController::getInstance();
    ResourceController::getInstance();
    SystemNoticeController::getInstance();
    TaskController::getInstance();
    WindowController::getInstance();
    WorldController::getInstance();
    WorldCrossServerController::getInstance();
}
