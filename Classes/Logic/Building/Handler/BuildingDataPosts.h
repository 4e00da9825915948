#pragma once
// What the prison, grave, casino, hospital, watchtower and stronghold
// handlers post: a notification on the engine's centre with a copy of the
// answer as its object (or none), and the info and sound events queued for
// the next drain of the UI queue, each as {"name", "data"}.

#include <string>

#include "base/Value.h"

namespace building_posts {

void post(const std::string& name);
void postWithAnswer(const std::string& name, const engine::ValueMap& answer);
// "ui_info_event" with {name, infoData}, then "ui_sound_event" with {name, soundData}.
void queueInfoAndSound(const std::string& name, const engine::Value& infoData, const engine::Value& soundData);

}  // namespace building_posts
