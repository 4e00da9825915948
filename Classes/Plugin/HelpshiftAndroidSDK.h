#pragma once
// The support desk of the Android host: each request is one call of a static
// method of "com/vantel/common/sdk/HelpshiftSDK" with the player's name, the
// device UID and the tags as a JSON array text.
// Any thread: each request is one host call; no state.

#include <string>
#include <vector>

#include "Plugin/HelpshiftPlatformSDK.h"

class HelpshiftAndroidSDK : public HelpshiftPlatformSDK {
public:
    HelpshiftAndroidSDK() = default;

    void showConversation(const std::vector<std::string>& tags) override;
    void showFAQs(const std::vector<std::string>& tags) override;

    // The tags as a JSON array of strings, in order.
    static std::string tagsToJson(const std::vector<std::string>& tags);
};

// Host calls: each looks its static method up on every call; a missing method
// is logged as "jni: no method: <method>" and nothing opens.
void java_helpshiftsdk_showConversation(const std::string& userName, const std::string& deviceUID,
                                        const std::string& tagsJson);
void java_helpshiftsdk_showFAQs(const std::string& userName, const std::string& deviceUID,
                                const std::string& tagsJson);
