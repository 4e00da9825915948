#pragma once
// How long the map's battles play: the data-config row "base_battle", value 1
// for a battle over a city or tile (and the hold-back of an attack's return
// march), value 2 for a battle with a monster. GL thread.

namespace world_battle {

// The value at the position, in seconds; 0 without the row.
double battleSeconds(int position);

}  // namespace world_battle
