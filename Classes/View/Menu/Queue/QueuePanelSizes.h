#pragma once
// The layout sizes the queue panel measures once in init and every pass
// reads (file-wide, as the panel's layouts are the same for every panel).
// Internal to the panel's sources.
// GL thread only; no lock.

namespace queue_panel {

inline float toggleBarHeight = 0;
inline float idleSectionWidth = 0;
inline float idleSectionHeight = 0;
inline float idleRowWidth = 0;
inline float rowHeight = 0;

}  // namespace queue_panel
