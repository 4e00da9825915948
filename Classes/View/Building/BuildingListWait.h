#pragma once
// The wait of a building screen part for its list from the game server: the
// turning spinner in the middle of the part from the request until its
// answer, the refusal of that very request, or 30 s on the client's clock.
// While it waits no second request is sent. GL thread only.

#include <cstdint>
#include <functional>

#include "Logic/ErrorAnswer.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

class BuildingListWait {
public:
    static constexpr int64_t kTimeoutMs = 30 * 1000;

    // Nothing while waiting; else the spinner goes on the host and send runs.
    // A request refused before it went (nothing sent) ends the wait at once.
    bool start(engine::Node* host, const std::function<void()>& send);
    // Every frame: turns the spinner, ends the wait at the time-out.
    void follow();
    // The answer or its refusal.
    void end();
    // An error notification: ends the wait when it answers the request.
    void onError(void* object);

    bool isWaiting() const { return waiting; }
    engine::Sprite* getSpinner() const { return spinner; }

private:
    bool waiting = false;
    engine::Sprite* spinner = nullptr;
    int64_t startedAt = 0;
    error_answer::AwaitedRequests awaited;
};
