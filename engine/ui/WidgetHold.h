#pragma once
// Holds a reference for a scope: a callback may remove and release the
// object it was called for, which must live until the caller is done.
// GL thread only, as the widgets it holds.

#include "base/RefCounted.h"

namespace engine {

class WidgetHold {
public:
    explicit WidgetHold(RefCounted* object) : object_(object) { object_->retain(); }
    ~WidgetHold() { object_->release(); }
    WidgetHold(const WidgetHold&) = delete;
    WidgetHold& operator=(const WidgetHold&) = delete;

private:
    RefCounted* object_;
};

}  // namespace engine
