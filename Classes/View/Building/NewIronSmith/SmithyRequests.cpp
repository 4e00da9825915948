/*
 * Requests the equipment data under a spinner attached to the calling screen; the spinner's
 * presence is itself the sign of a running wait, so no separate flag is kept.
 */
#include "View/Building/NewIronSmith/SmithyRequests.h"

#include "Constants/ResponseConstants.h"
#include "Logic/Equipment/EquipmentManager.h"
#include "Logic/Notices.h"
#include "View/UIManager.h"
#include "View/Widget/RequestingSprite.h"

namespace smithy_requests {

bool fetchEquipmentData(engine::Node* screen, engine::Node* waitNode, const char* endedName) {
    if (screen == nullptr || RequestingSprite::hasRequestingSprite(screen)) return false;
    // Comes after the guard, so a call that is turned away leaves the wait node as it was.
    if (waitNode != nullptr) waitNode->setVisible(true);
    RequestingSprite::addRequestingSprite(screen, notice::kUiEquipmentDataUpdated, "", LOGIC_ERROR_MESSAGE, endedName,
                                          endedName, waitNode,
                                          [] { EquipmentManager::getInstance()->doGetEquipmentData(); });
    return true;
}

bool isWaiting(engine::Node* screen) { return screen != nullptr && RequestingSprite::hasRequestingSprite(screen); }

}  // namespace smithy_requests
