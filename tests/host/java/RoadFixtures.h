#pragma once
// Fixture files of the road tests (tests/host/java/fixtures), the
// placeholder filling of their scenario templates, and the frame pump that
// plays the GL thread.

#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

#include "Plugin/MTNotificationQueue.h"
#include "core/Director.h"

namespace road {

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::string fixturePath(const std::string& name) { return std::string(KC_TEST_FIXTURES) + "/" + name; }

inline std::string fixture(const std::string& name) { return readFile(fixturePath(name)); }

// Every occurrence of the placeholder replaced.
inline std::string replaced(std::string text, const std::string& placeholder, const std::string& with) {
    for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at)) {
        text.replace(at, placeholder.size(), with);
        at += with.size();
    }
    return text;
}

// A game-server scenario template with the join-zone answer in place of its "@JOIN_ZONE@".
inline std::string withJoinZoneAnswer(const std::string& scenario) {
    return replaced(scenario, "\"@JOIN_ZONE@\"", fixture("account_login/join_zone_answer.json"));
}

// The game-server scenario that accepts the guest login.
inline std::string acceptingScenario() { return withJoinZoneAnswer(fixture("account_login/guest_login.json")); }

// One pass of the worker pump, one drain of the UI queue and one GL frame of
// frameSeconds at a time, until the condition holds or the bound passes.
inline bool pumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds bound, float frameSeconds) {
    MTNotificationQueue* queue = MTNotificationQueue::getInstance();
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        queue->postNotifications();
        queue->doPostUINotifications();
        engine::Director::getInstance().step(frameSeconds);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace road
