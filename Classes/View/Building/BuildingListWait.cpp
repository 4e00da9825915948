/*
 * Runs one wait at a time: start raises the flag and adds the spinner, and the answer, a refusal,
 * the time-out or a request that never went out all finish through end, which resets both.
 */
#include "View/Building/BuildingListWait.h"

#include "2d/Sprite.h"
#include "Constants/CommonUtils.h"
#include "View/NewAlliance/NewAllianceWaitingSprite.h"

bool BuildingListWait::start(engine::Node* host, const std::function<void()>& send) {
    if (waiting || host == nullptr) return false;
    waiting = true;
    startedAt = client_timestamp();
    spinner = alliance_waiting::add(host, host->getScaleX(), host->getScaleY());
    // Emptied before sending, so that an empty command list afterwards means this request sent
    // nothing.
    awaited.clear();
    awaited.send(send);
    if (awaited.commands().empty()) end();
    return true;
}

void BuildingListWait::follow() {
    if (waiting && client_timestamp() - startedAt >= kTimeoutMs) end();
    alliance_waiting::follow(spinner, waiting);
}

void BuildingListWait::end() {
    waiting = false;
    awaited.clear();
    alliance_waiting::remove(spinner);
}

void BuildingListWait::onError(void* object) {
    if (waiting && awaited.endedBy(object)) end();
}
