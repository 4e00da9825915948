/*
 * Reads one row of city animation data into typed fields and splits its two packed text columns
 * into lists. fromValueMap stores the raw texts first, then reads them back to build the armature
 * names, the animation names and the points, so both forms stay available. The lists are built
 * only there: calling setAssets or setPositions alone does not refresh them. Each list is filled
 * by its own condition, so their lengths may differ.
 */
#include "Config/Animation/CityAnimationConfig.h"

#include <utility>

#include "Constants/ValueMapUtils.h"

int CityAnimationConfig::getId() const { return _id; }
void CityAnimationConfig::setId(int id) { _id = id; }
int CityAnimationConfig::getType() const { return _type; }
void CityAnimationConfig::setType(int type) { _type = type; }
std::string CityAnimationConfig::getAssets() const { return _assets; }
void CityAnimationConfig::setAssets(std::string assets) { _assets = std::move(assets); }
std::string CityAnimationConfig::getPositions() const { return _positions; }
void CityAnimationConfig::setPositions(std::string positions) { _positions = std::move(positions); }
std::vector<std::string> CityAnimationConfig::getArmatureNames() const { return _armatureNames; }
void CityAnimationConfig::setArmatureNames(std::vector<std::string> names) { _armatureNames = std::move(names); }
std::vector<std::string> CityAnimationConfig::getAnimationNames() const { return _animationNames; }
void CityAnimationConfig::setAnimationNames(std::vector<std::string> names) { _animationNames = std::move(names); }
std::vector<engine::Vec2> CityAnimationConfig::getPositionVector() const { return _positionVector; }
void CityAnimationConfig::setPositionVector(std::vector<engine::Vec2> positions) {
    _positionVector = std::move(positions);
}
float CityAnimationConfig::getRate() const { return _rate; }
void CityAnimationConfig::setRate(float rate) { _rate = rate; }
float CityAnimationConfig::getInterval() const { return _interval; }
void CityAnimationConfig::setInterval(float interval) { _interval = interval; }
float CityAnimationConfig::getDuration() const { return _duration; }
void CityAnimationConfig::setDuration(float duration) { _duration = duration; }
float CityAnimationConfig::getSpeed() const { return _speed; }
void CityAnimationConfig::setSpeed(float speed) { _speed = speed; }
int CityAnimationConfig::getInCity() const { return _inCity; }
void CityAnimationConfig::setInCity(int inCity) { _inCity = inCity; }
std::string CityAnimationConfig::getClick() const { return _click; }
void CityAnimationConfig::setClick(std::string click) { _click = std::move(click); }
int CityAnimationConfig::getFloor() const { return _floor; }
void CityAnimationConfig::setFloor(int floor) { _floor = floor; }

void CityAnimationConfig::fromValueMap(RowView row) {
    setId(try_get_int_value(row, "id", 0));
    setType(try_get_int_value(row, "type", 0));
    setAssets(try_get_string_value(row, "asset", ""));
    setPositions(try_get_string_value(row, "position", ""));

    const std::string assets = getAssets();
    // An empty text skips the split, and the lists keep what they held, which is nothing for a new
    // record.
    if (!assets.empty()) {
        std::vector<std::string> armatures;
        std::vector<std::string> animations;
        // The text "a;run|b|c;idle" gives the armatures a, b, c and the animations run, idle.
        // Entry b names no animation and adds none, so index 1 is b in one list and idle in the
        // other.
        for (const auto& entry : getStringVectorFromString(assets, "|")) {
            const std::vector<std::string> parts = getStringVectorFromString(entry, ";");
            if (!parts.empty()) armatures.push_back(parts[0]);
            // Parts after the second are ignored.
            if (parts.size() > 1) animations.push_back(parts[1]);
        }
        setArmatureNames(std::move(armatures));
        setAnimationNames(std::move(animations));
    }

    const std::string positions = getPositions();
    if (!positions.empty()) {
        std::vector<engine::Vec2> points;
        for (const auto& entry : getStringVectorFromString(positions, "|")) {
            const std::vector<float> numbers = getFloatVectorFromString(entry, ";");
            // A point needs both coordinates: "10;20|5|30;40;9" gives (10, 20) and (30, 40). The
            // lone 5 is dropped, and so is the third number of the last entry.
            if (numbers.size() > 1) points.emplace_back(numbers[0], numbers[1]);
        }
        // The new list replaces the old one as a whole, even when no entry gave a point.
        setPositionVector(std::move(points));
    }

    // The row is read in double precision and narrowed here, because the fields are floats.
    setRate(static_cast<float>(try_get_double_value(row, "rate", 0.0)));
    setInterval(static_cast<float>(try_get_double_value(row, "interval", 0.0)));
    setDuration(static_cast<float>(try_get_double_value(row, "duration", 0.0)));
    // Unlike the other numbers, speed does not fall back to 0: a row without it gets the same
    // default as the field's initializer.
    setSpeed(static_cast<float>(try_get_double_value(row, "speed", DEFAULT_SPEED)));
    setInCity(try_get_int_value(row, "incity", 0));
    setClick(try_get_string_value(row, "click", ""));
    setFloor(try_get_int_value(row, "floor", 0));
}
