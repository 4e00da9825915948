#include "View/Chat/ChatUIManager.h"

#include <mutex>
#include <new>
#include <utility>

#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "View/UIPoolManager.h"
#include "base/Log.h"
#include "core/Engine.h"
#include "core/NotificationCenter.h"
#include "ui/Text.h"
#include "ui/Widget.h"

namespace {
std::unique_ptr<ChatUIManager> g_instance;
std::once_flag g_once;
ChatUIManager::BatchMeasure g_measure;

bool unmeasured(const engine::Size& size) { return size.width == 0 && size.height == 0; }
}  // namespace

void ChatUIManager::setBatchMeasure(BatchMeasure measure) { g_measure = std::move(measure); }

ChatUIManager* ChatUIManager::getInstance() {
    std::call_once(g_once, &ChatUIManager::initInstance);
    return g_instance.get();
}

void ChatUIManager::initInstance() {
    g_instance.reset(new (std::nothrow) ChatUIManager());
    if (!g_instance) return;
    // The engine's reset drops the observer with every other one.
    engine::Engine::addResetHook([] {
        if (g_instance) g_instance->reset();
    });
}

// The texts go with the engine's reset, never at the process's end, when the
// engine is gone.
ChatUIManager::~ChatUIManager() = default;

void ChatUIManager::reset() {
    enabled_ = false;
    for (engine::Text** text : {&measuringText_, &translateDescText_}) {
        if (*text != nullptr) (*text)->release();
        *text = nullptr;
    }
}

void ChatUIManager::setEnabled(bool enabled) {
    enabled_ = enabled;
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    if (enabled) {
        centre.addObserver(this, [this](void* object) { onChatUpdated(object); }, kMessageUpdated);
    } else {
        centre.removeObserver(this, kMessageUpdated);
    }
}

void ChatUIManager::onChatUpdated(void* object) {
    if (!enabled_) return;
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
        if (unmeasured(message->getTranslatedMessageSize())) collected.push_back(message);
    }
    measureBatch(collected, true);
}

void ChatUIManager::measureBatch(const std::vector<std::shared_ptr<MessageData>>& collected, bool translated) {
    if (collected.empty()) return;
    std::vector<std::string> texts;
    texts.reserve(collected.size());
    for (const auto& message : collected) {
        texts.push_back(translated ? message->getTranslatedMessage() : message->getMessage());
    }
    initText();
    if (measuringText_ == nullptr) return;
    const engine::MultiTextRenderInfo result =
        g_measure ? g_measure(measuringText_, texts)
                  : engine::TextMetrics::multiTextRenderInfo(texts, measuringText_->getTextStyle());
    // A partial answer cannot be matched to its texts: they wait for the next update.
    if (result.infos.size() != collected.size()) return;
    for (std::size_t i = 0; i < collected.size(); ++i) {
        const engine::Size size(result.infos[i].width, result.infos[i].height);
        if (translated) {
            collected[i]->setTranslatedMessageSize(size);
        } else {
            collected[i]->setMessageSize(size);
        }
    }
}

void ChatUIManager::initText() {
    initText(&measuringText_, "Label_6", kTextFontSize);
    if (measuringText_ == nullptr) return;
    measuringText_->setContentSize(engine::Size(kTextWidth, kTextHeight));
    measuringText_->setTextAreaSize(engine::Size(kTextWidth, kTextHeight));
}

void ChatUIManager::initTranslateDescText() {
    initText(&translateDescText_, "Label_8", kDescFontSize);
    if (translateDescText_ == nullptr) return;
    translateDescText_->setContentSize(engine::Size(kTextWidth, kTextHeight));
    translateDescText_->setTextAreaSize(engine::Size(kTextWidth, kTextHeight));
    if (translateDescWidth_ > 0) return;
    translateDescText_->setString(game::ui::getText(kTranslateDescKey, std::vector<std::string>{"en"}));
    translateDescWidth_ = translateDescText_->getTextRenderInfo().width;
}

void ChatUIManager::initText(engine::Text** field, const std::string& name, int fontSize) {
    if (*field != nullptr) return;
    UIPoolManager* pool = UIPoolManager::getInstance();
    engine::Widget* layout = pool != nullptr ? pool->getWidget(kMeasureLayout) : nullptr;
    engine::Text* source = ui_get_child_text(layout, name);
    if (source == nullptr) {
        ENGINE_ASSERT_LOG();
        if (layout != nullptr) pool->recycleWidget(layout);
        return;
    }
    engine::Text* clone = text_clone(source);
    if (pool != nullptr && layout != nullptr) pool->recycleWidget(layout);
    if (clone == nullptr) return;
    clone->retain();
    clone->setEnabled(false);
    clone->setTouchEnabled(false);
    clone->setSwallowTouches(false);
    clone->setFontName(kTextFont);
    clone->setFontSize(static_cast<float>(fontSize));
    clone->setTextHorizontalAlignment(engine::HAlign::Left);
    clone->setTextVerticalAlignment(engine::VAlign::Top);
    clone->setAnchorPoint(engine::Vec2(0, 0));
    clone->setPosition(engine::Vec2(0, 0));
    clone->setVisible(false);
    clone->setLineBreakWithoutSpaces(true);
    *field = clone;
}
