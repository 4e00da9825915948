// The host's side of its widget windows: their click rules and the two shown
// without the mask. The windows come with their classes; until then no hosted
// slot is ever filled.
#include "View/CommonPopupLayer.h"

bool CommonPopupLayer::onHostedClick(engine::Touch*) { return false; }

engine::Node* CommonPopupLayer::bountyNode() { return nullptr; }

engine::Node* CommonPopupLayer::rechargeRichBagNode() { return nullptr; }
