/*
 * Sends notifications straight to the engine's centre, or leaves them as event pairs on the UI
 * queue for a later drain.
 */
#include "Logic/Building/Handler/BuildingDataPosts.h"

#include "Plugin/MTNotificationQueue.h"
#include "core/NotificationCenter.h"

namespace building_posts {

void post(const std::string& name) { engine::NotificationCenter::getInstance().postNotification(name); }

void postWithAnswer(const std::string& name, const engine::ValueMap& answer) {
    // Observers get a map that lives for the post only.
    engine::ValueMap object = answer;
    // The observers' pointer leads to the local copy, so a change made through it does not reach
    // the caller's answer.
    engine::NotificationCenter::getInstance().postNotification(name, &object);
}

void queueInfoAndSound(const std::string& name, const engine::Value& infoData, const engine::Value& soundData) {
    MTNotificationQueue* queue = MTNotificationQueue::getInstance();
    if (!queue) return;
    // Each event gets its own heap map, because it has to outlive this call until the drain.
    queue->postUINotification("ui_info_event", new engine::ValueMap{{"name", name}, {"data", infoData}});
    queue->postUINotification("ui_sound_event", new engine::ValueMap{{"name", name}, {"data", soundData}});
}

}  // namespace building_posts
