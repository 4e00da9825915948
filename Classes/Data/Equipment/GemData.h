#pragma once
// One kind of gem the player owns and how many: the server's record id and
// uid, the gem table id (the store's key) and the count.
// GL thread: answers fill it and screens read it; no lock of its own.

#include <string>

#include "base/Value.h"

class GemData {
public:
    GemData() = default;
    virtual ~GemData();

    virtual int getId() const;
    virtual void setId(int id);
    virtual std::string getUID() const;
    virtual void setUID(std::string uid);
    virtual int getGemId() const;
    virtual void setGemId(int gemId);
    virtual int getGemNums() const;
    virtual void setGemNums(int gemNums);

    // "id", "uid", "gem_id", "gem_nums", each 0 or empty when absent; a
    // "config" map replaces the gem table row of its id.
    void fromValueMap(const engine::ValueMap& record);

private:
    int id_ = 0;
    std::string uid_;
    int gemId_ = 0;
    int gemNums_ = 0;
};
