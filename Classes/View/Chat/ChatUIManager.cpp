/*
 * Turns chat-data updates into text sizes stored on the message records. An update notice starts a
 * pass over the world channel and then the alliance one: records whose stored size is still zero
 * are gathered, measured together and given their sizes through the shared pointers, so whoever
 * holds the same records sees them. The zero size is the only marker of work left, so a message
 * that misses one pass is gathered by a later one. Listeners are told once the pass is done.
 */
#include "View/Chat/ChatUIManager.h"

#include <new>
#include <utility>

#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Logic/User/UserManager.h"
#include "View/Widget/MeasuringLabel.h"
#include "core/NotificationCenter.h"
#include "core/ProcessInstance.h"
#include "ui/Text.h"
#include "ui/Widget.h"

namespace {
// Both sides must be zero: a size of 0 by 32 counts as measured and is not gathered again.
bool unmeasured(const engine::Size& size) { return size.width == 0 && size.height == 0; }
}  // namespace

ChatUIManager* ChatUIManager::getInstance() {
    // The engine's reset drops the observer with every other one.
    return engine::process_instance::once<ChatUIManager>([] { return new (std::nothrow) ChatUIManager(); },
                                                         &ChatUIManager::reset);
}

// The texts go with the engine's reset, never at the process's end, when the
// engine is gone.
ChatUIManager::~ChatUIManager() = default;

void ChatUIManager::reset() {
    enabled_ = false;
    // The cleared pointers make initText and initTranslateDescText build new texts on the next
    // pass; the measured line width is kept.
    for (engine::Text** text : {&measuringText_, &translateDescText_}) {
        if (*text != nullptr) (*text)->release();
        *text = nullptr;
    }
}

void ChatUIManager::setEnabled(bool enabled) {
    enabled_ = enabled;
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    if (enabled) {
        centre.addObserver(
            this, [this](const engine::Notice& object) { onChatUpdated(object); }, UserManager::kMessageUpdated);
    } else {
        centre.removeObserver(this, UserManager::kMessageUpdated);
    }
}

void ChatUIManager::onChatUpdated(const engine::Notice& object) {
    if (!enabled_) return;
    // Measuring comes first, so that a listener reading a message's size on the notice below finds
    // the result of this pass.
    doUpdateUI();
    engine::NotificationCenter::getInstance().postNotification(kMessageInfoUpdated, object);
}

void ChatUIManager::doUpdateUI() {
    initText();
    initTranslateDescText();
    ChatDataManager* chat = ChatDataManager::getInstance();
    if (chat == nullptr) return;
    const ChatDataManager::MessageMap world = chat->getWorldMessageDatas();
    initMessageSizes(world);
    initTranslatedMessageSizes(world);
    const ChatDataManager::MessageMap alliance = chat->getAllianceMessageDatas();
    initMessageSizes(alliance);
    initTranslatedMessageSizes(alliance);
}

void ChatUIManager::initMessageSizes(const ChatDataManager::MessageMap& messages) {
    std::vector<std::shared_ptr<MessageData>> collected;
    // Only collected messages count towards the limit; cards and measured messages are walked
    // past. With 250 unmeasured texts, successive passes take 100, 100 and 50, as long as each
    // batch is stored.
    for (auto it = messages.rbegin(); it != messages.rend() && collected.size() < kBatchLimit; ++it) {
        const std::shared_ptr<MessageData>& message = it->second;
        if (!message) continue;
        if (message->getType() == MessageData::kAllianceCard) {
            message->setMessageSize(engine::Size(kCardWidth, kCardHeight));
            continue;
        }
        if (unmeasured(message->getMessageSize())) collected.push_back(message);
    }
    measureBatch(collected, false);
}

void ChatUIManager::initTranslatedMessageSizes(const ChatDataManager::MessageMap& messages) {
    std::vector<std::shared_ptr<MessageData>> collected;
    for (auto it = messages.rbegin(); it != messages.rend() && collected.size() < kBatchLimit; ++it) {
        const std::shared_ptr<MessageData>& message = it->second;
        if (!message || !message->hasTranslatedMessage()) continue;
        // A translation has a size of its own, so one that arrives after the original was measured
        // is still picked up here.
        if (unmeasured(message->getTranslatedMessageSize())) collected.push_back(message);
    }
    measureBatch(collected, true);
}

void ChatUIManager::measureBatch(const std::vector<std::shared_ptr<MessageData>>& collected, bool translated) {
    if (collected.empty()) return;
    const std::vector<std::string> texts = measuring_label::textsOf(collected, translated);
    initText();
    // Without the measuring text nothing is stored; the messages keep their zero size and are
    // gathered again on the next pass.
    if (measuringText_ == nullptr) return;
    measuring_label::storeSizes(collected, measuring_label::measure(texts, measuringText_->getTextStyle()),
                                translated);
}

void ChatUIManager::initText() {
    if (measuringText_ == nullptr) {
        measuringText_ = measuring_label::make(kMeasureLayout, "Label_6", kTextFont, kTextFontSize,
                                               engine::Size(kTextWidth, kTextHeight));
    }
}

void ChatUIManager::initTranslateDescText() {
    if (translateDescText_ == nullptr) {
        translateDescText_ = measuring_label::make(kMeasureLayout, "Label_8", kTextFont, kDescFontSize,
                                                   engine::Size(kTextWidth, kTextHeight));
    }
    // A width above zero is final; while it is 0, each pass tries again. The width is that of the
    // line for "en", whatever language a message later shows there.
    if (translateDescText_ == nullptr || translateDescWidth_ > 0) return;
    translateDescText_->setString(game::ui::getText(kTranslateDescKey, std::vector<std::string>{"en"}));
    translateDescWidth_ = translateDescText_->getTextRenderInfo().width;
}
