#pragma once
// The timed quests' lists ("gdql", all three kinds in one answer) as the
// screens that show them ask for them: one pace and one wait, whichever of
// the quest entrance, the timed task screen and its list asks, and however
// many of them are open.
//   - While the lists' refresh time stays past, a repeating step (askWhenDue)
//     asks at once, then at the back-off (RetryBackoff) whatever past times
//     the answers bring. The pace starts again only once the lists' time
//     has stayed ahead for a minute; a time that lies ahead for a moment
//     only (a server whose every answer lies a second ahead) keeps the
//     back-off running.
//   - A login asks once, at its first step, when the lists' time is past or
//     a request went without its answer (lost with its connection, or timed
//     out), whatever the back-off: that request counts on the back-off,
//     which goes on from where it stood.
//   - One request at a time: none goes while the last waits, until its
//     answer, its refusal, the end of the connection it went on, or the
//     wait's time-out.
//   - An opening (ask) asks also while the time lies ahead, under the wait
//     (at the pace while the time is past); its spinner stands on the screen
//     that opened, also over a request another screen sent first. A frame
//     step's request shows none.
// The times are the store's refresh time and the server's "now"; the pace
// counts on the steady reading.
//
// Process-wide, dropped at the engine's reset (getInstance). GL thread only.

#include <cstdint>

#include "View/RequestWait.h"
#include "View/RetryBackoff.h"

namespace engine {
class Node;
class Sprite;
namespace process_instance {
class Steps;
}  // namespace process_instance
}  // namespace engine

class DailyListRequests {
public:
    // How long the lists' time stays ahead before the pace starts again.
    static constexpr int64_t kSettledMs = 60 * 1000;

    static DailyListRequests* getInstance();
    ~DailyListRequests();
    DailyListRequests(const DailyListRequests&) = delete;
    DailyListRequests& operator=(const DailyListRequests&) = delete;

    // A step that repeats: whether the lists may be asked now (none waiting,
    // and their time past at the pace, or the login's one request).
    bool due();
    // A step that repeats: asks when due. True when one went.
    bool askWhenDue();
    // An opening, or a change that calls for new lists: asks now, at the pace
    // while the time is past, none while one waits; the wait's spinner on the
    // host (none for null) while a request waits. True while one waits.
    bool ask(engine::Node* spinnerHost);

    bool isWaiting() const { return wait_.isWaiting(); }
    // The wait stands with its spinner on the host.
    bool waitsOn(const engine::Node* host) const;
    engine::Sprite* spinnerOn(const engine::Node* host) const;

private:
    DailyListRequests();
    friend class engine::process_instance::Steps;
    void init();

    // Notes where the lists' time stands now, for the pace's restart.
    void note();
    // Whether the login's one request is still to go (after a note).
    bool loginAsks();
    void send(engine::Node* spinnerHost);

    RetryBackoff pace_;
    RequestWait wait_{RequestWait::Spinner::Centred};
    // The lists' time lay ahead at the last note: since when (steady), and
    // until when it stays so (steady, as far as the server's now tells).
    bool ahead_ = false;
    int64_t aheadSince_ = 0;
    int64_t aheadUntil_ = 0;
    // A login's request is still to go; the last request went without its answer.
    bool login_ = false;
    bool lost_ = false;
};
