#pragma once
// A session-analytics service, as pure operations (see AppseeSDK). The
// library makes no implementation of it.
// GL thread, as AppseeSDK calls it; no state.

#include <string>

#include "base/Value.h"

class AppseePlatformSDK {
public:
    virtual ~AppseePlatformSDK() = default;

    virtual void startScreen(const std::string& name) = 0;
    virtual void addEvent(const std::string& name, const engine::ValueMap& values) = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual void setWholeSession(bool wholeSession) = 0;
};
