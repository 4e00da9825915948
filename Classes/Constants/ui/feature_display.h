#pragma once
// Display helpers that several feature screens share: the text key of an
// alliance rank, the three layers of an alliance flag, the effect lines of an
// equipment type or a gem, the prison's barred backdrop and the title key of
// an effect group. GL thread only; read-only tables built at start.

#include <string>
#include <vector>

namespace engine {
class Node;
class Widget;
}  // namespace engine

// One display line of an equipment or gem effect.
struct EquipmentEffectDesc {
    std::string name;   // the effect's name from the effect table
    std::string value;  // the value as the effect table shows it
};

// The text key of a rank's name: 135145 + rank.
std::string getAllianceRankLanguageId(int rank);
// Background "flag_bg<bg>_0" (white), layer "flag_bg<bg>_1" tinted with flag
// colour <colour> - 1, icon "flag_icon<icon>". A missing background or layer
// child is logged as a soft assertion and its look is skipped.
void updateAllianceFlag(engine::Widget* root, const std::string& backgroundName, int background,
                        const std::string& layerName, int colour, const std::string& iconName, int icon);
// The effect lines of an equipment type at one row of its value table
// (values row*k .. row*k+k-1 for its k effects); none for an unknown type or
// a row outside the table. Effects without a record are left out.
std::vector<EquipmentEffectDesc> getEquipmentEffectDescs(int equipmentId, int row);
// The same with the effects of the inlaid gems merged in, in order: a gem
// effect already listed adds to the first such line, any other is appended.
// An id without a gem record adds nothing.
std::vector<EquipmentEffectDesc> getEquipmentEffectDescs(int equipmentId, int row, const std::vector<int>& gemIds);
// The effect lines of an owned piece: its type at the row of its quality, its
// three gems merged in as above; none for an id the player does not own.
std::vector<EquipmentEffectDesc> getEquipmentEffectDescs(int ownedEquipmentId);
// The effect lines of a gem; none without a record.
std::vector<EquipmentEffectDesc> getGemEffectDescs(int gemId);
// The prison backdrop under the resource menu bar: a black area, ten
// vertical and four horizontal bars, added to the node. Nothing for null.
void addHeroJail(engine::Node* node);
// The title key of effect group 0..5 ("160302".."160307"); "" for others.
std::string getEffectViewName(int view);
// The player's purchase score (RechargeDataManager::getPurchaseScore), the
// weekly one when the flag is set, else the overall one; 0 without a record.
int getPurchaseScoreLevel(bool weekly);
int getPurchaseScore(bool weekly);
// The score at which the level's bar is full.
int getPurchaseScoreMax(bool weekly);
// What is still missing to that score: maximum - score.
int getPurchaseScoreDiffGold(bool weekly);
