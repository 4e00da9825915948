#pragma once
// The request wait of the alliance screens whose waiting frame stands still:
// a RequestWait that shows no spinner of its own, with the frame it would
// turn ("33567.png", centred on the host with the host's scale, or a share
// of it, above
// everything else) standing on the host from the start until the end. The
// frame is held, so a host freed first leaves a sprite that is only
// forgotten. Owned by its screen as a member; GL thread only.

#include <functional>
#include <string>
#include <vector>

#include "View/RequestWait.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

class AllianceStillWait {
public:
    // The frame at that share of the host's scale.
    explicit AllianceStillWait(float share = 1.0f);
    ~AllianceStillWait();
    AllianceStillWait(const AllianceStillWait&) = delete;
    AllianceStillWait& operator=(const AllianceStillWait&) = delete;

    // As RequestWait::start, the frame on the host while it waits.
    bool start(engine::Node* host, const std::function<void()>& send);
    // Runs after the frame went.
    void setOnEnd(std::function<void(RequestWait::End)> onEnd) { onEnd_ = std::move(onEnd); }
    void endOn(const std::vector<std::string>& answers, const std::vector<std::string>& refusals = {}) {
        wait_.endOn(answers, refusals);
    }

    void answered() { wait_.answered(); }
    bool refusedBy(const void* object) { return wait_.refusedBy(object); }
    void refused() { wait_.refused(); }
    void cancel() { wait_.cancel(); }

    bool isWaiting() const { return wait_.isWaiting(); }
    engine::Sprite* getSpinner() const { return sprite_; }

private:
    void hide();

    RequestWait wait_{RequestWait::Spinner::None};
    float share_ = 1.0f;
    engine::Sprite* sprite_ = nullptr;
    std::function<void(RequestWait::End)> onEnd_;
};
