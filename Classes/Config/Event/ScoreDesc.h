#pragma once
// One scoring rule of an event: the kind of action that earns points, its
// display name and the points it earns. It has no table: the event data reads
// one from each entry of an event's score list.
// Any thread: a plain value; no shared state.

#include "Constants/RowTable.h"
#include <string>

#include "base/Value.h"

// Final: records are freed through their own type, so no virtual destructor is needed.
class ScoreDesc final {
public:
    // Action kinds of a kingdom killing event.
    static constexpr int TYPE_KINGDOM_KILLING_1 = 11;
    static constexpr int TYPE_KINGDOM_KILLING_2 = 12;

    ScoreDesc() = default;

    virtual int getId() const;
    virtual void setId(int id);
    virtual int getType() const;
    virtual void setType(int type);
    virtual std::string getName() const;
    virtual void setName(std::string name);
    virtual int getPoint() const;
    virtual void setPoint(int point);

    // "id", "type", "name" and "point"; missing keys read as 0 or "".
    void fromValueMap(RowView row);
    // The rule belongs to a kingdom killing event.
    bool isKingdomKillingEvent() const;

private:
    int _id = 0;
    int _type = 0;
    std::string _name;
    int _point = 0;
};
