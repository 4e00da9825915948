/*
 * Fills one march animation record from a table row; the getters then return copies of the texts,
 * so a caller's string does not change when the record is refilled or set again.
 */
#include "Config/World/MarchDesc.h"

#include <utility>

#include "Constants/ValueMapUtils.h"

int MarchDesc::getId() const { return _id; }
void MarchDesc::setId(int id) { _id = id; }
int MarchDesc::getType() const { return _type; }
void MarchDesc::setType(int type) { _type = type; }
std::string MarchDesc::getResourceMale() const { return _resourceMale; }
void MarchDesc::setResourceMale(std::string resourceMale) { _resourceMale = std::move(resourceMale); }
std::string MarchDesc::getResourceFemale() const { return _resourceFemale; }
void MarchDesc::setResourceFemale(std::string resourceFemale) { _resourceFemale = std::move(resourceFemale); }
std::string MarchDesc::getBattleMale() const { return _battleMale; }
void MarchDesc::setBattleMale(std::string battleMale) { _battleMale = std::move(battleMale); }
std::string MarchDesc::getBattleFemale() const { return _battleFemale; }
void MarchDesc::setBattleFemale(std::string battleFemale) { _battleFemale = std::move(battleFemale); }
int MarchDesc::getNumFrames() const { return _numFrames; }
void MarchDesc::setNumFrames(int numFrames) { _numFrames = numFrames; }
int MarchDesc::getFps() const { return _fps; }
void MarchDesc::setFps(int fps) { _fps = fps; }

// The column names are shorter than the fields: "res_m" and "res_f" feed the marching pair,
// "battle_m" and "battle_f" the battle pair. A renamed column raises no error here, its field just
// reads as "".
void MarchDesc::fromValueMap(RowView row) {
    _id = try_get_int_value(row, "id", 0);
    _type = try_get_int_value(row, "type", 0);
    _resourceMale = try_get_string_value(row, "res_m", "");
    _resourceFemale = try_get_string_value(row, "res_f", "");
    _battleMale = try_get_string_value(row, "battle_m", "");
    _battleFemale = try_get_string_value(row, "battle_f", "");
    _numFrames = try_get_int_value(row, "numFrames", 0);
    // A row without "fps" leaves 0, so code that divides by the frame rate has to check it first.
    _fps = try_get_int_value(row, "fps", 0);
}
