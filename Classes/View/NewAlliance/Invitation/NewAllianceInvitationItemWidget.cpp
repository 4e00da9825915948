/*
 * Shows one player in an alliance invitation list, as an applicant, an invited player, a search or
 * proposal result, or a player in the settings search. The public update methods share one path:
 * beginFill() sets the kind and makes sure a layout exists, the id is stored, and the overload
 * taking a root writes the figures and picks the buttons. The headline is then written and the
 * refresh button added or recycled. The kind decides which layout is loaded and how onClick()
 * reads a button, so it is set before anything else.
 */
#include <new>

#include "View/NewAlliance/Invitation/NewAllianceInvitationItemWidget.h"

#include "Constants/GameLookupUtils.h"
#include "Constants/ui/image.h"
#include "Constants/ui/shown_name.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Data/Alliance/AllianceApplicant.h"
#include "Data/Alliance/AllianceInvited.h"
#include "Data/Mail/UserSearchResult.h"
#include "View/Lord/NewLordInfoLayer.h"
#include "View/Lord/UserComment/UserCommentLayer.h"
#include "View/MainScene.h"
#include "View/UIManager.h"
#include "View/Widget/Alliance/AllianceHeadlineWidget.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace {

// The button's title, written only when it differs.
void setTitle(engine::Widget* root, const char* name, const std::string& key) {
    engine::Button* button = ui_get_child_button(root, name);
    if (button == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    // The title is compared first, so refilling a row with the same text does not set it again.
    const std::string title = game::ui::getText(key);
    if (button->getTitleText() != title) button->setTitleText(title);
}

// Every child the three records share, by which buttons the row's kind shows.
struct ButtonsShown {
    // The fields stand for Button_10, Button_11, Button_12 and Button_13 in this order. Callers
    // fill them by position, so {false, false, true, true} shows accept and refuse, and reordering
    // the fields would change which buttons appear.
    bool cancel;
    bool invite;
    bool accept;
    bool refuse;
};

// Writes the visibility of every button both ways, because a reused row may have shown another
// kind before. Button_14 is hidden for all kinds, so a caller that wants it has to show it after
// this call.
void showCommon(engine::Widget* root, const ButtonsShown& shown) {
    game::ui::show(root, "Panel_15");
    game::ui::setVisible(root, "Button_10", shown.cancel);
    game::ui::setVisible(root, "Button_11", shown.invite);
    game::ui::setVisible(root, "Button_12", shown.accept);
    game::ui::setVisible(root, "Button_13", shown.refuse);
    game::ui::hide(root, "Button_14");
    game::ui::show(root, "Panel_17");
    game::ui::hide(root, "Panel_22");
    // The headline's own label: emptied, and left hidden under the headline.
    if (engine::Text* base = ui_get_child_text(root, "Label_8")) base->setString("");
}

// The name is written as raw text, not looked up as a language key, since it comes from player
// data.
void writeFigures(engine::Widget* root, int head, const std::string& name, long long power, long long kills) {
    game::ui::setPlayerHead(root, "Image_7", head);
    game::ui::setRawText(root, "Label_9", name);
    game::ui::setRawText(root, "Label_10", toThousandSeparatorString(power));
    game::ui::setRawText(root, "Label_11", toThousandSeparatorString(kills));
}

}  // namespace

NewAllianceInvitationItemWidget* NewAllianceInvitationItemWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) NewAllianceInvitationItemWidget());
}

NewAllianceInvitationItemWidget::~NewAllianceInvitationItemWidget() = default;

bool NewAllianceInvitationItemWidget::init() {
    if (!UIWidget::init()) return false;
    setContentSize(engine::Size(kWidth, kHeight));
    return true;
}

// The headline, layout and refresh button are given up before the base class handles the exit. If
// the row is filled again, initItem() provides a layout for it.
void NewAllianceInvitationItemWidget::onExit() {
    recycleItem();
    recycleButton();
    UIWidget::onExit();
}

// Depends on kind, so the answer is right only after beginFill() has stored the new one.
bool NewAllianceInvitationItemWidget::isNewSearch() const {
    return (kind == kFoundPlayer || kind == kProposedPlayer) && isNewJoinAllianceProcess();
}

// Empties all four callbacks. A tap on their buttons is still consumed afterwards but runs
// nothing.
void NewAllianceInvitationItemWidget::clearActions() {
    inviteAction = nullptr;
    acceptAction = nullptr;
    refuseAction = nullptr;
    cancelAction = nullptr;
}

void NewAllianceInvitationItemWidget::initItem() {
    // An existing layout is kept whatever the new kind is, so the choice between the two layouts
    // below is made only when one is loaded.
    if (layout != nullptr) {
        layout->setVisible(true);
        return;
    }
    // Remembers which layout was loaded, because kind can change later while the layout stays.
    newStyleLayout = isNewSearch();
    addWidget(this, layout, newStyleLayout ? kNewSearchLayoutName : kLayoutName, engine::Vec2(0, 0));
    if (layout == nullptr) return;
    poolWidgets.push_back(layout);
    // The headline of a dropped layout goes with it: a row shows one headline.
    if (headline != nullptr) {
        headline->removeFromParent();
        headline = nullptr;
    }
    engine::Text* label = ui_get_child_text(layout, "Label_8");
    if (label == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    // The headline is built from the layout's label but added to the row itself. Removing the
    // layout therefore does not remove it, and recycleItem() has to do so separately.
    headline = AllianceHeadlineWidget::create(label, engine::Vec2(), engine::Vec2(), false);
    if (headline != nullptr) addChild(headline);
}

void NewAllianceInvitationItemWidget::recycleItem() {
    if (headline != nullptr) {
        headline->removeFromParent();
        headline = nullptr;
    }
    recycleWidget(&layout);
}

// Puts the refresh button under the player's figures and does nothing if it is already there. The
// button takes the bottom of the row, and the layout moves up by its height. With a layout 120
// high and a button 60 high, the layout stands at 60 and the row becomes 180 high.
void NewAllianceInvitationItemWidget::initButton() {
    if (refreshWidget != nullptr) return;
    addWidget(this, refreshWidget, kRefreshLayoutName, engine::Vec2(0, 0));
    if (refreshWidget == nullptr) return;
    poolWidgets.push_back(refreshWidget);
    game::ui::setButtonText(refreshWidget, "Button_5", "B100277");
    const float refreshHeight = refreshWidget->getContentSize().height;
    const float layoutHeight = layout != nullptr ? layout->getContentSize().height : kHeight;
    if (layout != nullptr) layout->setPositionY(refreshHeight);
    setContentSize(engine::Size(kWidth, layoutHeight + refreshHeight));
}

// Undoes the shift made by initButton() by moving the layout back to 0. The row's height is not
// touched here, so the update methods set it themselves.
void NewAllianceInvitationItemWidget::recycleButton() {
    if (refreshWidget == nullptr) return;
    recycleWidget(&refreshWidget);
    if (layout != nullptr) layout->setPositionY(0);
}

// The order matters: initItem() picks the layout through isNewSearch(), which reads the kind
// stored just before.
void NewAllianceInvitationItemWidget::beginFill(int rowKind, const std::string& rowKeyword) {
    kind = rowKind;
    keyword = rowKeyword;
    initItem();
    setVisible(true);
}

// Applicants and invited players are known by a number, kept on both the row and its layout.
// Players from a search are known by a text id and go through keepId().
void NewAllianceInvitationItemWidget::keepIndex(int64_t id) {
    setDataIndex(id);
    if (layout != nullptr) {
        layout->setDataIndex(id);
        layout->setVisible(true);
    }
}

void NewAllianceInvitationItemWidget::keepId(const std::string& id) {
    setTextDataId(id);
    if (layout != nullptr) {
        layout->setTextDataId(id);
        layout->setVisible(true);
    }
}

void NewAllianceInvitationItemWidget::showHeadline(const std::string& text) {
    if (headline != nullptr) headline->setText(text);
}

// The headline is written after beginFill(), because that is where the headline widget is created.
// A null record leaves the row as it was.
void NewAllianceInvitationItemWidget::updateItem(const std::shared_ptr<AllianceApplicant>& applicant) {
    if (applicant == nullptr) return;
    beginFill(kApplicant, "");
    keepIndex(applicant->getId());
    updateItem(layout, *applicant);
    showHeadline(applicant->getHeadlines());
    recycleButton();
    setContentSize(engine::Size(kWidth, kHeight));
}

void NewAllianceInvitationItemWidget::updateItem(const std::shared_ptr<AllianceInvited>& invited) {
    if (invited == nullptr) return;
    beginFill(kInvited, "");
    keepIndex(invited->getId());
    updateItem(layout, *invited);
    showHeadline(invited->getHeadlines());
    recycleButton();
    setContentSize(engine::Size(kWidth, kHeight));
}

void NewAllianceInvitationItemWidget::updateItem(const std::shared_ptr<UserSearchResult>& result,
                                                 const std::string& searchKeyword, int index, int count) {
    if (result == nullptr) return;
    // In the new join process an empty keyword means that the players were proposed, not searched
    // for. With a keyword, or in the old process, the row is a found player.
    const bool proposed = isNewJoinAllianceProcess() && searchKeyword.empty();
    beginFill(proposed ? kProposedPlayer : kFoundPlayer, searchKeyword);
    keepId(result->getUserId());
    updateItem(layout, *result);
    showHeadline(result->getHeadlines());
    setTitle(layout, "Button_11", "B100073");
    // The brightness of the invite button follows canInvited() on each fill, so a reused row does
    // not keep the look of the previous player.
    game::ui::setBright(layout, "Button_11", result->canInvited());
    // The plain size has to be set before initButton(), which enlarges the row. Done the other way
    // round, it would cut the refresh button's height off again.
    setContentSize(engine::Size(kWidth, kHeight));
    // Only the last proposed row carries the refresh button: with a count of 5 that is index 4.
    // Any other row drops a button left from earlier use.
    if (kind == kProposedPlayer && index == count - 1) {
        initButton();
    } else {
        recycleButton();
    }
}

void NewAllianceInvitationItemWidget::updateSettingSearchItem(const std::shared_ptr<UserSearchResult>& result) {
    if (result == nullptr) return;
    beginFill(kSettingsPlayer, "");
    keepId(result->getUserId());
    updateItem(layout, *result);
    showHeadline(result->getHeadlines());
    // This has to follow updateItem(), whose showCommon() hides Button_14. The title of Button_11
    // is also set here, because the shared overload shows that button without naming it.
    game::ui::show(layout, "Button_14");
    setTitle(layout, "Button_11", "B100090");
    setTitle(layout, "Button_14", "B100132");
    recycleButton();
    setContentSize(engine::Size(kWidth, kHeight));
}

// Applicants get the accept and refuse buttons. This overload writes the children of root and
// leaves id, headline and size to the caller.
void NewAllianceInvitationItemWidget::updateItem(engine::Widget* root, const AllianceApplicant& applicant) {
    if (root == nullptr) return;
    showCommon(root, {false, false, true, true});
    setTitle(root, "Button_12", "B100135");
    setTitle(root, "Button_13", "B100085");
    writeFigures(root, applicant.getHead(), applicant.getNickname(), applicant.getPower(), applicant.getKills());
}

// An invited player has just the cancel button, which withdraws nothing by itself: onClick()
// passes the tap on to cancelAction.
void NewAllianceInvitationItemWidget::updateItem(engine::Widget* root, const AllianceInvited& invited) {
    if (root == nullptr) return;
    showCommon(root, {true, false, false, false});
    setTitle(root, "Button_10", "B100034");
    writeFigures(root, invited.getHead(), invited.getNickname(), invited.getPower(), invited.getKills());
}

void NewAllianceInvitationItemWidget::updateItem(engine::Widget* root, const UserSearchResult& result) {
    if (root == nullptr) return;
    showCommon(root, {false, true, false, false});
    const std::string& shortName = result.getAllianceShortName();
    // The alliance's short name is combined with the nickname here, which the applicant and
    // invited rows do not do.
    const std::string name = withShortName(shortName, result.getNickname());
    writeFigures(root, result.getHead(), name, result.getPower(), result.getKills());
    // The level has its place on the new-style layout only, which a row keeps while it lives.
    if (isNewSearch() && newStyleLayout) {
        // Both conditions are needed: newStyleLayout tells which layout was loaded, and
        // isNewSearch() whether the row shows a search result now. A settings row on a kept
        // new-style layout fails the second one.
        game::ui::setText(root, "Label_20", "137300", {std::to_string(result.getLevel())});
    }
}

// A callback that was not set, or was emptied by clearActions(), is skipped. The row is passed
// along so that the receiver can read its stored id.
void NewAllianceInvitationItemWidget::run(const Action& action, NewAllianceInvitationItemWidget* row) {
    if (action) action(row);
}

// Any tap on the layout or the refresh widget returns true, even when no button was hit, so it
// does not go on to whatever handles touches next. What a button does depends on kind, as
// Button_11 invites in a search but opens the player's info in the settings.
bool NewAllianceInvitationItemWidget::onClick(engine::Touch* touch) {
    const bool onLayout = layout != nullptr && ui_is_clicked(layout, touch);
    const bool onRefresh = refreshWidget != nullptr && ui_is_clicked(refreshWidget, touch);
    if (!onLayout && !onRefresh) return false;
    switch (kind) {
        case kFoundPlayer:
        case kProposedPlayer:
            if (onLayout && ui_child_button_is_clicked(layout, "Button_11", touch)) {
                run(inviteAction, this);
            } else if (isNewJoinAllianceProcess() && onRefresh &&
                       ui_child_button_is_clicked(refreshWidget, "Button_5", touch)) {
                // The row does not fetch new proposals itself. It posts a notice and leaves the
                // reload to whoever observes it.
                engine::NotificationCenter::getInstance().postNotification(kProposedReset);
            }
            break;
        case kApplicant:
            // Accept and refuse are tested in turn, so one tap runs at most one of the two
            // actions.
            if (ui_child_button_is_clicked(layout, "Button_12", touch)) {
                run(acceptAction, this);
            } else if (ui_child_button_is_clicked(layout, "Button_13", touch)) {
                run(refuseAction, this);
            }
            break;
        case kInvited:
            if (ui_child_button_is_clicked(layout, "Button_10", touch)) run(cancelAction, this);
            break;
        case kSettingsPlayer:
            if (ui_child_button_is_clicked(layout, "Button_11", touch)) {
                MainScene* scene = mainScene();
                if (scene != nullptr) {
                    if (NewLordInfoLayer* lord = scene->getNewLordInfoLayer()) {
                        // The screen is given the player's id, stored by keepId(), before it is
                        // shown. Without a scene or screen the tap is consumed and nothing opens.
                        lord->updateLordInfo(getTextDataId());
                        scene->showNewLordInfoLayer();
                    }
                }
            } else if (ui_child_button_is_clicked(layout, "Button_14", touch)) {
                MainScene* scene = mainScene();
                if (scene != nullptr) {
                    if (UserCommentLayer* wall = scene->getUserCommentLayer()) {
                        // The comment wall follows the same order: first the comments for the
                        // stored id, then the screen.
                        wall->updateComments(getTextDataId());
                        scene->showUserCommentLayer();
                    }
                }
            }
            break;
        default:
            break;
    }
    return true;
}
