#pragma once
// The support desk of a platform, as pure operations: open a conversation or
// the frequently asked questions, with the tags that sort the request.
// GL thread, as HelpshiftSDK calls it; no state.

#include <string>
#include <vector>

class HelpshiftPlatformSDK {
public:
    virtual ~HelpshiftPlatformSDK() = default;

    virtual void showConversation(const std::vector<std::string>& tags) = 0;
    virtual void showFAQs(const std::vector<std::string>& tags) = 0;
};
