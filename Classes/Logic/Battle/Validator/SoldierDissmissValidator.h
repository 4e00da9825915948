#pragma once
// The twin of SoldierDismissValidator under its other spelling: the same
// fields and the same check. A local object of its caller; GL thread.

#include "Logic/Battle/Validator/SoldierDismissValidator.h"

class SoldierDissmissValidator : public SoldierDismissValidator {
public:
    SoldierDissmissValidator() = default;
    ~SoldierDissmissValidator() override = default;
};
