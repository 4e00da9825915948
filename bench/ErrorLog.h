#pragma once
// The benchmark program's log: the engine's error lines on stderr, its info
// lines (an answer's clock, a store's fill, written by the thousand over a
// benchmark's turns) dropped. main starts with it; a stage that silenced the
// log for its own turns puts it back when it closes.

namespace bench_log {

void useErrorLog();

}  // namespace bench_log
