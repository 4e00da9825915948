#pragma once
// A customer-support platform that records the tags of every conversation
// and question list opened and shows nothing.

#include <string>
#include <vector>

#include "Plugin/HelpshiftPlatformSDK.h"

class RecordingSupportPlatform : public HelpshiftPlatformSDK {
public:
    void showConversation(const std::vector<std::string>& tags) override { conversations.push_back(tags); }
    void showFAQs(const std::vector<std::string>& tags) override { faqs.push_back(tags); }
    std::vector<std::vector<std::string>> conversations;
    std::vector<std::vector<std::string>> faqs;
};
