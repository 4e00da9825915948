#pragma once
// The chat's text-measure cache: the laid-out size of every world and
// alliance message's text and translation, stored on the messages for the
// chat lists. While enabled (the bottom bar enables it for its life) it
// answers the chat data's "ui_message_updated" by measuring what is still
// unmeasured and then posts "ui_message_info_updated" with the same object;
// while disabled it does neither. Every reset of the engine disables it.
//
// Texts are measured in batches of at most 100 per channel and pass, newest
// first, in the message cell's font at its wrapping width; a batch whose
// answer does not hold one size per text stores nothing. It also measures,
// once, the width of the translated-from line under a translated message.
// The batches go to the platform text renderer's measure (MeasuringLabel.h)
// in the measuring text's own style.
//
// GL thread only.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "Data/Chat/ChatDataManager.h"
#include "2d/TextMetrics.h"
#include "core/Notice.h"

namespace engine {
class Text;
}

class ChatUIManager {
public:
    static constexpr const char* kMessageInfoUpdated = "ui_message_info_updated";
    // The cell layout the two measuring texts are taken from.
    static constexpr const char* kMeasureLayout = "new/mail_letter_detail_02_1";
    static constexpr const char* kTextFont = "Thonburi";
    static constexpr int kTextFontSize = 24;
    static constexpr int kDescFontSize = 18;
    static constexpr float kTextWidth = 410.0f;
    static constexpr float kTextHeight = 32.0f;
    static constexpr std::size_t kBatchLimit = 100;
    // An alliance card is never measured; it always takes this size.
    static constexpr float kCardWidth = 440.0f;
    static constexpr float kCardHeight = 130.0f;
    static constexpr const char* kTranslateDescKey = "202205";

    // The process-wide instance, made once on first call; null only when it
    // could not be allocated.
    static ChatUIManager* getInstance();

    ChatUIManager(const ChatUIManager&) = delete;
    ChatUIManager& operator=(const ChatUIManager&) = delete;
    ~ChatUIManager();

    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    // Measures what is unmeasured in the world channel, then the alliance one.
    void doUpdateUI();
    void initMessageSizes(const ChatDataManager::MessageMap& messages);
    void initTranslatedMessageSizes(const ChatDataManager::MessageMap& messages);
    // The width of the translated-from line; 0 until the first doUpdateUI.
    float getTranslateDescWidth() const { return translateDescWidth_; }

private:
    ChatUIManager() = default;
    // Disabled, and the measuring texts released (made again when next needed).
    void reset();
    void onChatUpdated(const engine::Notice& object);
    void initText();
    void initTranslateDescText();
    // Sets the sizes of the collected messages from one batch measure.
    void measureBatch(const std::vector<std::shared_ptr<MessageData>>& collected, bool translated);

    bool enabled_ = false;
    engine::Text* measuringText_ = nullptr;
    engine::Text* translateDescText_ = nullptr;
    float translateDescWidth_ = 0;
};
