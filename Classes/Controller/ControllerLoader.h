#pragma once
// Brings every controller into existence when the loading screen starts, so
// each registers its observers (in its init) before anything it waits for can
// be posted. Controllers are made once per engine life (core/ProcessInstance.h);
// start may run again at every start of the loading scene and then only
// repeats the start calls.
// GL thread only: the loading screen starts it; no lock.

#include "base/RefCounted.h"

class ControllerLoader : public engine::RefCounted {
public:
    static ControllerLoader* getInstance();

    bool init() { return true; }
    // The controllers in alphabetical order of their classes; the item and
    // VIP controllers are made on their first use instead.
    void start();

private:
    ControllerLoader() = default;
};
