#pragma once
// Which server times of the answers move the player's server clock (the
// estimate of GameUser). The clock rests on a time the answers confirmed: the
// first stamp since a reset of the player state, or the latest taken together
// with a second agreeing with it. A stamp within the bound of that time
// (carried to now by the steady reading) is taken alone, so stamps that creep
// ahead answer by answer move the estimate, and the queues' ends, by the bound
// at most. A stamp farther is held until the next stamped answer agrees with
// it, within a few seconds allowing for the steady time between them: a real
// change of the server's clock is followed one answer later, a single wrong
// stamp finishes no queue early, whatever the answer carries (the player's
// whole state too). The messages of one answer (one delivery of the dispatch)
// are one stamp: two of them never agree with each other.
//
// Use: server_stamp::offer(server, client_timestamp(), AnswerCodeScope::currentDelivery())
// Any thread (the dispatch offers each answer's stamp on the network thread):
// the times kept are guarded by a lock of their own; the clock is GameUser's atomics.

#include <cstdint>

namespace server_stamp {

// The farthest a stamp taken alone may lie from the time last confirmed,
// carried by the steady reading.
constexpr int64_t kBoundMs = 5 * 60 * 1000;
// The farthest two stamps of two answers may lie apart (allowing for the
// steady time between them) and still agree.
constexpr int64_t kAgreeMs = 5 * 1000;

// A server time of an answer, read at the device's time of day clientNow,
// the answer one of the delivery (0: of none, an answer of its own). Taken
// (GameUser's server time and difference set; true) when it is the first
// since the estimate was reopened, agrees with the one held, or lies within
// the bound of the time last confirmed. Otherwise held in place of the one
// held before (false).
bool offer(int64_t server, int64_t clientNow, uint64_t delivery);

// Forgets every time kept; the next server time is taken whatever it says. At
// every reset of the player state (a login, a restart, an account switch).
void reopen();

}  // namespace server_stamp
