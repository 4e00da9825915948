#pragma once
// The turning spinner on a control whose request to the game server is on
// its way. Put on a host right before the request is sent, it waits for the
// success notification, the error notification or 30 seconds on the client's
// seconds clock, then removes itself, draws a button host bright again and
// re-posts the answer under the caller's name (the received object with it;
// the time-out name without one). Its time-out is the one wait's
// (RequestWait), on the same clock. A host carries at most one spinner (tag
// -10001); callers ask hasRequestingSprite before sending. A spinner whose
// screen closes stops observing and posts nothing. When the error name is one
// of the response errors ("logic_error_message", "user_data_error"), only the
// error of a request sent through sendAwaited ends the wait. Main (drawing)
// thread only.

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

    // Nothing for a null host, a host that already has a spinner or an empty
    // successName. A button host is drawn dimmed.
    static void addRequestingSprite(engine::Node* host, std::string successName, std::string successRepostName,
                                    std::string errorName, std::string errorRepostName, std::string timeoutName,
                                    engine::Node* waitNode = nullptr);
    static bool hasRequestingSprite(engine::Node* host);
    // Runs send; the host's spinner, when there is one, awaits the requests it sent.
    static void sendAwaited(engine::Node* host, const std::function<void()>& send);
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
    // The time-out, and the requests sent under the spinner for the response errors.
    RequestWait wait_;
};
