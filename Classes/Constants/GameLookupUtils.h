#pragma once
// What an id of a reward or a report is, answered from the item, material,
// gem and alliance gift tables (icon, name, colour), the icon a resource
// tile shows, and the alliance feature switches of the global settings file.
// Stateless; callable after the table load; results are copies.
// GL thread, once the table load has finished; no lock.

#include <string>
#include <utility>

// One line of a reward list.
struct RewardItemDesc {
    std::string icon;
    // Badge drawn over an item's icon; empty for materials and gems.
    std::string iconNum;
    // Text key of the name.
    std::string name;
    int count = 0;
    // Quality colour of a material or gem; -1 for items and unknown ids.
    int color = -1;
    int id = 0;
};

// (icon, name) from the item table, else from the alliance gift table, else two
// empty texts.
std::pair<std::string, std::string> getItemInfo(int id);

// "901401", "icon_material_0000" and 0 when the material table lacks the id.
std::string getMaterialName(int materialId);
std::string getMaterialIcon(int materialId);
int getMaterialColor(int materialId);

// The first of the item, material and gem tables that knows the id describes
// it; found is false (empty line, colour -1) when none does.
std::pair<bool, RewardItemDesc> get_reward_item_desc(int id, int count);

// The icon of a resource tile type (4 to 9); empty for any other type.
std::string get_resource_icon(int tileType);

bool isHoliday();
bool isHalloween();

// Alliance feature switches; a missing setting reads as off.
bool isNewJoinAlliance();
bool isNewAllianceList();
bool isNewAllianceNews();
bool isNewAllianceCard();
bool isNewAllianceNewsAnnouncement();
bool isNewJoinAllianceProcess();
