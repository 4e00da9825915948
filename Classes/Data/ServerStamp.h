#pragma once
// Which server times of the answers move the player's server clock (the
// estimate of GameUser). One stamp far from the estimate does not move it
// alone, whatever the answer carries (the player's whole state too): it is
// held until the next stamped answer agrees with it, so a single wrong stamp
// finishes no queue early, while a real change of the server's clock is
// followed one answer later. Only the first stamp after a reset of the player
// state is taken however far it lies.
//
// Use: server_stamp::offer(server, client_timestamp())
// Any thread (the dispatch offers each answer's stamp on the network thread):
// the held stamp is guarded by a lock of its own; the clock is GameUser's atomics.

#include <cstdint>

namespace server_stamp {

// The farthest a server time may lie from the estimate and still be taken
// alone, and the farthest two server times may lie apart (allowing for the
// steady time between them) and still agree.
constexpr int64_t kBoundMs = 5 * 60 * 1000;

// A server time of an answer, read at the device's time of day clientNow.
// Taken (GameUser's server time and difference set; true) when it lies within
// the bound of the estimate, is the first since the estimate was reopened, or
// agrees with the one held. Otherwise held in place of the one held before
// (false).
bool offer(int64_t server, int64_t clientNow);

// Forgets the held one; the next server time is taken whatever it says. At
// every reset of the player state (a login, a restart, an account switch).
void reopen();

}  // namespace server_stamp
