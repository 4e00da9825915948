#pragma once
// Dismissing traps: a count above 0 and not above the player's traps of the kind. A local object of its caller; GL thread.

#include <string>

#include "Logic/Validator/RequestValidator.h"

class TrapDismissValidator : public RequestValidator {
public:
    TrapDismissValidator() = default;
    ~TrapDismissValidator() override = default;

    bool validate() override;
    virtual int getId() const;
    virtual void setId(int id);
    virtual int getNums() const;
    virtual void setNums(int nums);

private:
    int id_ = 0;
    int nums_ = 0;
};
