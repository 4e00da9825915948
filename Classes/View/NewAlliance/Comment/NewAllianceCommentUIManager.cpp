#include "View/NewAlliance/Comment/NewAllianceCommentUIManager.h"

#include <memory>
#include <new>
#include <utility>

#include "Constants/ui/ui.h"
#include "Data/Alliance/AllianceComment.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "View/UIPoolManager.h"
#include "base/Log.h"
#include "core/Engine.h"
#include "core/NotificationCenter.h"
#include "ui/Text.h"

namespace {

NewAllianceCommentUIManager::Measure& measureHook() {
    static NewAllianceCommentUIManager::Measure hook;
    return hook;
}

}  // namespace

engine::MultiTextRenderInfo NewAllianceCommentUIManager::measureWithLabel(const std::vector<std::string>& texts,
                                                                          engine::Text* label) {
    engine::TextStyle style;
    style.fontSize = label->getFontSize();
    style.areaWidth = label->getTextAreaSize().width;
    style.lineBreakWithoutSpaces = label->isLineBreakWithoutSpaces();
    // The drawn height of all lines, not the label's fixed area height.
    return engine::TextMetrics::multiTextRenderInfo(texts, style);
}

void NewAllianceCommentUIManager::setMeasure(Measure measure) { measureHook() = std::move(measure); }

NewAllianceCommentUIManager* NewAllianceCommentUIManager::getInstance() {
    static NewAllianceCommentUIManager* instance = [] {
        auto* made = new (std::nothrow) NewAllianceCommentUIManager();
        if (made != nullptr) engine::Engine::addResetHook([made] { made->reset(); });
        return made;
    }();
    return instance;
}

NewAllianceCommentUIManager::NewAllianceCommentUIManager() { addObserver(); }

NewAllianceCommentUIManager::~NewAllianceCommentUIManager() {
    if (measuringText_ != nullptr) measuringText_->release();
    if (!engine::NotificationCenter::isInstanceGone()) {
        engine::NotificationCenter::getInstance().removeAllObservers(this);
    }
}

void NewAllianceCommentUIManager::reset() {
    // The label belongs to the engine's node world: a reset ends it too.
    if (measuringText_ != nullptr) measuringText_->release();
    measuringText_ = nullptr;
    addObserver();
}

void NewAllianceCommentUIManager::addObserver() {
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.removeObserver(this, kCommentListStored);
    centre.addObserver(this, [this](void* object) { onCommentUpdated(object); }, kCommentListStored);
}

void NewAllianceCommentUIManager::onCommentUpdated(void* object) {
    initText();
    AllianceDataManager* store = AllianceDataManager::getInstance();
    if (store == nullptr || store->getMemberInfo() == nullptr) return;
    const std::string allianceId = store->getMemberInfo()->getAllianceId();
    initMessageSizes(allianceId);
    initTranslatedMessageSizes(allianceId);
    engine::NotificationCenter::getInstance().postNotification(kCommentListMeasured, object);
}

void NewAllianceCommentUIManager::initMessageSizes(const std::string& /*allianceId*/) { measureKind(false); }

void NewAllianceCommentUIManager::initTranslatedMessageSizes(const std::string& /*allianceId*/) { measureKind(true); }

void NewAllianceCommentUIManager::measureKind(bool translated) {
    AllianceDataManager* store = AllianceDataManager::getInstance();
    if (store == nullptr) return;
    std::vector<std::shared_ptr<AllianceComment>> pending;
    std::vector<std::string> texts;
    for (const auto& page : store->getCommentPageData().getPages()) {
        for (const auto& comment : page.second) {
            if (comment == nullptr) continue;
            const engine::Size& size = translated ? comment->getTranslatedMessageSize() : comment->getMessageSize();
            if (size.width != 0 || size.height != 0) continue;
            pending.push_back(comment);
            texts.push_back(translated ? comment->getTranslatedMessage() : comment->getMessage());
        }
    }
    if (pending.empty()) return;
    if (!initText()) return;
    const engine::MultiTextRenderInfo result =
        measureHook() ? measureHook()(texts, measuringText_) : measureWithLabel(texts, measuringText_);
    // A batch that does not match leaves every comment unmeasured for the next answer.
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

bool NewAllianceCommentUIManager::initText() {
    if (measuringText_ != nullptr) return true;
    UIPoolManager* pool = UIPoolManager::getInstance();
    engine::Widget* row = pool != nullptr ? pool->getWidget(kRowLayout) : nullptr;
    engine::Text* label = ui_get_child_text(row, kRowTextName);
    if (label == nullptr) {
        ENGINE_ASSERT_LOG();
        if (row != nullptr) pool->recycleWidget(row);
        return false;
    }
    measuringText_ = text_clone(label);
    pool->recycleWidget(row);
    if (measuringText_ == nullptr) return false;
    measuringText_->retain();
    measuringText_->setEnabled(false);
    measuringText_->setTouchEnabled(false);
    measuringText_->setSwallowTouches(false);
    measuringText_->setFontName(kFontName);
    measuringText_->setFontSize(kFontSize);
    measuringText_->setTextHorizontalAlignment(engine::HAlign::Left);
    measuringText_->setTextVerticalAlignment(engine::VAlign::Top);
    measuringText_->setAnchorPoint(engine::Vec2(0, 0));
    measuringText_->setPosition(engine::Vec2(0, 0));
    measuringText_->setVisible(false);
    measuringText_->setLineBreakWithoutSpaces(true);
    measuringText_->setContentSize(engine::Size(kTextWidth, kTextHeight));
    measuringText_->setTextAreaSize(engine::Size(kTextWidth, kTextHeight));
    return true;
}
