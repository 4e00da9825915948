/*
 * Draws one comment of a wall as a table row and turns touches on its buttons into callbacks or,
 * for the translation, into a notice. The row keeps just the wall owner's id and the comment id,
 * and looks the record up again for each update and for the clicks that need it. Its height is
 * computed twice by the same rule: here from the drawn label, and in the table from the sizes that
 * textHeights reads off the records. Both go through getHeight and have to agree, or rows would
 * overlap or leave gaps.
 */
#include <new>

#include "View/Lord/UserComment/UserCommentWidget.h"

#include "Constants/ui/feature_display.h"
#include "Constants/ui/image.h"
#include "Constants/ui/shown_name.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/ResourceController.h"
#include "Controller/WorldController.h"
#include "Data/GameUser.h"
#include "Data/User/UserComment.h"
#include "Data/User/UserCommentList.h"
#include "View/Notices.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace {

// A missing child is logged and still returned as null, so callers must test the result.
engine::Widget* required(engine::Widget* root, const char* name) {
    engine::Widget* widget = ui_get_child_widget(root, name);
    if (widget == nullptr) ENGINE_ASSERT_LOG();
    return widget;
}

std::shared_ptr<UserComment> commentOf(const std::string& owner, int id) {
    GameUser* user = GameUser::getInstance();
    return user != nullptr && !owner.empty() ? user->getUserComment(owner, id) : nullptr;
}

}  // namespace

UserCommentWidget* UserCommentWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) UserCommentWidget());
}

bool UserCommentWidget::init() {
    if (!UIWidget::init()) return false;
    addWidget(this, rootWidget, kLayout, engine::Vec2(0, 0));
    // A row without its layout is still a valid, empty row: updateComment returns early and
    // onClick finds no buttons.
    if (rootWidget == nullptr) return true;
    profileButton = ui_get_child_button(rootWidget, "Button_01");
    deleteButton = ui_get_child_button(rootWidget, "Button_02");
    replyButton = ui_get_child_button(rootWidget, "Button_03");
    translateButton = ui_get_child_button(rootWidget, "Button_s");
    if (profileButton != nullptr) profileButton->setTitleText(game::ui::getText("B100039"));
    if (deleteButton != nullptr) deleteButton->setTitleText(game::ui::getText("B100032"));
    if (replyButton != nullptr) replyButton->setTitleText(game::ui::getText("B100218"));
    return true;
}

// kMinHeight already has room for one line, so only the excess is added: a text 30 taller than
// kOneLineHeight gives a row 30 taller than kMinHeight.
float UserCommentWidget::getHeight(float textHeight) {
    return textHeight <= kOneLineHeight ? kMinHeight : textHeight - kOneLineHeight + kMinHeight;
}

// Fills the row from the record. The row may have shown another comment before, so badges and
// buttons are set in both directions, not just switched on.
void UserCommentWidget::updateComment(const std::string& ownerId, int id) {
    const std::shared_ptr<UserComment> comment = commentOf(ownerId, id);
    if (comment == nullptr || rootWidget == nullptr) return;
    // Both ids change together and only once the record is found, so later clicks refer to the
    // comment that is drawn.
    targetUid = ownerId;
    commentId = id;
    game::ui::setImage(rootWidget, "Image_face", WorldController::getPlayerIcon(comment));
    const bool inAlliance = !comment->getSenderAllianceId().empty();
    if (engine::Widget* flag = required(rootWidget, "Panel_flag")) flag->setVisible(inAlliance);
    if (inAlliance) {
        updateAllianceFlag(rootWidget, "Image_flag01", comment->getSenderFlagShape(), "Image_flag02",
                           comment->getSenderFlagColor(), "Image_flag03", comment->getSenderFlagIcon());
    }
    engine::Widget* vip = required(rootWidget, "Image_vip");
    engine::Widget* rank = required(rootWidget, "Image_lv");
    auto* name = dynamic_cast<engine::Text*>(required(rootWidget, "Label_name"));
    // The status decides whether the badge shows; the separate VIP value only picks its picture.
    const bool isVip = comment->getSenderVipStatus() > 0;
    if (vip != nullptr) {
        vip->setVisible(isVip);
        if (isVip) game::ui::setImage(rootWidget, "Image_vip", ResourceController::getVipRankIcon(comment->getSenderVip()));
    }
    if (rank != nullptr) {
        rank->setVisible(inAlliance);
        if (inAlliance) {
            game::ui::setImage(rootWidget, "Image_lv",
                               ResourceController::getAlliancePrivilegeIcon(comment->getSenderPrivilege()));
        }
    }
    // A name the player chose shows as written.
    const std::string shortName = comment->getSenderAllianceShortName();
    const std::string shown =
        withShortName(shortName, comment->getSenderNickname());
    if (name != nullptr) {
        name->setVisible(true);
        if (name->getString() != shown) name->setString(shown);
    }
    // VIP badge, rank badge and name laid out from the left.
    float x = 0;
    // Runs after the pictures and the name are set, as it reads their widths. Positions are taken
    // as centres, and hidden pieces use no room: a VIP badge 40 wide, no rank badge and a name 100
    // wide put the badge at 20 and the name at 90.
    for (engine::Widget* piece : {vip, rank, static_cast<engine::Widget*>(name)}) {
        if (piece == nullptr || !piece->isVisible()) continue;
        const float width = piece->getContentSize().width;
        x += width / 2;
        piece->setPositionX(x);
        x += width / 2;
    }
    float rowHeight = kMinHeight;
    if (auto* text = ui_get_child_text(rootWidget, "Label_text")) {
        text->setFontName("Thonburi");
        text->setFontSize(18);
        text->setTextHorizontalAlignment(engine::HAlign::Left);
        text->setTextVerticalAlignment(engine::VAlign::Top);
        text->setLineBreakWithoutSpaces(true);
        // A height of 0 leaves the text free to grow downwards at a fixed width. Style, area and
        // string have to be set before getRenderedSize is read, because the wrapped height depends
        // on all three.
        text->setTextAreaSize(engine::Size(kTextWidth, 0));
        const std::string body = game::ui::removeEscapeChars(
            comment->isTranslateShowing() ? comment->getTranslatedContent() : comment->getContent());
        text->setString(body);
        const float h = text->getRenderedSize().height;
        text->setContentSize(engine::Size(kTextWidth, h));
        rowHeight = getHeight(h);
    }
    rootWidget->setContentSize(engine::Size(kWidth, rowHeight));
    setContentSize(engine::Size(kWidth, rowHeight));

    GameUser* user = GameUser::getInstance();
    const std::string me = user != nullptr ? user->getId() : std::string();
    // The owner of the wall and the writer count as allowed: a comment by B on A's wall has a
    // bright delete button for A and B and a dim one for C. The reply button is dim on one's own
    // comment.
    const bool mayDelete = ownerId == me || comment->getSenderId() == me;
    if (replyButton != nullptr) replyButton->setBright(comment->getSenderId() != me);
    if (deleteButton != nullptr) deleteButton->setBright(mayDelete);
    if (auto* time = dynamic_cast<engine::Text*>(required(rootWidget, "Label_time"))) {
        time->setVisible(true);
        const std::string ago = ui_get_time_interval_string(comment->getTime());
        if (time->getString() != ago) time->setString(ago);
    }
    if (auto* note = dynamic_cast<engine::Text*>(required(rootWidget, "Label_fe"))) {
        if (comment->isTranslateShowing()) {
            // With no language known the label keeps its earlier text.
            if (!comment->getLanguage().empty()) game::ui::setText(rootWidget, "Label_fe", "202205", {comment->getLanguage()});
        } else {
            game::ui::setText(rootWidget, "Label_fe", "202206");
        }
        note->setVisible(comment->hasTranslatedMessage());
    }
    if (translateButton != nullptr) translateButton->setVisible(comment->hasTranslatedMessage());
}

// Each button that is hit ends the search and reports the touch as handled, even if there was
// nothing to do.
bool UserCommentWidget::onClick(engine::Touch* touch) {
    if (profileButton != nullptr && ui_button_is_clicked(profileButton, touch)) {
        if (!targetUid.empty()) onProfileClicked(targetUid);
        return true;
    }
    if (deleteButton != nullptr && ui_button_is_clicked(deleteButton, touch)) {
        // The comment may have been removed since the row was drawn; then the click is taken but
        // no delete is asked for.
        if (const std::shared_ptr<UserComment> comment = commentOf(targetUid, commentId)) {
            onDeleteClicked(commentId, comment->getServerId());
        }
        return true;
    }
    if (replyButton != nullptr && ui_button_is_clicked(replyButton, touch)) {
        if (const std::shared_ptr<UserComment> comment = commentOf(targetUid, commentId)) {
            onReplyClicked(targetUid, comment->getSenderServerId());
        }
        return true;
    }
    if (translateButton != nullptr && ui_button_is_clicked(translateButton, touch)) {
        const std::shared_ptr<UserComment> comment = commentOf(targetUid, commentId);
        if (comment != nullptr && comment->hasTranslatedMessage()) {
            // The switch is stored on the record, not in the row, so it outlasts the rebuild. Text
            // and translation can differ in height, so the whole list has to be laid out again,
            // which the notice brings about. No member of the row is used after posting it.
            comment->setTranslateShowing(!comment->isTranslateShowing());
            engine::NotificationCenter::getInstance().postNotification(notice::kUiUserCommentTranslateStatusChanged);
        }
        return true;
    }
    return false;
}

namespace user_comment {

// Gives exactly one height per id, in the same order, because the table reads ids and heights by
// the same index. A comment no longer held gets 0 instead of being skipped, which would shift the
// heights of all rows after it.
std::vector<float> textHeights(const UserCommentList& list, const std::vector<int>& ids) {
    std::vector<float> heights;
    heights.reserve(ids.size());
    for (int id : ids) {
        const std::shared_ptr<UserComment> comment = list.getComment(id);
        if (comment == nullptr) {
            heights.push_back(0);
        } else {
            // Has to choose between text and translation by the same flag as updateComment, so
            // that the height belongs to the text on show.
            heights.push_back(
                (comment->isTranslateShowing() ? comment->getTranslatedMessageSize() : comment->getMessageSize()).height);
        }
    }
    return heights;
}

}  // namespace user_comment
