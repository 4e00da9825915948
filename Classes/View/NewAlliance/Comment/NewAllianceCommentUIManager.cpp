/*
 * Measures stored comment texts before the board lays out its rows. The notice that a page was
 * stored leads to onCommentUpdated, which runs measureKind for messages and then for translations,
 * and posts the notice the board listens to. Both passes share one measuring label, created on
 * demand and held until a reset or the destructor releases it.
 */
#include "View/NewAlliance/Comment/NewAllianceCommentUIManager.h"

#include <memory>
#include <new>

#include "Data/Alliance/AllianceComment.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Notices.h"
#include "View/NewAlliance/Comment/NewAllianceCommentLayer.h"
#include "View/Widget/MeasuringLabel.h"
#include "core/NotificationCenter.h"
#include "core/ProcessInstance.h"
#include "ui/Text.h"

engine::MultiTextRenderInfo NewAllianceCommentUIManager::measureWithLabel(const std::vector<std::string>& texts,
                                                                          engine::Text* label) {
    return measuring_label::measureInStyle(texts, label);
}

// Registers reset along with the instance, so the same object is kept and only its label and
// observer are renewed.
NewAllianceCommentUIManager* NewAllianceCommentUIManager::getInstance() {
    return engine::process_instance::once<NewAllianceCommentUIManager>(
        [] { return new (std::nothrow) NewAllianceCommentUIManager(); }, &NewAllianceCommentUIManager::reset);
}

NewAllianceCommentUIManager::NewAllianceCommentUIManager() { addObserver(); }

NewAllianceCommentUIManager::~NewAllianceCommentUIManager() {
    if (measuringText_ != nullptr) measuringText_->release();
    engine::NotificationCenter::removeAllObserversIfAlive(this);
}

void NewAllianceCommentUIManager::reset() {
    // The label belongs to the engine's node world: a reset ends it too.
    if (measuringText_ != nullptr) measuringText_->release();
    // Clearing the pointer makes the next initText build a new label instead of using the released
    // one.
    measuringText_ = nullptr;
    addObserver();
}

// Removes the old registration first, so that calling this again after a reset cannot leave two,
// which would measure and post twice for one page.
void NewAllianceCommentUIManager::addObserver() {
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.removeObserver(this, notice::kUiGetAllianceCommentListOk);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onCommentUpdated(object); }, notice::kUiGetAllianceCommentListOk);
}

// The post has to come last: the board computes row heights from the stored sizes while handling
// it. It is sent even when no label could be made, and the sizes then stay as they were.
void NewAllianceCommentUIManager::onCommentUpdated(const engine::Notice& object) {
    initText();
    AllianceDataManager* store = AllianceDataManager::getInstance();
    if (store == nullptr || store->getMemberInfo() == nullptr) return;
    const std::string allianceId = store->getMemberInfo()->getAllianceId();
    initMessageSizes(allianceId);
    initTranslatedMessageSizes(allianceId);
    engine::NotificationCenter::getInstance().postNotification(NewAllianceCommentLayer::kListMeasured, object);
}

void NewAllianceCommentUIManager::initMessageSizes(const std::string& /*allianceId*/) { measureKind(false); }

void NewAllianceCommentUIManager::initTranslatedMessageSizes(const std::string& /*allianceId*/) { measureKind(true); }

// Gathers the comments still lacking a size of the given kind and measures them together. Texts
// are built from pending and the results stored back to the same pending, so that list must not
// change in between.
void NewAllianceCommentUIManager::measureKind(bool translated) {
    AllianceDataManager* store = AllianceDataManager::getInstance();
    if (store == nullptr) return;
    std::vector<std::shared_ptr<AllianceComment>> pending;
    for (const auto& page : store->getCommentPageData().getPages()) {
        for (const auto& comment : page.second) {
            if (comment == nullptr) continue;
            const engine::Size& size = translated ? comment->getTranslatedMessageSize() : comment->getMessageSize();
            // Only 0 by 0 means not measured yet: a size of 120 by 0 is skipped, as is 120 by 22,
            // so later pages do not measure old comments again.
            if (size.width != 0 || size.height != 0) continue;
            pending.push_back(comment);
        }
    }
    if (pending.empty()) return;
    if (!initText()) return;
    const std::vector<std::string> texts = measuring_label::textsOf(pending, translated);
    measuring_label::storeSizes(pending, measureWithLabel(texts, measuringText_), translated);
}

// After a failure the pointer stays null, so the next call tries again.
bool NewAllianceCommentUIManager::initText() {
    if (measuringText_ == nullptr) {
        measuringText_ = measuring_label::make(kRowLayout, kRowTextName, kFontName, kFontSize,
                                               engine::Size(kTextWidth, kTextHeight));
    }
    return measuringText_ != nullptr;
}
