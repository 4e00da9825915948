/*
 * Tracks one pending request by its start time and a sprite on the control; the screen has to poll
 * endIfExpired, as no timer runs here.
 */
#include "View/NewAlliance/Manage/AllianceManageWait.h"

#include "2d/Sprite.h"
#include "Constants/CommonUtils.h"
#include "View/NewAlliance/NewAllianceWaitingSprite.h"

void AllianceManageWait::begin(engine::Node* control) {
    alliance_waiting::remove(sprite);
    pending = true;
    sentAt = client_timestamp();
    if (control != nullptr) sprite = alliance_waiting::add(control, control->getScaleX(), control->getScaleY());
}

void AllianceManageWait::end() {
    pending = false;
    alliance_waiting::remove(sprite);
}

bool AllianceManageWait::endIfExpired() {
    // Begun at 1000, the wait still holds at 30999 and ends at 31000.
    if (!pending || client_timestamp() - sentAt < kTimeoutMs) return false;
    end();
    return true;
}

void AllianceManageWait::turn() { alliance_waiting::turn(sprite); }
