/*
 * Loads a background layout into a caller's slot once, then sizes it and turns its input off. The
 * slot itself records that the work is done, so a repeated call changes nothing.
 */
#include "View/NewAlliance/NewAllianceScreenParts.h"

#include "Constants/ui/widget_util.h"
#include "View/TouchChainMiddleLayer.h"
#include "ui/Widget.h"

namespace alliance_screen {

void addBackground(TouchChainMiddleLayer* screen, engine::Widget*& slot, const std::string& layout,
                   const engine::Size& size) {
    if (slot != nullptr) return;
    addWidget(screen, slot, layout, engine::Vec2(0, 0));
    // The slot is still null when loading failed.
    if (slot == nullptr) return;
    slot->setAnchorPoint(engine::Vec2(0, 0));
    slot->setPosition(engine::Vec2(0, 0));
    slot->setContentSize(size);
    slot->setLocalZOrder(1);
    slot->setVisible(true);
    slot->setEnabled(false);
    slot->setTouchEnabled(false);
}

}  // namespace alliance_screen
