#pragma once
// One player on the player's block list: the server's entry id and the blocked
// player's user id, nickname, alliance short name, portrait and power.
// GL thread: answers fill it and screens read it; no lock of its own.

#include <cstdint>
#include <string>

#include "base/Value.h"

class BlacklistData {
public:
    BlacklistData() = default;
    virtual ~BlacklistData();

    // The entry id, distinct from the blocked player's user id.
    virtual int getId() const;
    virtual void setId(int id);
    virtual std::string getUID() const;
    virtual void setUID(std::string uid);
    virtual std::string getNickName() const;
    virtual void setNickName(std::string nickName);
    virtual std::string getAShortname() const;
    virtual void setAShortname(std::string shortName);
    virtual int getHead() const;
    virtual void setHead(int head);
    virtual int64_t getPower() const;
    virtual void setPower(int64_t power);

    // Reads "id", "black_uid", "nickname", "a_shortname", "head" and "power",
    // each only when present.
    void fromValueMap(const engine::ValueMap& record);

private:
    int id_ = 0;
    std::string uid_;
    std::string nickName_;
    std::string aShortname_;
    int head_ = 0;
    int64_t power_ = 0;
};
