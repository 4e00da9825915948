#pragma once
// One row of the table "data_config": a named group of numbered constants
// k1..k100 and their tips k1_tips..k100_tips. Callers pick a value by its
// position (0 reads k1). Built by ConfigManager::getDataConfig on first use.
// GL thread only: built on lookup; no lock.

#include "Constants/RowTable.h"
#include <string>
#include <unordered_map>

#include "base/Value.h"

class DataConfig {
public:
    using ValueTable = std::unordered_map<std::string, double>;
    using TipTable = std::unordered_map<std::string, std::string>;

    DataConfig() = default;
    virtual ~DataConfig() = default;

    virtual std::string getId() const { return id_; }
    virtual void setId(const std::string& id) { id_ = id; }
    virtual const ValueTable& getValues() const { return values_; }
    virtual const TipTable& getTips() const { return tips_; }

    // "id", then k1, k2, ... up to the first missing number (at most 100),
    // then k1_tips, k2_tips, ... the same way.
    void fromValueMap(RowView row);

    // The value of "k<position + 1>"; 0.0 when the row lacks it.
    double getValue(int position) const;
    double getValue(const std::string& column) const;
    // The text of "k<position + 1>_tips"; "" when the row lacks it.
    std::string getTip(int position) const;
    std::string getTip(const std::string& column) const;

    static constexpr int kMaxColumns = 100;

private:
    std::string id_;
    ValueTable values_;
    TipTable tips_;
};
