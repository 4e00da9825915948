#pragma once
// The windows and screens the troop building screens open over the main
// scene: the common confirmation window ("B100033" / "B100034"), the main
// scene's speed-up chooser, the shared instant confirmation, the speed-up
// confirmation of the popup host, the resource-item screen and the building
// controller's research screen. Each does nothing without its host. GL thread.

#include <functional>
#include <memory>
#include <string>

class IQueue;

namespace troop_screen {

// Title key, message key or text, the confirm action.
void confirm(const std::string& titleKey, const std::string& message, std::function<void()> action);
// The queue, its speed-up kind and the chooser's title key; nothing for no queue.
void showBoost(std::shared_ptr<IQueue> queue, int queueType, const std::string& titleKey);
// The text and the gem price of an instant order, the confirm action.
void confirmInstant(const std::string& text, int gems, std::function<void()> action);
// Title and text keys of the all-queues-busy confirmation, its confirm action.
void confirmSpeedup(const std::string& titleKey, const std::string& textKey, std::function<void()> action);
// The resource-item screen on a resource type (1 wood .. 5 stone); another
// code opens it where it stands.
void showResource(int resourceType);
// The research screen on a research's tab.
void showResearch(int researchId);
// The main scene's bottom menu is shown or hidden; nothing without one.
void setBottomMenuVisible(bool visible);
// Runs the function on a later turn of the GL thread's task queue.
void later(std::function<void()> fn);

}  // namespace troop_screen
