#pragma once
// The turning spinner on a control whose request to the game server is on
// its way: the shared waiting widget's look of the one wait (RequestWait). It
// is put on a host with the send it stands for and waits for what that send
// handed to the game-server client: the success notification, the error
// notification or 30 seconds on the wait's clock end it; it then removes
// itself, draws a button host bright again and re-posts the answer under the
// caller's name (the received object with it; the time-out name without one).
// A send that sent nothing ends it at once as a time-out would, and so does
// the end of the connection its request went on. A host carries
// at most one spinner (tag -10001), and a second send while it stands sends
// nothing. A host that leaves the scene (its screen closed, its table row
// recycled) loses its spinner and is bright again; nothing is posted then.
// Only the refusal of a request its send sent ends the wait (see
// RequestWait::isOwnRefusal): an error name posted by other code ends it by name.
// Main (drawing) thread only.

#include <cstdint>
#include <functional>
#include <string>

#include "2d/Sprite.h"
#include "View/RequestWait.h"
#include "core/Notice.h"

class RequestingSprite : public engine::Sprite {
public:
    static constexpr int kTag = RequestWait::kRequestingTag;
    static constexpr int kDrawOrder = RequestWait::kSpinnerZOrder;
    static constexpr float kStepSeconds = RequestWait::kRequestingStepSeconds;

    // Puts the spinner on the host (a button host drawn dimmed) and runs send
    // under it. Nothing, send included, while the host already has a spinner.
    // Without a host, a successName or the spinner's picture, send runs with
    // no spinner. keepWhenNothingSent: the spinner stands to its time-out also
    // when send sent nothing. True when the spinner stands after the send.
    static bool addRequestingSprite(engine::Node* host, std::string successName, std::string successRepostName,
                                    std::string errorName, std::string errorRepostName, std::string timeoutName,
                                    engine::Node* waitNode, const std::function<void()>& send,
                                    bool keepWhenNothingSent = false);
    static bool hasRequestingSprite(engine::Node* host);
    // Takes the host's spinner away without posting; a button host is bright
    // again and waitNode hidden. Nothing (waitNode untouched) without a spinner.
    static void removeRequestingSprite(engine::Node* host, engine::Node* waitNode = nullptr);
    static void showRequestingSprite(engine::Node* host);
    static void hideRequestingSprite(engine::Node* host);
    static void showOrHideRequestingSprite(engine::Node* host, bool visible);

    static RequestingSprite* create(std::string successName, std::string successRepostName, std::string errorName,
                                    std::string errorRepostName, std::string timeoutName, engine::Node* waitNode);

    ~RequestingSprite() override;

    using engine::Sprite::init;
    bool init(std::string successName, std::string successRepostName, std::string errorName,
              std::string errorRepostName, std::string timeoutName, engine::Node* waitNode);
    void onResponseSuccess(const engine::Notice& object);
    void onResponseError(const engine::Notice& object);
    // Bright again for a button parent, then out of the scene.
    void doRemove();
    void onExit() override;

private:
    RequestingSprite() = default;
    // Runs send under the wait; false when that ended it.
    bool startWait(const std::function<void()>& send, bool keepWhenNothingSent);
    // Hides waitNode, leaves the scene and posts the name (with the object
    // when given); this may be freed before the post.
    void finish(const std::string& repostName, const engine::Notice& object, bool withObject);

    std::string successName;
    std::string errorName;
    std::string successRepostName;
    std::string errorRepostName;
    std::string timeoutName;
    engine::Node* waitNode = nullptr;
    bool finished_ = false;
    // The time-out, and the requests its send sent for the response errors.
    RequestWait wait_;
};
