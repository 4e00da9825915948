#pragma once
// One of the player's effects as the server reports it: a flat value and a
// percentage (10.5 meaning 10.5 %), each with its detail by source.
// GL thread: answers fill it and screens read it; no lock of its own.

#include <string>

#include "base/Value.h"

class EffectData {
public:
    EffectData() = default;
    virtual ~EffectData() = default;

    virtual int getId() const;
    virtual void setId(int id);
    virtual std::string getUID() const;
    virtual void setUID(const std::string& uid);
    virtual int getEffectId() const;
    virtual void setEffectId(int effectId);
    virtual int getEffectValue() const;
    virtual void setEffectValue(int effectValue);
    virtual double getEffectPercent() const;
    virtual void setEffectPercent(double effectPercent);

    virtual double getDetailPercentBuilding() const;
    virtual void setDetailPercentBuilding(double value);
    virtual double getDetailPercentEquipment() const;
    virtual void setDetailPercentEquipment(double value);
    virtual double getDetailPercentItem() const;
    virtual void setDetailPercentItem(double value);
    virtual double getDetailPercentSkill() const;
    virtual void setDetailPercentSkill(double value);
    virtual double getDetailPercentVIP() const;
    virtual void setDetailPercentVIP(double value);
    virtual double getDetailPercentTech() const;
    virtual void setDetailPercentTech(double value);
    virtual double getDetailPercentKingdom() const;
    virtual void setDetailPercentKingdom(double value);

    virtual int getDetailValueBuilding() const;
    virtual void setDetailValueBuilding(int value);
    virtual int getDetailValueEquipment() const;
    virtual void setDetailValueEquipment(int value);
    virtual int getDetailValueItem() const;
    virtual void setDetailValueItem(int value);
    virtual int getDetailValueSkill() const;
    virtual void setDetailValueSkill(int value);
    virtual int getDetailValueVIP() const;
    virtual void setDetailValueVIP(int value);
    virtual int getDetailValueTech() const;
    virtual void setDetailValueTech(int value);
    virtual int getDetailValueKingdom() const;
    virtual void setDetailValueKingdom(int value);

    // Every field takes the map's value or its key's default; a missing "id",
    // "uid" or "effect_id" only writes an error line to the log.
    void fromValueMap(const engine::ValueMap& map);

private:
    int id_ = 0;
    std::string uid_;
    int effectId_ = 0;
    int effectValue_ = 0;
    double effectPercent_ = 0.0;
    double detailPercentBuilding_ = 0.0;
    double detailPercentEquipment_ = 0.0;
    double detailPercentItem_ = 0.0;
    double detailPercentSkill_ = 0.0;
    double detailPercentVIP_ = 0.0;
    double detailPercentTech_ = 0.0;
    double detailPercentKingdom_ = 0.0;
    int detailValueBuilding_ = 0;
    int detailValueEquipment_ = 0;
    int detailValueItem_ = 0;
    int detailValueSkill_ = 0;
    int detailValueVIP_ = 0;
    int detailValueTech_ = 0;
    int detailValueKingdom_ = 0;
};
