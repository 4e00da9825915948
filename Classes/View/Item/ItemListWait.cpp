/*
 * Subscribes one callback to both item-list notices, and sets up a RequestWait so that its end
 * hides a dimming layer.
 */
#include "View/Item/ItemListWait.h"

#include "2d/ColorLayer.h"
#include "Constants/ResponseConstants.h"
#include "Logic/Notices.h"
#include "Logic/User/Handler/PushItemListHandler.h"
#include "View/Notices.h"
#include "core/NotificationCenter.h"

namespace item_list_wait {

void observeItemList(const void* target, const std::function<void(const engine::Notice&)>& onList) {
    auto& center = engine::NotificationCenter::getInstance();
    center.addObserver(target, onList, notice::kUiItemListUpdated);
    center.addObserver(target, onList, PushItemListHandler::kPushed);
}

void endWithDimming(RequestWait& wait, engine::ColorLayer* const& dimming) {
    wait.endOn({}, {USER_DATA_ERROR, LOGIC_ERROR_MESSAGE});
    // The slot is captured by reference, so a dimming created after this call is still found; the
    // slot must live as long as the wait can end.
    wait.setOnEnd([&dimming](RequestWait::End) {
        if (dimming != nullptr) dimming->setVisible(false);
    });
}

}  // namespace item_list_wait
