#pragma once
// The smithy screens' fetch of the player's equipment data ("ob"): a request
// spinner on the screen that ends on "ui_equipment_data_updated", the
// request's own refusal or the 30 s time-out; while it turns no second fetch
// goes out. GL thread only.

class MainScene;
namespace engine {
class Node;
}

namespace smithy_requests {

// False (nothing sent) while the screen already waits. The wait node (a
// mask) is hidden when the wait ends; a refusal or the time-out re-posts
// endedName when one is given.
bool fetchEquipmentData(engine::Node* screen, engine::Node* waitNode = nullptr, const char* endedName = "");
bool isWaiting(engine::Node* screen);
}  // namespace smithy_requests
