#pragma once
// One decorative animation or picture of the city view or the HUD, a row of
// the table "city_animation": its kind, its armatures with the animation each
// plays, its positions and the timing values the city view reads.
// Any thread: a record is filled once by the table load's thread, then read on the GL thread.

#include "Constants/RowTable.h"
#include <string>
#include <vector>

#include "base/Geometry.h"
#include "base/Value.h"

// Final: records are freed through their own type, so no virtual destructor is needed.
class CityAnimationConfig final {
public:
    static constexpr const char* TABLE_NAME = "city_animation";
    static constexpr float DEFAULT_SPEED = 20.0f;

    CityAnimationConfig() = default;

    virtual int getId() const;
    virtual void setId(int id);
    virtual int getType() const;
    virtual void setType(int type);
    virtual std::string getAssets() const;
    virtual void setAssets(std::string assets);
    virtual std::string getPositions() const;
    virtual void setPositions(std::string positions);
    virtual std::vector<std::string> getArmatureNames() const;
    virtual void setArmatureNames(std::vector<std::string> names);
    virtual std::vector<std::string> getAnimationNames() const;
    virtual void setAnimationNames(std::vector<std::string> names);
    virtual std::vector<engine::Vec2> getPositionVector() const;
    virtual void setPositionVector(std::vector<engine::Vec2> positions);
    virtual float getRate() const;
    virtual void setRate(float rate);
    virtual float getInterval() const;
    virtual void setInterval(float interval);
    virtual float getDuration() const;
    virtual void setDuration(float duration);
    virtual float getSpeed() const;
    virtual void setSpeed(float speed);
    virtual int getInCity() const;
    virtual void setInCity(int inCity);
    virtual std::string getClick() const;
    virtual void setClick(std::string click);
    virtual int getFloor() const;
    virtual void setFloor(int floor);

    // Every key with its default (speed 20). "asset" entries ("|") give an
    // armature name from their first part and an animation name from their
    // second (";"); "position" entries with at least two numbers give a point.
    void fromValueMap(RowView row);

private:
    int _id = 0;
    int _type = 0;
    std::string _assets;
    std::string _positions;
    std::vector<std::string> _armatureNames;
    std::vector<std::string> _animationNames;
    std::vector<engine::Vec2> _positionVector;
    float _rate = 0.0f;
    float _interval = 0.0f;
    float _duration = 0.0f;
    float _speed = DEFAULT_SPEED;
    int _inCity = 0;
    std::string _click;
    int _floor = 0;
};
