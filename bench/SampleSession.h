#pragma once
// The main scene over the sample account, as the launcher shows it: the
// sample tables and login, the city's sheets, the HUD, the title bar, the
// bottom menu and the popup layer, on a 640 x 1136 view with a manual clock.
// Shared by the benchmarks that measure the city and the world map.

#include <cstddef>
#include <string>

#include "core/Director.h"

class MainScene;

namespace sample_session {

constexpr float kWidth = 640;
constexpr float kHeight = 1136;
constexpr float kFrame = 1.0f / 60;

// The game's assets: beside the sources, or up from the folder it runs in.
std::string assetsFolder();
std::string readFile(const std::string& path);
engine::Director& director();
// Writes the XML as the enciphered table database of the writable folder,
// puts that folder first on the search path and reads the tables (a table
// already read stays as it was until the engine reset).
void readTables(const std::string& xml);
// Adds the texts of a benchmark's own table rows ("key=text" lines) to the
// language store, as a language file of the writable folder.
void addTexts(const std::string& properties);
// The calling thread's processor time in microseconds: on a shared machine
// the wall time also holds the turns other programs took.
double threadCpuUs();
void step(int frames = 1, float dt = kFrame);
// Buildings off the lots until the store holds the count.
void fillCityTo(std::size_t count);
// The main scene over the sample city, in city mode, its store filled to
// buildings when that is more than the sample has; null when the sample
// cannot be read or the scene not made.
MainScene* openSession(std::size_t buildings = 0);
void closeSession();

}  // namespace sample_session
