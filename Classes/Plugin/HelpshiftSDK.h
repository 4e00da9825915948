#pragma once
// The support desk, which the host runs: a support conversation or the list of
// frequently asked questions. Every request carries the calling screen's tags,
// then a bracket of the player's total purchases ("r0" .. "r3", none without
// purchases or without an account record) and the kingdom ("k" + world server
// id). The desk is the platform's (engine::PlatformSlot<HelpshiftPlatformSDK>),
// read afresh by each request; init gives the Android one. Called on the GL
// thread.

#include <memory>
#include <string>
#include <vector>

#include "Plugin/HelpshiftPlatformSDK.h"

class HelpshiftSDK {
public:
    // The process instance, made and initialised once on first call from any
    // thread (with the Android platform); null only when it could not be
    // allocated. Lives until the process ends.
    static HelpshiftSDK* getInstance();

    virtual ~HelpshiftSDK() = default;
    HelpshiftSDK(const HelpshiftSDK&) = delete;
    HelpshiftSDK& operator=(const HelpshiftSDK&) = delete;

    // Gives the Android desk as the platform's.
    void init();

    virtual void showConversation();
    virtual void showConversation(const std::vector<std::string>& tags);
    virtual void showFAQs();
    virtual void showFAQs(const std::vector<std::string>& tags);

    // The caller's tags, then the purchase bracket (when any) and the kingdom.
    std::vector<std::string> getTags(const std::vector<std::string>& tags) const;
    // The bracket tag of a purchase sum; empty for a sum of 0 or less.
    static std::string purchaseBracket(double purchaseSum);

private:
    // Made by getInstance() alone: one for the process.
    HelpshiftSDK() = default;
};
