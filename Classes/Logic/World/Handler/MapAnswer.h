#pragma once
// What the map answers' handlers share, on the network thread that delivers
// them: the answer's tiles and other players' marches merged into the world
// data store (each under the store's own locks), then a notice queued for
// the GL thread with the whole answer, so that the view redraws from the
// store. Missing "map_data" or "march_data" store nothing; the notice is
// queued all the same.

#include "base/Value.h"

namespace map_answer {

void storeAndQueue(const engine::ValueMap& answer, const char* notice);

}  // namespace map_answer
