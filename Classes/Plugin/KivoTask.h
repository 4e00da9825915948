#pragma once
// One task of the GL-thread task queue: a notification name and its values.

#include <string>

#include "base/Value.h"

class KivoTask {
public:
    KivoTask();
    KivoTask(const std::string& name, const engine::ValueMap& values);

    std::string name;
    engine::ValueMap values;
};
