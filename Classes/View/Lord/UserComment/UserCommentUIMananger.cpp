/*
 * Measures comment texts ahead of display, so that tables can size their rows without laying out
 * each text. An arrival notice leads to the stored list, whose unmeasured records go through a
 * hidden label in a batch; the sizes are written back to the records and a second notice is posted
 * for the views. Walls and sessions take the same path with a label and a notice name of their
 * own.
 */
#include "View/Lord/UserComment/UserCommentUIMananger.h"

#include <new>

#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"
#include "Data/User/UserComment.h"
#include "Data/User/UserCommentList.h"
#include "Logic/Notices.h"
#include "View/Widget/MeasuringLabel.h"
#include "core/NotificationCenter.h"
#include "core/ProcessInstance.h"
#include "ui/Text.h"

UserCommentUIMananger* UserCommentUIMananger::getInstance() {
    return engine::process_instance::once<UserCommentUIMananger>(
        [] { return new (std::nothrow) UserCommentUIMananger(); }, &UserCommentUIMananger::reset);
}

UserCommentUIMananger::UserCommentUIMananger() { addObservers(); }

// The class holds its own reference to each label it has made, and gives it back here or in reset.
UserCommentUIMananger::~UserCommentUIMananger() {
    if (commentText != nullptr) commentText->release();
    if (sessionText != nullptr) sessionText->release();
    engine::NotificationCenter::removeAllObserversIfAlive(this);
}

void UserCommentUIMananger::reset() {
    // The labels belong to the engine's node world: a reset ends them too.
    if (commentText != nullptr) commentText->release();
    if (sessionText != nullptr) sessionText->release();
    // Clearing the pointers is what makes initText and initSessionText build new labels; otherwise
    // they would go on using the released ones.
    commentText = nullptr;
    sessionText = nullptr;
    addObservers();
}

void UserCommentUIMananger::addObservers() {
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    // Removing first lets the constructor and reset share this method. Without it a reset could
    // leave two sets of observers, and each arrival would be handled twice.
    centre.removeAllObservers(this);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onUserCommentUpdated(object); }, notice::kUiGetUserCommentListOk);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onUserCommentSessionUpdated(object); },
        notice::kUiGetUserCommentSessionOk);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onUserCommentSessionUpdated(object); },
        notice::kUiSyncAddUserCommentOk);
}

void UserCommentUIMananger::onUserCommentUpdated(const engine::Notice& object) {
    if (object.map() == nullptr) return;
    const auto& answer = *object.map();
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
    // Posted even when no size was lacking, since the list's page wait ends on this notice. It
    // follows both measuring passes, because either the text or its translation may be on show.
    engine::NotificationCenter::getInstance().postNotification(kWallMeasured, object);
}

void UserCommentUIMananger::onUserCommentSessionUpdated(const engine::Notice& object) {
    if (object.map() == nullptr) return;
    const auto& answer = *object.map();
    std::string owner = try_get_string_value(answer, "target_uid", "");
    // Some notices name the player under "comment_uid" instead; the first name wins when both are
    // filled.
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

// Collects the records without a size, measures their texts together and stores the results on
// them. The limit counts collected records, not those passed over: with 250 comments of which the
// first 100 have sizes, the next 100 are measured and 50 wait for a later arrival.
void UserCommentUIMananger::measure(const Comments& comments, engine::Text* text, bool translated) {
    if (text == nullptr) return;
    Comments pending;
    for (const auto& comment : comments) {
        if (pending.size() >= kBatchLimit) break;
        if (comment == nullptr) continue;
        const engine::Size& size = translated ? comment->getTranslatedMessageSize() : comment->getMessageSize();
        // Only 0 by 0 means not yet measured; a size with one side filled is kept.
        if (size.width != 0 || size.height != 0) continue;
        pending.push_back(comment);
    }
    if (pending.empty()) return;
    const std::vector<std::string> texts = measuring_label::textsOf(pending, translated);
    measuring_label::storeSizes(pending, measuring_label::measureInStyle(texts, text), translated);
}

void UserCommentUIMananger::initText() {
    if (commentText == nullptr) {
        // The font and the size 18 must stay the same as those set on "Label_text" in
        // UserCommentWidget::updateComment, or the stored heights will not fit the drawn rows.
        commentText = measuring_label::make(kWallLayout, "Label_text", kFontName, 18, engine::Size(460, 28));
    }
}

void UserCommentUIMananger::initSessionText() {
    if (sessionText == nullptr) {
        sessionText = measuring_label::make(kSessionLayout, "Label_6", kFontName, 24, engine::Size(410, 32));
    }
}
