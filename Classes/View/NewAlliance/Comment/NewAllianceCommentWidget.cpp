/*
 * Fills one comment row from an AllianceComment record and answers taps on it.
 * updateAllianceComment loads the layout when it is first needed, works out how far the text is
 * taller than one line, and stretches or shifts the parts of the row by that amount before filling
 * them. onClick tests the head, the flag and the translate button in that order, using the ids
 * kept from the last update. A translation tap changes the record in the store and posts a
 * notification; the row does not redraw itself.
 */
#include "View/NewAlliance/Comment/NewAllianceCommentWidget.h"

#include <new>

#include "Constants/ui/feature_display.h"
#include "Constants/ui/image.h"
#include "Constants/ui/shown_name.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/ui_detail.h"
#include "Constants/ui/widget_util.h"
#include "Controller/WorldController.h"
#include "Data/Alliance/AllianceComment.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "View/MainScene.h"
#include "View/NewAlliance/Manage/AllianceManageProfileLayer.h"
#include "View/Lord/NewLordInfoLayer.h"
#include "View/NewAlliance/Comment/NewAllianceCommentUIManager.h"
#include "View/UIManager.h"
#include "base/Log.h"
#include "core/NotificationCenter.h"
#include "ui/Text.h"
#include "base/RefCounted.h"

namespace {

using N = NewAllianceCommentWidget::Names;

// A missing widget is logged and comes back as null, so callers test the result before using it.
engine::Widget* child(engine::Widget* root, const char* name) {
    engine::Widget* found = ui_get_child_widget(root, name);
    if (found == nullptr) ENGINE_ASSERT_LOG();
    return found;
}

// Accepts null, so a result of child() can be passed straight in. The x position stays as the
// layout set it.
void setYIfDiffers(engine::Widget* widget, float y) {
    if (widget == nullptr) return;
    game::ui::setPositionIfDiffers(widget, engine::Vec2(widget->getPositionX(), y));
}

}  // namespace

NewAllianceCommentWidget* NewAllianceCommentWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) NewAllianceCommentWidget());
}

bool NewAllianceCommentWidget::init() {
    if (!UIWidget::init()) return false;
    setContentSize(engine::Size(kWidth, kMinHeight));
    return true;
}

// Runs on every update. The layout is loaded once; later calls just put the size back to one line
// and show it again. If loading failed, rowLayout is still null and the next call tries again.
void NewAllianceCommentWidget::initItem() {
    setContentSize(engine::Size(kWidth, kMinHeight));
    if (rowLayout != nullptr) {
        rowLayout->setVisible(true);
        return;
    }
    addWidget(this, rowLayout, kLayout, engine::Vec2(0, 0));
    if (rowLayout != nullptr) poolWidgets.push_back(rowLayout);
}

// Must give the same height as kMinHeight + extra in updateAllianceComment, or the two disagree
// about the row. A text height of 20 gives 130, 24 also gives 130, and 60 gives 60 + 106 = 166.
float NewAllianceCommentWidget::getWidgetHeight(float textHeight) {
    return textHeight < kOneLineHeight ? kMinHeight : textHeight + (kMinHeight - kOneLineHeight);
}

// The player's own comment never counts as translated, whatever its flag says; toggleTranslation
// refuses such comments too.
bool NewAllianceCommentWidget::showsTranslation(const AllianceComment& comment) {
    return !comment.isSelf() && comment.isTranslateShowing();
}

void NewAllianceCommentWidget::initText(engine::Widget* layout) {
    commentText = ui_get_child_text(layout, N::kText);
    if (commentText == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    // Font and size have to be those the message heights were measured with, otherwise the text
    // would not fit the height given to the row.
    commentText->setFontName(NewAllianceCommentUIManager::kFontName);
    commentText->setFontSize(NewAllianceCommentUIManager::kFontSize);
    commentText->setEnabled(false);
    commentText->setTouchEnabled(false);
    commentText->setSwallowTouches(false);
    commentText->setTextHorizontalAlignment(engine::HAlign::Left);
    commentText->setTextVerticalAlignment(engine::VAlign::Top);
    commentText->setLineBreakWithoutSpaces(true);
}

void NewAllianceCommentWidget::updateAllianceComment(const std::string& /*allianceId*/,
                                                     const std::shared_ptr<AllianceComment>& comment) {
    // A null record leaves the row untouched, so a reused row keeps what it showed before.
    if (comment == nullptr) return;
    setVisible(true);
    // Both ids are copied for onClick, which opens the writer's or the alliance's screen without
    // looking up the record.
    userId = comment->getUserId();
    allianceId = comment->getAllianceId();
    initItem();
    if (rowLayout == nullptr) return;
    // toggleTranslation reads this id back to find the record in the store.
    rowLayout->setDataIndex(comment->getId());

    const bool translation = showsTranslation(*comment);
    const float h = (translation ? comment->getTranslatedMessageSize() : comment->getMessageSize()).height;
    // The height beyond one line, never negative; every size and position below grows from it. For
    // a text 60 high it is 36: the row becomes 166 high, the head moves to y 111 and the writer to
    // y 121.
    const float extra = h < kOneLineHeight ? 0.0f : h - kOneLineHeight;

    setContentSize(engine::Size(kWidth, kMinHeight + extra));
    if (engine::Widget* panel = child(rowLayout, N::kPanel)) {
        panel->setVisible(true);
        panel->setContentSize(engine::Size(panel->getContentSize().width, kMinHeight + extra));
    }
    if (engine::Widget* background = child(rowLayout, N::kBackground)) {
        background->setVisible(true);
        background->setContentSize(engine::Size(background->getContentSize().width, 120 + extra));
        // The background is placed by its centre, so it rises by half of what it grew. With extra
        // 36 it is 156 high around y 83 and reaches from 5 to 161, which keeps a margin of 5 at
        // both ends of the row.
        setYIfDiffers(background, extra * 0.5f + 65);
    }
    engine::Widget* head = child(rowLayout, N::kHead);
    engine::Widget* flag = child(rowLayout, N::kFlag);
    engine::Widget* writer = child(rowLayout, N::kWriter);
    // y counts from the bottom, so these move by the whole extra to keep their distance from the
    // top edge.
    setYIfDiffers(head, extra + 75);
    setYIfDiffers(flag, extra + 40);
    setYIfDiffers(writer, extra + 85);

    initText(rowLayout);
    if (commentText != nullptr) {
        commentText->setPositionY(extra + 82);
        commentText->setContentSize(engine::Size(NewAllianceCommentUIManager::kTextWidth, kOneLineHeight + extra));
        commentText->setString(translation ? comment->getTranslatedMessage() : comment->getMessage());
    }

    // The alliance id of the record decides which kind of writer is shown. Head and flag are both
    // set each time, because a reused row may have shown the other kind.
    const bool inAlliance = !allianceId.empty();
    if (head != nullptr) head->setVisible(!inAlliance);
    if (flag != nullptr) flag->setVisible(inAlliance);
    if (inAlliance) {
        const std::string shortName = comment->getAllianceShortName();
        const std::string name =
            withShortName(shortName, comment->getAllianceName());
        game::ui::setRawText(rowLayout, N::kWriter, name);
        updateAllianceFlag(flag, N::kFlagBackground, comment->getFlagShape(), N::kFlagLayer, comment->getFlagColor(),
                           N::kFlagIcon, comment->getFlagIcon());
        flagPanel = flag;
    } else {
        // A nickname is the player's own text, never a text key.
        game::ui::setRawText(rowLayout, N::kWriter, comment->getNickname());
        game::ui::setImage(rowLayout, N::kHead, WorldController::getPlayerIcon(*comment));
        headImage = head;
    }

    game::ui::setRawText(rowLayout, N::kTime, ui_get_time_interval_string(comment->getCreateTime()));

    if (engine::Widget* note = child(rowLayout, N::kNote)) {
        note->setVisible(translation);
        if (translation && !comment->getLanguage().empty()) {
            game::ui::setText(rowLayout, N::kNote, "202205", {comment->getLanguage()});
        }
    }
    if (engine::Widget* translate = child(rowLayout, N::kTranslate)) {
        // Depends on a translation existing, not on it being shown, so the button stays and a
        // second tap brings the original back.
        translate->setVisible(!comment->isSelf() && !comment->getTranslatedMessage().empty());
    }
}

// True means that one of the three controls was hit, even if its id is empty or there is no scene
// to open anything in.
bool NewAllianceCommentWidget::onClick(engine::Touch* touch) {
    if (!ui_is_clicked(this, touch) || rowLayout == nullptr || !ui_is_clicked(rowLayout, touch)) return false;
    if (headImage != nullptr && ui_is_clicked(headImage, touch)) {
        if (userId.empty()) return true;
        if (MainScene* scene = mainScene()) {
            if (NewLordInfoLayer* lord = scene->getNewLordInfoLayer()) lord->updateLordInfo(userId);
            scene->showNewLordInfoLayer();
        }
        return true;
    }
    if (flagPanel != nullptr && ui_is_clicked(flagPanel, touch)) {
        if (allianceId.empty()) return true;
        if (MainScene* scene = mainScene()) {
            if (AllianceManageProfileLayer* profile = scene->getAllianceManageProfileLayer()) {
                profile->updateAllianceProfile(allianceId);
            }
            scene->showAllianceManageProfileLayer();
        }
        return true;
    }
    if (ui_child_is_clicked(rowLayout, N::kTranslate, touch)) {
        toggleTranslation();
        return true;
    }
    return false;
}

void NewAllianceCommentWidget::toggleTranslation() {
    if (userId.empty() || allianceId.empty() || rowLayout == nullptr) return;
    AllianceDataManager* store = AllianceDataManager::getInstance();
    if (store == nullptr) return;
    // The record is fetched by id at the moment of the tap; if the store no longer has it, nothing
    // happens.
    const std::shared_ptr<AllianceComment> comment =
        store->getCommentPageData().getAllianceComment(static_cast<int32_t>(rowLayout->getDataIndex()));
    if (comment == nullptr || comment->isSelf() || comment->getTranslatedMessage().empty()) return;
    // The choice is kept in the record and not in the row, so it survives the row being reused for
    // another comment.
    comment->setTranslateShowing(!comment->isTranslateShowing());
    // Posted after the flag has changed, so an observer that reads the record sees the new state.
    // The other text may need another row height, which is not adjusted here.
    engine::NotificationCenter::getInstance().postNotification(kTranslationToggled, nullptr);
}
