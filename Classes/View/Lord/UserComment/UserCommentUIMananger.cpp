#include "View/Lord/UserComment/UserCommentUIMananger.h"

#include <new>
#include <utility>

#include "Constants/ValueMapUtils.h"
#include "Constants/ui/ui.h"
#include "Data/GameUser.h"
#include "Data/User/UserComment.h"
#include "Data/User/UserCommentList.h"
#include "View/UIPoolManager.h"
#include "base/Log.h"
#include "core/Engine.h"
#include "core/NotificationCenter.h"
#include "ui/Text.h"

namespace {

UserCommentUIMananger::Measure& measureHook() {
    static UserCommentUIMananger::Measure hook;
    return hook;
}

engine::MultiTextRenderInfo measureWithLabel(const std::vector<std::string>& texts, engine::Text* label) {
    engine::TextStyle style;
    style.fontSize = label->getFontSize();
    style.areaWidth = label->getTextAreaSize().width;
    style.lineBreakWithoutSpaces = label->isLineBreakWithoutSpaces();
    return engine::TextMetrics::multiTextRenderInfo(texts, style);
}

}  // namespace

void UserCommentUIMananger::setMeasure(Measure measure) { measureHook() = std::move(measure); }

UserCommentUIMananger* UserCommentUIMananger::getInstance() {
    static UserCommentUIMananger* instance = [] {
        auto* made = new (std::nothrow) UserCommentUIMananger();
        if (made != nullptr) engine::Engine::addResetHook([made] { made->reset(); });
        return made;
    }();
    return instance;
}

UserCommentUIMananger::UserCommentUIMananger() { addObservers(); }

UserCommentUIMananger::~UserCommentUIMananger() {
    if (commentText != nullptr) commentText->release();
    if (sessionText != nullptr) sessionText->release();
    if (!engine::NotificationCenter::isInstanceGone()) {
        engine::NotificationCenter::getInstance().removeAllObservers(this);
    }
}

void UserCommentUIMananger::reset() {
    // The labels belong to the engine's node world: a reset ends them too.
    if (commentText != nullptr) commentText->release();
    if (sessionText != nullptr) sessionText->release();
    commentText = nullptr;
    sessionText = nullptr;
    addObservers();
}

void UserCommentUIMananger::addObservers() {
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.removeAllObservers(this);
    centre.addObserver(this, [this](void* object) { onUserCommentUpdated(object); }, kWallStored);
    centre.addObserver(this, [this](void* object) { onUserCommentSessionUpdated(object); }, kSessionStored);
    centre.addObserver(this, [this](void* object) { onUserCommentSessionUpdated(object); }, kSessionPushed);
}

void UserCommentUIMananger::onUserCommentUpdated(void* object) {
    if (object == nullptr) return;
    const auto& answer = *static_cast<const engine::ValueMap*>(object);
    const std::string owner = try_get_string_value(answer, "target_uid", "");
    if (owner.empty()) return;
    GameUser* user = GameUser::getInstance();
    const std::shared_ptr<UserCommentList> wall = user != nullptr ? user->getUserCommentList(owner) : nullptr;
    if (wall == nullptr) return;
    const Comments comments = wall->getComments();
    initText();
    if (commentText == nullptr) return;
    initMessageSizes(comments, commentText);
    initTranslatedMessageSizes(comments, commentText);
    engine::NotificationCenter::getInstance().postNotification(kWallMeasured, object);
}

void UserCommentUIMananger::onUserCommentSessionUpdated(void* object) {
    if (object == nullptr) return;
    const auto& answer = *static_cast<const engine::ValueMap*>(object);
    std::string owner = try_get_string_value(answer, "target_uid", "");
    if (owner.empty()) owner = try_get_string_value(answer, "comment_uid", "");
    if (owner.empty()) return;
    GameUser* user = GameUser::getInstance();
    const std::shared_ptr<UserCommentList> session = user != nullptr ? user->getUserCommentSession(owner) : nullptr;
    if (session == nullptr) return;
    const Comments comments = session->getComments();
    initSessionText();
    if (sessionText == nullptr) return;
    initMessageSizes(comments, sessionText);
    initTranslatedMessageSizes(comments, sessionText);
    engine::NotificationCenter::getInstance().postNotification(kSessionMeasured, object);
}

void UserCommentUIMananger::initMessageSizes(const Comments& comments, engine::Text* text) {
    measure(comments, text, false);
}

void UserCommentUIMananger::initTranslatedMessageSizes(const Comments& comments, engine::Text* text) {
    measure(comments, text, true);
}

void UserCommentUIMananger::measure(const Comments& comments, engine::Text* text, bool translated) {
    if (text == nullptr) return;
    Comments pending;
    std::vector<std::string> texts;
    for (const auto& comment : comments) {
        if (pending.size() >= kBatchLimit) break;
        if (comment == nullptr) continue;
        const engine::Size& size = translated ? comment->getTranslatedMessageSize() : comment->getMessageSize();
        if (size.width != 0 || size.height != 0) continue;
        pending.push_back(comment);
        texts.push_back(translated ? comment->getTranslatedMessage() : comment->getMessage());
    }
    if (pending.empty()) return;
    const engine::MultiTextRenderInfo result = measureHook() ? measureHook()(texts, text) : measureWithLabel(texts, text);
    // A batch that does not match stores nothing: the next arrival measures again.
    if (result.infos.size() != pending.size()) return;
    for (std::size_t i = 0; i < pending.size(); ++i) {
        const engine::Size size(result.infos[i].width, result.infos[i].height);
        if (translated) {
            pending[i]->setTranslatedMessageSize(size);
        } else {
            pending[i]->setMessageSize(size);
        }
    }
}

void UserCommentUIMananger::initText(const std::string& layout, engine::Text*& slot, const std::string& child,
                                     float fontSize) {
    if (slot != nullptr) return;
    UIPoolManager* pool = UIPoolManager::getInstance();
    engine::Widget* root = pool != nullptr ? pool->getWidget(layout) : nullptr;
    engine::Text* label = ui_get_child_text(root, child);
    if (label == nullptr) {
        ENGINE_ASSERT_LOG();
        if (root != nullptr) pool->recycleWidget(root);
        return;
    }
    slot = text_clone(label);
    pool->recycleWidget(root);
    if (slot == nullptr) return;
    slot->retain();
    slot->setEnabled(false);
    slot->setTouchEnabled(false);
    slot->setSwallowTouches(false);
    slot->setFontName(kFontName);
    slot->setFontSize(fontSize);
    slot->setTextHorizontalAlignment(engine::HAlign::Left);
    slot->setTextVerticalAlignment(engine::VAlign::Top);
    slot->setAnchorPoint(engine::Vec2(0, 0));
    slot->setPosition(engine::Vec2(0, 0));
    slot->setVisible(false);
    slot->setLineBreakWithoutSpaces(true);
}

void UserCommentUIMananger::initText() {
    initText(kWallLayout, commentText, "Label_text", 18);
    if (commentText == nullptr) return;
    commentText->setContentSize(engine::Size(460, 28));
    commentText->setTextAreaSize(engine::Size(460, 28));
}

void UserCommentUIMananger::initSessionText() {
    initText(kSessionLayout, sessionText, "Label_6", 24);
    if (sessionText == nullptr) return;
    sessionText->setContentSize(engine::Size(410, 32));
    sessionText->setTextAreaSize(engine::Size(410, 32));
}
