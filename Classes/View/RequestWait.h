#pragma once
// The one wait of a screen or widget for the game server's answer to a
// request it sent. Every waiting control stands on it:
//   - start() runs the send and awaits every request that send handed to the
//     game-server client; while it waits a second start sends nothing (one
//     request at a time per wait). A send that sent nothing (a validator said
//     no, no connection) ends the wait at once, unless the wait keeps its
//     spinner also then (keepWhenNothingSent).
//   - It ends on its answer (answered(), or a name given to endOn), on the
//     refusal that names its own request (refusedBy(), or a refusal name given
//     to endOn) and no other, or kTimeoutMs after the start on the client's
//     steady clock (now()), whatever the frames or the device's time of day
//     did in between. It ends as well when the connection its requests went
//     on ends before their answer: none can come on the next.
//   - It shows the spinner of its style on the host given to start and
//     removes it when it ends; onEnd then runs once, with what ended it.
//   - Owned by its screen as a member: its frame check, its observers and its
//     callbacks go with it, so nothing of a closed screen is reached later.
//
// GL thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Logic/ErrorAnswer.h"
#include "core/Notice.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

class RequestWait {
public:
    // The one time-out of a screen's wait, on the client's steady clock.
    static constexpr int64_t kTimeoutMs = 30 * 1000;
    // The turning frame every spinner shows.
    static constexpr const char* kFrame = "33567.png";
    // Above everything else of the host.
    static constexpr int kSpinnerZOrder = 2147473647;
    // The shared waiting widget's tag on its host, and the step of its turn.
    static constexpr int kRequestingTag = -10001;
    static constexpr float kRequestingStepSeconds = 0.03f;
    // The row style's tag on its host.
    static constexpr int kRowTag = 10001;

    enum class Spinner {
        // Nothing shown.
        None,
        // The frame centred on the host with the host's scale, turned 30 degrees a frame.
        Centred,
        // The same at half the host's scale (on a button).
        Halved,
        // The shared waiting widget's look: tag -10001 on the host, a button
        // host dimmed until the end, turned by "requesting_speed" every 0.03 s.
        Requesting,
        // The frame at half the host's scale turned a full turn a second,
        // tag kRowTag on the host (the button of a table row): it follows
        // the row's entry, moved by moveSpinner when the table recycles.
        OnRow,
    };

    enum class End {
        // The answer came.
        Answered,
        // The server refused the awaited request.
        Refused,
        // No answer within the time-out.
        TimedOut,
        // Nothing was sent.
        NotSent,
        // The screen gave the wait up (cancel()).
        Cancelled,
        // The connection the requests went on ended before their answer.
        ConnectionEnded,
    };

    // No answer will come to what the wait awaited: its time-out passed, or
    // the connection its requests went on ended. A screen leaves both alike.
    static bool lost(End end) { return end == End::TimedOut || end == End::ConnectionEnded; }

    RequestWait() = default;
    explicit RequestWait(Spinner spinner) : spinner_(spinner) {}
    ~RequestWait();
    RequestWait(const RequestWait&) = delete;
    RequestWait& operator=(const RequestWait&) = delete;

    // The client's steady clock in milliseconds, by which every wait times
    // out: a change of the device's time of day does not move it.
    static int64_t now();

    // ---- Spinners a control shows and turns itself, on a wait of this
    // facility or beside one: the looks of the styles, from one frame and
    // one drawing order.
    // The turning frame; without it in the sheets an empty sprite stands in
    // when standIn (the turn still marks the wait), else null.
    static engine::Sprite* createSpinner(bool standIn);
    // The spinner of a frame style (Centred, Halved) added to the host, as
    // start() shows it; null without the frame and no standIn.
    static engine::Sprite* addSpinner(engine::Node* host, Spinner style, bool standIn = false);
    // The row style's spinner added to the host, turning; null without the frame.
    static engine::Sprite* addRowSpinner(engine::Node* host);
    // One frame's turn of the frame styles.
    static void turnSpinner(engine::Node* spinner);
    // A turn by degrees every stepSeconds, for ever (the widget's own pace).
    static void turnForever(engine::Node* spinner, float stepSeconds, float degrees);

    // A spinner centred on the host at that share of its scale, above the
    // rest of the host (not added to it).
    static void placeSpinner(engine::Sprite* sprite, engine::Node* host, float share);
    // The shared waiting widget's look: its tag, a button host dimmed, its turn.
    static void dressAsRequesting(engine::Sprite* sprite, engine::Node* host);

    void setSpinner(Spinner spinner) { spinner_ = spinner; }
    // A spinner of the frame styles that stands still instead of turning.
    void setTurning(bool turning) { turning_ = turning; }
    // For a wait whose own rule gives another bound.
    void setTimeoutMs(int64_t timeoutMs) { timeoutMs_ = timeoutMs; }
    // The wait stands to its time-out also when nothing was sent.
    void keepWhenNothingSent(bool keep) { keepWhenNothingSent_ = keep; }
    // Runs once each time the wait ends, after its spinner went. It may close
    // the screen that owns the wait.
    void setOnEnd(std::function<void(End)> onEnd) { onEnd_ = std::move(onEnd); }
    // Posts of these names end the wait while it waits: answers as answered,
    // refusals as refused. A response error ("logic_error_message",
    // "user_data_error") among the refusals ends it only when it names an
    // awaited request. Observed for the wait's whole life.
    void endOn(const std::vector<std::string>& answers, const std::vector<std::string>& refusals = {});
    // Nothing (false) while it waits. Otherwise the spinner goes on the host
    // (none without a host), send runs and what it sent is awaited. True when
    // the wait stands after the send.
    // From its first start the wait ends too (ConnectionEnded) when the
    // connection ends, or a new one begins, while every request it awaits went
    // on the last and none of them awaits its answer any more; a request still
    // queued for the next connection keeps it. An answer taken before that end
    // and read after it finds the wait over.
    bool start(engine::Node* host, const std::function<void()>& send);
    // Awaits as well the first request of the command, with these values,
    // sent from now on, however late it goes.
    void await(const std::string& command, const engine::ValueMap& values = engine::ValueMap());
    // Awaits the request of the command that the caller sends right after
    // (on this turn of the GL thread): when none went by the next frame
    // (no connection), the wait ends as nothing sent.
    void awaitNext(const std::string& command);
    // The spinner, while it waits, on this host instead (none for null): the
    // entry it stands for is shown elsewhere now.
    void moveSpinner(engine::Node* host);
    engine::Node* spinnerHost() const;

    void answered() { finish(End::Answered); }
    // Ends the wait when the error notification names an awaited request;
    // true when it did.
    bool refusedBy(const engine::Notice& object);
    // Ends the wait as refused whatever it names: for a refusal of its own
    // name, posted only for its request. Read while an answer is (its
    // handler posted it), a refusal of another request of a command the
    // wait awaits (one whose wait is gone, or that had none) leaves it standing.
    void refused();
    // A refusal posted under that name is of the awaited request: a response
    // error names its request; a refusal of another name is read while its
    // answer is (its handler's) and is of the awaited request by its code and
    // what it names; posted by other code, it counts by its name alone.
    bool isOwnRefusal(const std::string& name, const engine::Notice& object) const;
    // A notice posted while an answer is read (by its handler) is of the
    // awaited request by the answer's code and what it names; posted by
    // other code, or for a wait that awaits nothing, it counts by its name.
    bool isOwn(const engine::Notice& object) const;
    // A notice posted now is the answer of an awaited request: while an
    // answer is read, when the send that answer took is one the wait awaits
    // (a rebuild that sends again from inside the last answer's notice is not
    // answered by it); posted by other code, by its name.
    bool isOwnAnswer() const;
    void cancel() { finish(End::Cancelled); }

    bool isWaiting() const { return waiting_; }
    int64_t startedAt() const { return startedAt_; }
    engine::Sprite* getSpinner() const { return sprite_; }
    const error_answer::AwaitedRequests& awaited() const { return awaited_; }

private:
    void showSpinner(engine::Node* host);
    void removeSpinner();
    void follow();
    void finish(End end);
    void observeConnection();
    void onConnectionEnded();

    Spinner spinner_ = Spinner::None;
    int64_t timeoutMs_ = kTimeoutMs;
    bool keepWhenNothingSent_ = false;
    bool turning_ = true;
    bool waiting_ = false;
    bool observing_ = false;
    bool observingConnection_ = false;
    int64_t startedAt_ = 0;
    // The command awaitNext waits to see sent, and the order from which.
    std::string next_;
    uint64_t nextSince_ = 0;
    engine::Sprite* sprite_ = nullptr;
    std::function<void(End)> onEnd_;
    error_answer::AwaitedRequests awaited_;
};
