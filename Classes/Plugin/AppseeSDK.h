#pragma once
// The library's door to a session-analytics service: screens name themselves
// as they open, events are added, recording pauses and resumes around chosen
// screens, and each login decides whether this player's whole session is of
// interest (a stronghold level of at most 5, or purchases of at least 1000)
// and reports the login values as the event "login".
//
// The service is the platform's (engine::PlatformSlot<AppseePlatformSDK>),
// read afresh by every operation. The system gives none, so every operation
// stops at its null test; onUserLogin still decides the whole-session flag.
// GL thread only; no lock.

#include <memory>
#include <string>

#include "Plugin/AppseePlatformSDK.h"
#include "base/Value.h"

class AppseeSDK {
public:
    static constexpr const char* kLoginEvent = "login";
    // At this stronghold level or below a player's whole session is of interest.
    static constexpr int kWholeSessionMaxLevel = 5;
    // From this purchase sum on, too.
    static constexpr double kWholeSessionMinSum = 1000.0;

    // The process instance, made once on first call (init does
    // nothing); null only when it could not be allocated.
    static AppseeSDK* getInstance();

    AppseeSDK() = default;
    virtual ~AppseeSDK() = default;

    AppseeSDK(const AppseeSDK&) = delete;
    AppseeSDK& operator=(const AppseeSDK&) = delete;

    // Nothing to set up: no service is attached.
    void init();

    virtual void startScreen(const std::string& name);
    // With an empty value map.
    virtual void addEvent(const std::string& name);
    virtual void addEvent(const std::string& name, const engine::ValueMap& values);
    // Decides the whole-session flag, tells the service (resuming it for a
    // whole session) and adds the "login" event with "level",
    // "register_time", "sum" and the brackets "sum_1000", "sum_10000",
    // "sum_100000" (1 or 0).
    virtual void onUserLogin();
    // Both do nothing while the whole session is recorded.
    virtual void pause();
    virtual void resume();

    bool isWholeSession() const { return wholeSession; }

private:

    bool wholeSession = false;
};
