#pragma once
// One effect of the table "effect" for display: its name, the troops it
// concerns, its places in the boost lists and how its value is written. The
// class holds the table by effect id (not row id) and writes an effect's value
// as the short signed text of the boost lists.
// Any thread: the table is filled once by the table load's thread, then read on the GL thread.

#include "Constants/RowTable.h"
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Config/ConfigController.h"
#include "Constants/CommonUtils.h"
#include "base/Value.h"

class EffectData;
class EffectDesc;
using EffectDescMap = std::map<int, std::shared_ptr<EffectDesc>>;

// Final: records are freed through their own type, so no virtual destructor is needed.
class EffectDesc final {
public:
    static constexpr const char* TABLE_NAME = "effect";
    // How a value is written.
    static constexpr int kShowNumber = 0;
    static constexpr int kShowPercent = 1;
    static constexpr int kShowTime = 2;

    EffectDesc() = default;

    virtual int getId() const;
    virtual void setId(int id);
    virtual int getEffect() const;
    virtual void setEffect(int effect);
    virtual int getParamType() const;
    virtual void setParamType(int paramType);
    virtual std::string getName() const;
    virtual void setName(const std::string& name);
    virtual std::string getMilitary() const;
    virtual void setMilitary(const std::string& military);
    virtual std::vector<int> getMilitaryIds() const;
    virtual void setMilitaryIds(std::vector<int> militaryIds);
    virtual std::string getGeneral() const;
    virtual void setGeneral(const std::string& general);
    virtual std::vector<int> getGeneralIds() const;
    virtual void setGeneralIds(std::vector<int> generalIds);
    virtual std::string getSoldier() const;
    virtual void setSoldier(const std::string& soldier);
    virtual std::vector<int> getSoldierIds() const;
    virtual void setSoldierIds(std::vector<int> soldierIds);
    virtual std::string getPara1() const;
    virtual void setPara1(const std::string& para1);
    virtual std::string getPara2() const;
    virtual void setPara2(const std::string& para2);
    virtual int getOrder() const;
    virtual void setOrder(int order);
    virtual int getOrderCity() const;
    virtual void setOrderCity(int orderCity);
    virtual int getOrderEqu() const;
    virtual void setOrderEqu(int orderEqu);
    virtual int getOrderHero() const;
    virtual void setOrderHero(int orderHero);
    virtual int getView() const;
    virtual void setView(int view);
    virtual int getGroup() const;
    virtual void setGroup(int group);
    virtual int getShowType() const;
    virtual void setShowType(int showType);

    // Soldier ids are the "|"-pieces of "soldier" (an empty text gives [0]); the
    // military and general texts are kept as read, their id lists stay empty.
    void fromValueMap(RowView row);

    // The signed value text by show type: +1.5K, +12.5%, or a time whose sign is
    // turned (a positive number of seconds is a reduction: -01:30). An unknown
    // show type gives the empty text.
    std::string getEffectText(double value) const;
    // The text of the player's current value; null writes the show type's zero.
    std::string getEffectText(const std::shared_ptr<EffectData>& effect) const;

    // Fills the table from "effect", keyed by effect id; the first record of an
    // effect id stays.
    static void loadEffectDesc();
    // A pushed record; a record already held under its effect id stays.
    static void addEffectDesc(const engine::ValueMap& row);
    static const EffectDescMap& getEffectDescs();
    // By effect id; null when the table lacks it.
    static std::shared_ptr<EffectDesc> getEffectDesc(int effect);

private:
    friend class ConfigManager;
    // Empties the table: the engine's reset, through the table manager.
    static void clearEffectDescs();

    static void loadEffectDescFromTable(const ConfigController::ConfigData& table);
    int _id = 0;
    int _effect = 0;
    int _paramType = 0;
    std::string _name;
    std::string _military;
    std::vector<int> _militaryIds;
    std::string _general;
    std::vector<int> _generalIds;
    std::string _soldier;
    std::vector<int> _soldierIds;
    std::string _para1;
    std::string _para2;
    int _order = -1;
    int _orderCity = -1;
    int _orderEqu = -1;
    int _orderHero = -1;
    int _view = -1;
    int _group = -1;
    int _showType = -1;
};
