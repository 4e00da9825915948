#pragma once
// The chat's text-measure cache: the laid-out size of every world and
// alliance message's text and translation, stored on the messages for the
// chat lists. While enabled (the bottom bar enables it for its life) it
// answers the chat data's "ui_message_updated" by measuring again and then
// posts "ui_message_info_updated" with the same object; while disabled it
// does neither. Every reset of the engine disables it.
//
// GL thread only.

#include <memory>

class ChatUIManager {
public:
    static constexpr const char* kMessageUpdated = "ui_message_updated";
    static constexpr const char* kMessageInfoUpdated = "ui_message_info_updated";
    // The chat row's text style the sizes are measured in.
    static constexpr float kTextFontSize = 20.0f;
    static constexpr float kTextWidth = 440.0f;

    // The process-wide instance, made once on first call; null only when it
    // could not be allocated.
    static ChatUIManager* getInstance();

    ChatUIManager(const ChatUIManager&) = delete;
    ChatUIManager& operator=(const ChatUIManager&) = delete;

    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    // Measures the texts of all world and alliance messages.
    void doUpdateUI();

private:
    ChatUIManager() = default;
    static void initInstance();
    void onMessageUpdated(void* object);

    bool enabled_ = false;
};
