#pragma once
// What the troop building screens ask of the main scene and the shared
// windows, replaceable by a test. An empty member uses the real one: the
// common confirmation window ("B100033" / "B100034"), the main scene's
// speed-up chooser, the shared instant confirmation, the speed-up
// confirmation of the popup host, the building controller's research
// screen. GL thread.

#include <functional>
#include <memory>
#include <string>

class IQueue;
namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace troop_screen {

struct Hooks {
    // Title key, message key or text, the confirm action.
    std::function<void(const std::string&, const std::string&, std::function<void()>)> confirm;
    // The queue, its speed-up kind and the chooser's title key.
    std::function<void(std::shared_ptr<IQueue>, int, const std::string&)> showBoost;
    // The text and the gem price of an instant order, the confirm action.
    std::function<void(const std::string&, int, std::function<void()>)> confirmInstant;
    // Title and text keys of the all-queues-busy confirmation, its confirm action.
    std::function<void(const std::string&, const std::string&, std::function<void()>)> confirmSpeedup;
    // The resource-item screen on a resource type (1 wood .. 5 stone).
    std::function<void(int)> showResource;
    // The research screen on a research's tab.
    std::function<void(int)> showResearch;
};
void setHooks(Hooks hooks);

void confirm(const std::string& titleKey, const std::string& message, std::function<void()> action);
void showBoost(std::shared_ptr<IQueue> queue, int queueType, const std::string& titleKey);
void confirmInstant(const std::string& text, int gems, std::function<void()> action);
void confirmSpeedup(const std::string& titleKey, const std::string& textKey, std::function<void()> action);
void showResource(int resourceType);
void showResearch(int researchId);
// The main scene's bottom menu is shown or hidden; nothing without one.
void setBottomMenuVisible(bool visible);
// Runs the function on a later turn of the GL thread's task queue.
void later(std::function<void()> fn);


}  // namespace troop_screen
