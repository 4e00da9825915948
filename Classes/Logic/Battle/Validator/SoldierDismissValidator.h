#pragma once
// Dismissing soldiers: a count above 0 and not above the player's idle soldiers of the kind. A local object of its caller; GL thread.

#include <string>

#include "Logic/Validator/RequestValidator.h"

class SoldierDismissValidator : public RequestValidator {
public:
    SoldierDismissValidator() = default;
    ~SoldierDismissValidator() override = default;

    bool validate() override;
    virtual int getId() const;
    virtual void setId(int id);
    virtual int getNums() const;
    virtual void setNums(int nums);

private:
    int id_ = 0;
    int nums_ = 0;
};
