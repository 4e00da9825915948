#pragma once
// One casino event as the server keeps it: draw costs and animations per mode,
// texts and pictures, timing, state and chest. The class holds the events by id
// and as a list; the server's casino answers replace one event or the whole set.
// GL thread only; no lock.

#include "Constants/RowTable.h"
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Config/Casino/CasinoChest.h"
#include "base/Value.h"

class CasinoDesc;
using CasinoDescMap = std::unordered_map<int, std::shared_ptr<CasinoDesc>>;
using CasinoDescList = std::vector<std::shared_ptr<CasinoDesc>>;

// Final: records are freed through their own type, so no virtual destructor is needed.
class CasinoDesc final {
public:
    static constexpr const char* TABLE_NAME = "casino";
    // Draw modes ("model").
    static constexpr int MODEL_BASIC = 0;
    static constexpr int MODEL_ADVANCE = 1;
    static constexpr int MODEL_SENIOR = 2;

    CasinoDesc() = default;

    virtual int getId() const;
    virtual void setId(int id);
    virtual int getType() const;
    virtual void setType(int type);
    virtual double getCostBasic() const;
    virtual void setCostBasic(double cost);
    virtual double getCostAdvance() const;
    virtual void setCostAdvance(double cost);
    virtual double getCostSenior() const;
    virtual void setCostSenior(double cost);
    virtual int getTypeChip() const;
    virtual void setTypeChip(int typeChip);
    virtual int getGroup() const;
    virtual void setGroup(int group);
    virtual int getOrder() const;
    virtual void setOrder(int order);
    virtual int64_t getReadyTime() const;
    virtual void setReadyTime(int64_t time);
    virtual int64_t getStartTime() const;
    virtual void setStartTime(int64_t time);
    virtual int64_t getEndTime() const;
    virtual void setEndTime(int64_t time);
    virtual std::string getName() const;
    virtual void setName(std::string name);
    virtual std::string getDescription() const;
    virtual void setDescription(std::string description);
    virtual std::string getImage() const;
    virtual void setImage(std::string image);
    virtual std::string getBackground() const;
    virtual void setBackground(std::string background);
    virtual std::string getJsonBasic() const;
    virtual void setJsonBasic(std::string json);
    virtual std::string getJsonAdvance() const;
    virtual void setJsonAdvance(std::string json);
    virtual std::string getJsonSenior() const;
    virtual void setJsonSenior(std::string json);
    virtual std::string getBackgroundPos() const;
    virtual void setBackgroundPos(std::string pos);
    virtual std::string getArmaturePos() const;
    virtual void setArmaturePos(std::string pos);
    virtual int getStatus() const;
    virtual void setStatus(int status);
    virtual int getModel() const;
    virtual void setModel(int model);
    virtual int getTimesMax() const;
    virtual void setTimesMax(int timesMax);
    virtual int getTimes() const;
    virtual void setTimes(int times);

    // Null when the event has no chest.
    std::shared_ptr<CasinoChest> getCasinoChest() const;
    // The draw cost and the animation name of the current mode; any mode other
    // than advanced and senior counts as basic.
    double getCost() const;
    std::string getJson() const;

    // Every key with its default; the times as 64-bit milliseconds; a chest only
    // for a non-empty map "chest".
    void fromValueMap(RowView map);

    // Replaces the event of the record's id.
    static void addCasinoDesc(RowView map);
    // Replaces the whole set by the value maps of the answer's "casino_list";
    // elements that are not value maps are skipped.
    static void addCasinoDescs(const engine::ValueMap& params);
    // Adds every row of the table "casino"; not run at start.
    static void loadCasinoDesc();
    // The events in the id map's order (not sorted).
    static const CasinoDescList& getCasinoDescs();
    static std::shared_ptr<CasinoDesc> getCasinoDesc(int id);

private:
    // Empties the set.
    static void clearCasinoDescs();
    int _id = 0;
    int _type = 0;
    double _costBasic = 0.0;
    double _costAdvance = 0.0;
    double _costSenior = 0.0;
    int _typeChip = 0;
    int _group = 0;
    int _order = 0;
    int64_t _readyTime = 0;
    int64_t _startTime = 0;
    int64_t _endTime = 0;
    std::string _name;
    std::string _description;
    std::string _image;
    std::string _background;
    std::string _jsonBasic;
    std::string _jsonAdvance;
    std::string _jsonSenior;
    std::string _backgroundPos;
    std::string _armaturePos;
    int _status = 0;
    int _model = 0;
    int _timesMax = 0;
    int _times = 0;
    std::shared_ptr<CasinoChest> _casinoChest;
};
