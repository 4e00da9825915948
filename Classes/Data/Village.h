#pragma once
// The player's city as a resource holder: its id and world tile, its gems and
// the five city resources with their production, storage limits and the food
// eaten by the troops. The server sends the amounts; between two updates each
// read advances the amount it reads from the production rates over the time
// since, on the steady reading (engine::Clock::steadyMillis): a stamp of the
// server, right or wrong, never moves them. GL thread only; no lock.
//
// Use: GameUser::getInstance()->getVillage()->getWood()

#include <cstdint>
#include <vector>

#include "Constants/ResourceType.h"
#include "base/Geometry.h"
#include "base/RefCounted.h"
#include "base/Value.h"
#include "core/Notice.h"

// Production (or upkeep) of one resource: a base per hour raised (or lowered)
// by the percents of seven sources.
struct ResourceProductivity {
    int32_t effectId = 0;
    double baseValue = 0;
    double detailPercentBuilding = 0;
    double detailPercentEquipment = 0;
    double detailPercentItem = 0;
    double detailPercentSkill = 0;
    double detailPercentVIP = 0;
    double detailPercentTech = 0;
    double detailPercentKingdom = 0;
    double totalValue = 0;

    // The seven percents added in field order, without the base.
    double getTotalEffect() const;
};

using ResourceConsumption = ResourceProductivity;

class Village : public engine::RefCounted {
public:
    // Subscribes to "building_updated" and "ui_effect_list_updated".
    Village();
    ~Village() override;

    virtual int32_t getId() const;
    virtual void setId(int32_t id);
    virtual int32_t getX() const;
    virtual void setX(int32_t x);
    virtual int32_t getY() const;
    virtual void setY(int32_t y);
    virtual engine::Vec2 getPos() const;
    virtual void setPos(const engine::Vec2& pos);
    virtual double getDiamond() const;
    virtual void setDiamond(double diamond);

    virtual double getServerWood() const;
    virtual void setServerWood(double value);
    virtual double getServerIron() const;
    virtual void setServerIron(double value);
    virtual double getServerFood() const;
    virtual void setServerFood(double value);
    virtual double getServerGold() const;
    virtual void setServerGold(double value);
    virtual double getServerStone() const;
    virtual void setServerStone(double value);
    // The steady reading at which the server's amounts came.
    virtual int64_t getServerTime() const;
    virtual void setServerTime(int64_t time);

    // The stored live amounts, not advanced.
    virtual double getUserWood() const;
    virtual void setUserWood(double wood);
    virtual double getUserIron() const;
    virtual void setUserIron(double iron);
    virtual double getUserFood() const;
    virtual void setUserFood(double food);
    virtual double getUserGold() const;
    virtual void setUserGold(double gold);
    virtual double getUserStone() const;
    virtual void setUserStone(double stone);

    // The steady reading (milliseconds) up to which each amount is advanced.
    virtual int64_t getUserWoodTime() const;
    virtual void setUserWoodTime(int64_t time);
    virtual int64_t getUserIronTime() const;
    virtual void setUserIronTime(int64_t time);
    virtual int64_t getUserFoodTime() const;
    virtual void setUserFoodTime(int64_t time);
    virtual int64_t getUserGoldTime() const;
    virtual void setUserGoldTime(int64_t time);
    virtual int64_t getUserStoneTime() const;
    virtual void setUserStoneTime(int64_t time);

    virtual ResourceProductivity* getWoodProductivity();
    virtual ResourceProductivity* getIronProductivity();
    virtual ResourceProductivity* getFoodProductivity();
    virtual ResourceProductivity* getGoldProductivity();
    virtual ResourceProductivity* getStoneProductivity();

    virtual double getWoodUpperLimit() const;
    virtual double getIronUpperLimit() const;
    virtual double getFoodUpperLimit() const;
    virtual double getGoldUpperLimit() const;
    virtual double getStoneUpperLimit() const;

    virtual ResourceConsumption* getFoodConsumption();

    // A server record of the city: its amounts set anew as of now. A resource
    // the record lacks is first advanced to now, so its production so far is
    // kept; a negative amount reads as 0.
    void fromValueMap(const engine::ValueMap& record);
    // "id", "x", "y" and the five stored amounts and "diamond".
    engine::ValueMap toValueMap() const;

    // Recomputes the five productions and storage limits from the buildings
    // and the player's effects.
    void updateResource();

    // The amounts advanced to now; each call stores the result (the live
    // amounts are the city's cache of the present, so a const city moves too).
    double getWood() const;
    double getIron() const;
    double getFood() const;
    double getGold() const;
    double getStone() const;

    // Through the player's city; 0 outside WOOD..STONE.
    double getResource(ResourceType type);
    // Any value outside WOOD..STONE gives the food record.
    ResourceProductivity* getResourceProductivity(ResourceType type);
    // 0 outside WOOD..STONE.
    double getResourceUpperLimit(ResourceType type) const;
    // The troops eat more than the farms give (as of the last getFood and updateResource).
    bool isFoodDecreasing() const;

    void onResourceBuildingUpdated(const engine::Notice& sender);
    void onEffectListUpdated(const engine::Notice& sender);

    // Sum over the city's buildings of the type of their level's para1 / para2
    // (the city data store's buildings).
    static int32_t getTotalPara1(int32_t buildingType);
    static int32_t getTotalPara2(int32_t buildingType);

    // The steady reading in milliseconds: the amounts' clock.
    static int64_t now();

private:
    // Advances wood, iron, gold or stone.
    static double advance(double& amount, int64_t& time, const ResourceProductivity& rate, double limit);

    int32_t id_ = 0;
    int32_t x_ = 0;
    int32_t y_ = 0;
    engine::Vec2 pos_;
    double diamond_ = 0;

    double serverWood_ = 0;
    double serverIron_ = 0;
    double serverFood_ = 0;
    double serverGold_ = 0;
    double serverStone_ = 0;
    int64_t serverTime_ = 0;

    mutable double userWood_ = 0;
    mutable double userIron_ = 0;
    mutable double userFood_ = 0;
    mutable double userGold_ = 0;
    mutable double userStone_ = 0;
    mutable int64_t userWoodTime_ = 0;
    mutable int64_t userIronTime_ = 0;
    mutable int64_t userFoodTime_ = 0;
    mutable int64_t userGoldTime_ = 0;
    mutable int64_t userStoneTime_ = 0;

    ResourceProductivity woodProductivity_;
    ResourceProductivity ironProductivity_;
    ResourceProductivity foodProductivity_;
    ResourceProductivity goldProductivity_;
    ResourceProductivity stoneProductivity_;

    double woodUpperLimit_ = 0;
    double ironUpperLimit_ = 0;
    double foodUpperLimit_ = 0;
    double goldUpperLimit_ = 0;
    double stoneUpperLimit_ = 0;

    mutable ResourceConsumption foodConsumption_;
};
