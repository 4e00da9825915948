/*
 * Keeps five resource amounts current between server records. A building or effect notice runs
 * updateResource, which rewrites the hourly rates and storage limits; fromValueMap overwrites
 * amounts with what the server sent. The advancing getters (getWood and its siblings) then add
 * rate times elapsed time to the stored amount and write back both the amount and its time stamp.
 * Amount and stamp have to move together, or a stretch of time would be counted twice or lost.
 * Rates and limits start at 0, so production adds nothing before updateResource has run.
 */
#include "Data/Village.h"

#include <array>
#include <map>
#include <string>

#include "Config/Building/BuildingConfig.h"
#include "Constants/CommonUtils.h"
#include "Constants/ValueMapUtils.h"
#include "Data/Battle/BarrackData.h"
#include "Data/Building/Building.h"
#include "Data/Effect/EffectDataManager.h"
#include "Data/GameUser.h"
#include "Logic/Building/BuildingConstants.h"
#include "Logic/Notices.h"
#include "base/SaturatingMath.h"
#include "core/Clock.h"
#include "core/NotificationCenter.h"

namespace {

// Each single-resource id is paired with its building type in updateResource. The all-resources
// effect is added on top of the single one for each of the five, and the upkeep reduction is used
// only by getFood, where its percents are subtracted.
constexpr int32_t kEffectWood = 1000;
constexpr int32_t kEffectIron = 1001;
constexpr int32_t kEffectFood = 1002;
constexpr int32_t kEffectGold = 1003;
constexpr int32_t kEffectAllResources = 1004;
constexpr int32_t kEffectStone = 1005;
constexpr int32_t kEffectUpkeepReduction = 3060;

// The resource buildings whose level tables give production (para1) and storage (para2).
constexpr int32_t kWoodBuildingType = 102000;
constexpr int32_t kIronBuildingType = 101900;
constexpr int32_t kFoodBuildingType = 101800;
constexpr int32_t kGoldBuildingType = 100900;
constexpr int32_t kStoneBuildingType = 102500;

// Has to run before addPercents, which accumulates: without it each recomputation would stack the
// same percents on the previous ones. The base, the effect id and the total are left alone.
void clearPercents(ResourceProductivity& record) {
    record.detailPercentBuilding = 0;
    record.detailPercentEquipment = 0;
    record.detailPercentItem = 0;
    record.detailPercentSkill = 0;
    record.detailPercentVIP = 0;
    record.detailPercentTech = 0;
    record.detailPercentKingdom = 0;
}

// Adds instead of assigning, so several effects can share one record: 10 from the resource's own
// effect and 5 from the all-resources effect leave 15 in the same field.
void addPercents(ResourceProductivity& record, const EffectData& effect) {
    record.detailPercentBuilding += effect.getDetailPercentBuilding();
    record.detailPercentEquipment += effect.getDetailPercentEquipment();
    record.detailPercentItem += effect.getDetailPercentItem();
    record.detailPercentSkill += effect.getDetailPercentSkill();
    record.detailPercentVIP += effect.getDetailPercentVIP();
    record.detailPercentTech += effect.getDetailPercentTech();
    record.detailPercentKingdom += effect.getDetailPercentKingdom();
}

// Gives an empty pointer when there is no effect manager, so callers test the result and treat a
// missing effect as adding no percents.
std::shared_ptr<EffectData> effectData(int32_t effectId) {
    EffectDataManager* effects = EffectDataManager::getInstance();
    return effects != nullptr ? effects->getEffectData(effectId) : nullptr;
}

// Calls the given getter on the player's city, not on the object the caller may be working with.
// The local shared pointer holds the city for the length of the call; with no user or no city the
// amount is 0.
double cityAmount(double (Village::*amount)() const) {
    const GameUser* user = GameUser::getInstance();
    const std::shared_ptr<Village> village = user != nullptr ? user->getVillage() : nullptr;
    return village ? ((*village).*amount)() : 0.0;
}

// Milliseconds since an amount's time, on the steady reading.
double elapsedMillis(int64_t now, int64_t since) { return static_cast<double>(engine::saturatingSub(now, since)); }

}  // namespace

double ResourceProductivity::getTotalEffect() const {
    return detailPercentBuilding + detailPercentEquipment + detailPercentItem + detailPercentSkill +
           detailPercentVIP + detailPercentTech + detailPercentKingdom;
}

// Both callbacks capture this, so they may not outlive the object; the destructor removes the same
// two subscriptions by observer and name. A subscription added here needs its counterpart there.
Village::Village() {
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(
        this, [this](const engine::Notice& sender) { onResourceBuildingUpdated(sender); }, BUILDING_UPDATED);
    centre.addObserver(
        this, [this](const engine::Notice& sender) { onEffectListUpdated(sender); }, notice::kUiEffectListUpdated);
}

// Once the notification centre is gone there is nothing left to unsubscribe from, so the check
// comes before getInstance is called.
Village::~Village() {
    if (engine::NotificationCenter::isInstanceGone()) return;
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.removeObserver(this, BUILDING_UPDATED);
    centre.removeObserver(this, notice::kUiEffectListUpdated);
}

int32_t Village::getId() const { return id_; }
void Village::setId(int32_t id) { id_ = id; }
int32_t Village::getX() const { return x_; }
// Leaves pos_ as it is, as setY does; only fromValueMap rebuilds pos_ from the two coordinates.
void Village::setX(int32_t x) { x_ = x; }
int32_t Village::getY() const { return y_; }
void Village::setY(int32_t y) { y_ = y; }
engine::Vec2 Village::getPos() const { return pos_; }
void Village::setPos(const engine::Vec2& pos) { pos_ = pos; }
double Village::getDiamond() const { return diamond_; }
void Village::setDiamond(double diamond) { diamond_ = diamond; }

// The server amounts stay as they were last set: the advancing getters write only the user amounts
// and their times.
double Village::getServerWood() const { return serverWood_; }
void Village::setServerWood(double value) { serverWood_ = value; }
double Village::getServerIron() const { return serverIron_; }
void Village::setServerIron(double value) { serverIron_ = value; }
double Village::getServerFood() const { return serverFood_; }
void Village::setServerFood(double value) { serverFood_ = value; }
double Village::getServerGold() const { return serverGold_; }
void Village::setServerGold(double value) { serverGold_ = value; }
double Village::getServerStone() const { return serverStone_; }
void Village::setServerStone(double value) { serverStone_ = value; }
int64_t Village::getServerTime() const { return serverTime_; }
void Village::setServerTime(int64_t time) { serverTime_ = time; }

double Village::getUserWood() const { return userWood_; }
// Changes the amount but not its stamp. The next getWood still adds production since the old
// userWoodTime_, so a fresh amount needs setUserWoodTime as well, as fromValueMap does. The same
// holds for the other four.
void Village::setUserWood(double wood) { userWood_ = wood; }
double Village::getUserIron() const { return userIron_; }
void Village::setUserIron(double iron) { userIron_ = iron; }
double Village::getUserFood() const { return userFood_; }
void Village::setUserFood(double food) { userFood_ = food; }
double Village::getUserGold() const { return userGold_; }
void Village::setUserGold(double gold) { userGold_ = gold; }
double Village::getUserStone() const { return userStone_; }
void Village::setUserStone(double stone) { userStone_ = stone; }

int64_t Village::getUserWoodTime() const { return userWoodTime_; }
void Village::setUserWoodTime(int64_t time) { userWoodTime_ = time; }
int64_t Village::getUserIronTime() const { return userIronTime_; }
void Village::setUserIronTime(int64_t time) { userIronTime_ = time; }
int64_t Village::getUserFoodTime() const { return userFoodTime_; }
void Village::setUserFoodTime(int64_t time) { userFoodTime_ = time; }
int64_t Village::getUserGoldTime() const { return userGoldTime_; }
void Village::setUserGoldTime(int64_t time) { userGoldTime_ = time; }
int64_t Village::getUserStoneTime() const { return userStoneTime_; }
void Village::setUserStoneTime(int64_t time) { userStoneTime_ = time; }

// These pointers lead into this object: they are valid only while the city lives, and
// updateResource rewrites the records in place.
ResourceProductivity* Village::getWoodProductivity() { return &woodProductivity_; }
ResourceProductivity* Village::getIronProductivity() { return &ironProductivity_; }
ResourceProductivity* Village::getFoodProductivity() { return &foodProductivity_; }
ResourceProductivity* Village::getGoldProductivity() { return &goldProductivity_; }
ResourceProductivity* Village::getStoneProductivity() { return &stoneProductivity_; }

double Village::getWoodUpperLimit() const { return woodUpperLimit_; }
double Village::getIronUpperLimit() const { return ironUpperLimit_; }
double Village::getFoodUpperLimit() const { return foodUpperLimit_; }
double Village::getGoldUpperLimit() const { return goldUpperLimit_; }
double Village::getStoneUpperLimit() const { return stoneUpperLimit_; }

// Filled by getFood, not by updateResource, so before the first getFood it holds only zeros.
ResourceConsumption* Village::getFoodConsumption() { return &foodConsumption_; }

// Stamps given to the time setters must come from this clock. A wall-clock value would make the
// elapsed time in advance and getFood meaningless.
int64_t Village::now() { return engine::Clock::steadyMillis(); }

// Accepts partial records: a key that is absent leaves its field untouched, except that resource
// amounts are brought up to now.
void Village::fromValueMap(const engine::ValueMap& record) {
    if (valuemap_contains_key(record, "id")) setId(try_get_int_value(record, "id", 0));
    if (valuemap_contains_key(record, "x")) setX(try_get_int_value(record, "x", 0));
    if (valuemap_contains_key(record, "y")) setY(try_get_int_value(record, "y", 0));
    pos_ = engine::Vec2(static_cast<float>(x_), static_cast<float>(y_));

    // One row ties a record key to the members that handle that resource, so that both loops below
    // treat the five alike.
    struct Resource {
        const char* key;
        void (Village::*setServer)(double);
        void (Village::*setUser)(double);
        void (Village::*setUserTime)(int64_t);
        double (Village::*advanced)() const;
    };
    // Holds only member pointers and no object, so one static table serves each city; the loops
    // apply it with this->*.
    static const std::array<Resource, 5> resources = {{
        {"wood", &Village::setServerWood, &Village::setUserWood, &Village::setUserWoodTime, &Village::getWood},
        {"iron", &Village::setServerIron, &Village::setUserIron, &Village::setUserIronTime, &Village::getIron},
        {"food", &Village::setServerFood, &Village::setUserFood, &Village::setUserFoodTime, &Village::getFood},
        {"gold", &Village::setServerGold, &Village::setUserGold, &Village::setUserGoldTime, &Village::getGold},
        {"stone", &Village::setServerStone, &Village::setUserStone, &Village::setUserStoneTime, &Village::getStone},
    }};

    for (const Resource& r : resources) {
        if (valuemap_contains_key(record, r.key)) (this->*r.setServer)(try_get_amount_value(record, r.key, 0));
    }
    // Set for each record, even one that carries no resource amount.
    setServerTime(now());
    for (const Resource& r : resources) {
        // The stamp is renewed with the amount, so production from before the record is not added
        // to it again. A record with only "wood" at 500 sets wood to 500 as of now, while iron,
        // food, gold and stone are advanced and keep their growth.
        if (valuemap_contains_key(record, r.key)) {
            (this->*r.setUser)(try_get_amount_value(record, r.key, 0));
            (this->*r.setUserTime)(now());
        } else {
            // Keeps what was produced since the last read; moves the time to now.
            (this->*r.advanced)();
        }
    }
    if (valuemap_contains_key(record, "diamond")) setDiamond(try_get_amount_value(record, "diamond", 0));
}

// Writes the amounts as of their last read, without advancing them, under the keys fromValueMap
// reads. The time stamps are not included, so reading the map back counts the amounts from the
// moment of that reading.
engine::ValueMap Village::toValueMap() const {
    return {{"id", id_},          {"x", x_},          {"y", y_},
            {"wood", userWood_},  {"iron", userIron_}, {"food", userFood_},
            {"gold", userGold_},  {"stone", userStone_}, {"diamond", diamond_}};
}

void Village::updateResource() {
    struct Production {
        int32_t buildingType;
        int32_t effectId;
        ResourceProductivity* record;
        double* limit;
    };
    // Unlike the table in fromValueMap this one points into the current object, so it is built on
    // each call and must not become static.
    const std::array<Production, 5> productions = {{
        {kWoodBuildingType, kEffectWood, &woodProductivity_, &woodUpperLimit_},
        {kIronBuildingType, kEffectIron, &ironProductivity_, &ironUpperLimit_},
        {kFoodBuildingType, kEffectFood, &foodProductivity_, &foodUpperLimit_},
        {kGoldBuildingType, kEffectGold, &goldProductivity_, &goldUpperLimit_},
        {kStoneBuildingType, kEffectStone, &stoneProductivity_, &stoneUpperLimit_},
    }};

    // The new limits wait here until all five totals are computed; the last loop stores them.
    std::array<double, 5> limits{};
    for (std::size_t i = 0; i < productions.size(); ++i) {
        // Base and effect id are set for all five first, because the next loop reads effectId back
        // from the record.
        productions[i].record->baseValue = static_cast<double>(getTotalPara1(productions[i].buildingType));
        productions[i].record->effectId = productions[i].effectId;
        limits[i] = static_cast<double>(getTotalPara2(productions[i].buildingType));
    }
    for (const Production& p : productions) {
        ResourceProductivity& record = *p.record;
        clearPercents(record);
        // The resource's own effect and the shared one are summed into the same fields; one that
        // is missing is skipped.
        for (int32_t effectId : {record.effectId, kEffectAllResources}) {
            if (std::shared_ptr<EffectData> effect = effectData(effectId)) addPercents(record, *effect);
        }
        // Starts at 100 so that no bonus means the plain base. A base of 2000 with 10 percent from
        // buildings and 5 from tech gives 115 percent, so 2300 an hour.
        double percent = 100.0;
        percent += record.detailPercentBuilding;
        percent += record.detailPercentEquipment;
        percent += record.detailPercentItem;
        percent += record.detailPercentSkill;
        percent += record.detailPercentVIP;
        percent += record.detailPercentTech;
        percent += record.detailPercentKingdom;
        // Percents that sum below -100 make this negative; advance then treats the rate as no
        // production, while getFood takes it into the net rate.
        record.totalValue = record.baseValue * percent / 100.0;
    }
    for (std::size_t i = 0; i < productions.size(); ++i) *productions[i].limit = limits[i];
}

// The rate is per hour and the clock in milliseconds, hence the division by 3600 and 1000. At 3600
// an hour, 10000 ms add 10; an amount of 95 under a limit of 100 would reach 105 and is stored as
// 100.
double Village::advance(double& amount, int64_t& time, const ResourceProductivity& rate, double limit) {
    const int64_t at = now();
    // An amount at or above the limit is kept, not cut down to it. The stamp still moves, so time
    // spent with full storage or without production is not credited later, when there is room
    // again.
    if (rate.totalValue <= 0 || limit <= amount) {
        time = at;
        return amount;
    }
    // Fractions stay in the stored amount. Rounding here would lose growth when reads come close
    // together, since one millisecond at 3600 an hour adds only 0.001.
    const double grown = amount + elapsedMillis(at, time) * rate.totalValue / 3600.0 / 1000.0;
    double next = limit > grown ? grown : limit;
    // Written as a negation so that a NaN in next becomes 0 too, not just a negative value.
    if (!(next > 0)) next = 0;
    amount = next;
    time = at;
    return next;
}

double Village::getWood() const { return advance(userWood_, userWoodTime_, woodProductivity_, woodUpperLimit_); }
double Village::getIron() const { return advance(userIron_, userIronTime_, ironProductivity_, ironUpperLimit_); }
double Village::getGold() const { return advance(userGold_, userGoldTime_, goldProductivity_, goldUpperLimit_); }
double Village::getStone() const {
    return advance(userStone_, userStoneTime_, stoneProductivity_, stoneUpperLimit_);
}

// Does not use advance because food can shrink. The upkeep is worked out again on each read, since
// the two notices the city subscribes to lead only to updateResource, which leaves
// foodConsumption_ alone.
double Village::getFood() const {
    foodConsumption_.baseValue = static_cast<double>(BarrackData::getAllUpkeep());
    clearPercents(foodConsumption_);
    if (std::shared_ptr<EffectData> reduction = effectData(kEffectUpkeepReduction)) {
        addPercents(foodConsumption_, *reduction);
    }
    // Here the percents lower the base: an upkeep of 1000 with a total reduction of 20 gives 80
    // percent, so 800 an hour.
    double percent = 100.0;
    percent -= foodConsumption_.detailPercentBuilding;
    percent -= foodConsumption_.detailPercentEquipment;
    percent -= foodConsumption_.detailPercentItem;
    percent -= foodConsumption_.detailPercentSkill;
    percent -= foodConsumption_.detailPercentVIP;
    percent -= foodConsumption_.detailPercentTech;
    percent -= foodConsumption_.detailPercentKingdom;
    foodConsumption_.totalValue = foodConsumption_.baseValue * percent / 100.0;

    const int64_t at = now();
    const double net = foodProductivity_.totalValue - foodConsumption_.totalValue;
    // With 500 produced and 2300 eaten an hour, net is -1800, and 10000 ms take 5 from the stored
    // food.
    const double grown = userFood_ + elapsedMillis(at, userFoodTime_) * net / 3600.0 / 1000.0;
    double next = userFood_;
    // At or over the limit a surplus adds nothing, but a shortage still drains. With a limit of
    // 1000, a stored 1200 stays 1200 under a surplus and falls to 1195 in the example above; it is
    // not cut to 1000.
    if (foodUpperLimit_ <= userFood_) {
        if (foodProductivity_.totalValue < foodConsumption_.totalValue) next = grown > 0 ? grown : 0;
    } else {
        // Below the limit food is held between 0 and the limit, so a shortage that lasts longer
        // than the stock ends at 0.
        next = foodUpperLimit_ > grown ? grown : foodUpperLimit_;
        if (!(next > 0)) next = 0;
    }
    userFood_ = next;
    userFoodTime_ = at;
    return next;
}

// Reads the player's city through GameUser, whereas getResourceProductivity and
// getResourceUpperLimit answer for this object. The lambdas capture nothing, which lets them be
// stored as plain function pointers in a table built on the first call.
double Village::getResource(ResourceType type) {
    using Reader = double (*)();
    static const std::map<ResourceType, Reader> readers = [] {
        return std::map<ResourceType, Reader>{
            {WOOD, [] { return cityAmount(&Village::getWood); }},
            {IRON, [] { return cityAmount(&Village::getIron); }},
            {FOOD, [] { return cityAmount(&Village::getFood); }},
            {GOLD, [] { return cityAmount(&Village::getGold); }},
            {STONE, [] { return cityAmount(&Village::getStone); }},
        };
    }();
    auto it = readers.find(type);
    return it != readers.end() ? it->second() : 0.0;
}

ResourceProductivity* Village::getResourceProductivity(ResourceType type) {
    switch (type) {
        case WOOD:
            return &woodProductivity_;
        case IRON:
            return &ironProductivity_;
        case GOLD:
            return &goldProductivity_;
        case STONE:
            return &stoneProductivity_;
        case FOOD:
        // Sharing the food case means the result is never null.
        default:
            return &foodProductivity_;
    }
}

double Village::getResourceUpperLimit(ResourceType type) const {
    switch (type) {
        case WOOD:
            return woodUpperLimit_;
        case IRON:
            return ironUpperLimit_;
        case FOOD:
            return foodUpperLimit_;
        case GOLD:
            return goldUpperLimit_;
        case STONE:
            return stoneUpperLimit_;
        default:
            return 0;
    }
}

// The comparison is strict, so equal production and upkeep do not count as decreasing. It compares
// rates only and may be true while the stored food is already 0.
bool Village::isFoodDecreasing() const { return foodConsumption_.totalValue > foodProductivity_.totalValue; }

// Which building or effect changed is not looked at: either notice recomputes all five resources.
void Village::onResourceBuildingUpdated(const engine::Notice& /*sender*/) { updateResource(); }
void Village::onEffectListUpdated(const engine::Notice& /*sender*/) { updateResource(); }

int32_t Village::getTotalPara1(int32_t buildingType) { return Building::getTotalPara1(buildingType); }
int32_t Village::getTotalPara2(int32_t buildingType) { return Building::getTotalPara2(buildingType); }
