#pragma once
// The animations of one march kind, from the table "march_des": a marching and
// a battle animation, each in a male and a female variant, with frame count and
// frame rate. The marches are held by WorldConfigManager.
// Any thread: a record is filled once before WorldConfigManager shares it, then only read.

#include "Constants/RowTable.h"
#include <string>

#include "base/Value.h"

// Final: records are freed through their own type, so no virtual destructor is needed.
class MarchDesc final {
public:
    static constexpr const char* TABLE_NAME = "march_des";

    MarchDesc() = default;

    virtual int getId() const;
    virtual void setId(int id);
    // A march type code of the world map data.
    virtual int getType() const;
    virtual void setType(int type);
    virtual std::string getResourceMale() const;
    virtual void setResourceMale(std::string resourceMale);
    virtual std::string getResourceFemale() const;
    virtual void setResourceFemale(std::string resourceFemale);
    virtual std::string getBattleMale() const;
    virtual void setBattleMale(std::string battleMale);
    virtual std::string getBattleFemale() const;
    virtual void setBattleFemale(std::string battleFemale);
    virtual int getNumFrames() const;
    virtual void setNumFrames(int numFrames);
    virtual int getFps() const;
    virtual void setFps(int fps);

    // Missing columns read as 0 or "".
    void fromValueMap(RowView row);

private:
    int _id = 0;
    int _type = 0;
    std::string _resourceMale;
    std::string _resourceFemale;
    std::string _battleMale;
    std::string _battleFemale;
    int _numFrames = 0;
    int _fps = 0;
};
