/*
 * Fills a screen's frame slot at most once: a later call returns before any layout work, so it
 * neither adds a second frame nor resizes the first to a new visibleSize.
 */
#include "View/NewAlliance/NewAllianceFrame.h"

#include "Constants/ui/widget_util.h"
#include "ui/Widget.h"

namespace alliance_frame {

void add(engine::Node* screen, engine::Widget*& slot, const engine::Size& visibleSize) {
    if (slot != nullptr) return;
    addWidget(screen, slot, kLayout, engine::Vec2(0, 0));
    if (slot == nullptr) return;
    slot->setAnchorPoint(engine::Vec2(0, 0));
    slot->setPosition(engine::Vec2(0, 0));
    slot->setContentSize(visibleSize);
    slot->setLocalZOrder(1);
    slot->setVisible(true);
    slot->setEnabled(false);
    slot->setTouchEnabled(false);
}

}  // namespace alliance_frame
