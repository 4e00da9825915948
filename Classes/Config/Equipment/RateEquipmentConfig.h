#pragma once
// One forge-rate row of the table "rate_equipment": a pattern of six piece
// counts per quality, from the lowest quality used upwards, and the six
// chances in percent of the result qualities that go with it. The class holds
// the table in row id order; rows are never replaced after loading.
// Any thread: the table is filled once by the table load's thread, then read on the GL thread.

#include <map>
#include <memory>

#include "Config/ConfigController.h"

class RateEquipmentConfig;
using RateEquipmentConfigMap = std::map<int, std::shared_ptr<RateEquipmentConfig>>;

// Final: records are freed through their own type, so no virtual destructor is needed.
class RateEquipmentConfig final {
public:
    static constexpr const char* TABLE_NAME = "rate_equipment";

    RateEquipmentConfig() = default;

    virtual int getId() const;
    virtual void setId(int id);
    virtual int getNum1() const;
    virtual void setNum1(int num);
    virtual int getNum2() const;
    virtual void setNum2(int num);
    virtual int getNum3() const;
    virtual void setNum3(int num);
    virtual int getNum4() const;
    virtual void setNum4(int num);
    virtual int getNum5() const;
    virtual void setNum5(int num);
    virtual int getNum6() const;
    virtual void setNum6(int num);
    virtual double getRate1() const;
    virtual void setRate1(double rate);
    virtual double getRate2() const;
    virtual void setRate2(double rate);
    virtual double getRate3() const;
    virtual void setRate3(double rate);
    virtual double getRate4() const;
    virtual void setRate4(double rate);
    virtual double getRate5() const;
    virtual void setRate5(double rate);
    virtual double getRate6() const;
    virtual void setRate6(double rate);

    // Fills the table from "rate_equipment"; the first row of an id stays.
    // Every one of the thirteen keys is required: a row that lacks one is
    // skipped with a log line, and the other rows load.
    static void loadRateEquipmentConfig();
    static const RateEquipmentConfigMap& getRateEquipmentConfigs();
    // Null when the table lacks the id.
    static std::shared_ptr<RateEquipmentConfig> getRateEquipmentConfig(int id);

private:
    friend class ConfigManager;
    // Empties the table: the engine's reset, through the table manager.
    static void clearRateEquipmentConfigs();

    static void loadRateEquipmentConfigFromTable(const ConfigController::ConfigData& table);
    int _id = 0;
    int _num1 = 0;
    int _num2 = 0;
    int _num3 = 0;
    int _num4 = 0;
    int _num5 = 0;
    int _num6 = 0;
    double _rate1 = 0.0;
    double _rate2 = 0.0;
    double _rate3 = 0.0;
    double _rate4 = 0.0;
    double _rate5 = 0.0;
    double _rate6 = 0.0;
};
