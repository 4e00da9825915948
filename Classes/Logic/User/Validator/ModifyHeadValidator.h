#pragma once
// Checks a portrait change: the portrait must exist (1 to the heads count),
// then the change must be paid: one owned change item, or its gem price.
// Texts: "head id invalid", "W100005", "item config invalid", "W203005".
// A local object of its caller; GL thread.

#include "Logic/Validator/RequestValidator.h"

class ModifyHeadValidator : public RequestValidator {
public:
    ModifyHeadValidator() = default;

    bool validate() override;
    virtual int getHead() const;
    virtual void setHead(int head);
    virtual int getHeadsCount() const;
    virtual void setHeadsCount(int headsCount);
    virtual int getItemId() const;
    virtual void setItemId(int itemId);
    virtual bool getUseItem() const;
    virtual void setUseItem(bool useItem);

private:
    int head_ = 0;
    int headsCount_ = 0;
    int itemId_ = 0;
    bool useItem_ = false;
};
