#pragma once
// Stand-in for one kingdom-war title: only its icon, which alliance news read; the title table comes with the world tables.

#include <map>
#include <memory>
#include <string>

#include "base/Value.h"

// Final: records are freed through their own type, so no virtual destructor is needed.
class KingdomWarTitleDesc final {
public:
    KingdomWarTitleDesc() = default;

    virtual int getId() const;
    virtual void setId(int id);
    virtual std::string getIcon() const;
    virtual void setIcon(std::string icon);

    void fromValueMap(const engine::ValueMap& row);

    // Stores a record under its id, replacing any record of that id.
    static void addKingdomWarTitleDesc(const engine::ValueMap& row);
    static std::shared_ptr<KingdomWarTitleDesc> getKingdomWarTitleDesc(int id);
    static void clearKingdomWarTitleDescs();

private:
    int _id = 0;
    std::string _icon;
};
