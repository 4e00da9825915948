/*
 * Fills one row with an alliance's card and buttons, then turns taps into callbacks. The two typed
 * updateUI overloads store the id of their own record and pass its alliance on to the shared
 * overload, which loads the panels and sets captions by kind. onClick works from what the last
 * fill stored, so a row reports nothing until it has been filled.
 */
#include "View/Widget/Alliance/NewJoinInvitationListItemWidget.h"

#include <new>

#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Data/Alliance/AllianceData.h"
#include "Data/Alliance/AllianceMyApplicationData.h"
#include "Data/Alliance/AllianceMyInvitationData.h"
#include "View/NewAlliance/Join/NewAllianceListItemWidget.h"
#include "View/Widget/Alliance/AllianceHeadlineWidget.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "ui/Text.h"

NewJoinInvitationListItemWidget* NewJoinInvitationListItemWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) NewJoinInvitationListItemWidget());
}

NewJoinInvitationListItemWidget::~NewJoinInvitationListItemWidget() = default;

bool NewJoinInvitationListItemWidget::init() {
    if (!UIWidget::init()) return false;
    setContentSize(engine::Size(kWidth, kHeight));
    return true;
}

void NewJoinInvitationListItemWidget::updateUI(AllianceMyApplicationData* application) {
    if (application == nullptr) return;
    // letterId is not touched here. A row that showed an invitation before still holds that id,
    // but an application's taps do not pass it on.
    applicantId = application->getApplicantId();
    updateUI(application->allianceData, true);
}

void NewJoinInvitationListItemWidget::updateUI(AllianceMyInvitationData* invitation) {
    if (invitation == nullptr) return;
    letterId = invitation->getLetterId();
    updateUI(invitation->allianceData, false);
}

void NewJoinInvitationListItemWidget::updateUI(const std::shared_ptr<AllianceData>& alliance, bool application) {
    if (alliance == nullptr) return;
    allianceId = alliance->getId();
    isApplication = application;
    setTextDataId(allianceId);
    // The panel is loaded once and reused by later fills. If loading fails the pointer stays null,
    // so the next fill tries again.
    if (allianceInfo == nullptr) {
        addWidget(this, allianceInfo, kInfoLayout, engine::Vec2(0, kInfoY));
        if (allianceInfo != nullptr) {
            poolWidgets.push_back(allianceInfo);
            // The card's own buttons belong to the alliance lists.
            game::ui::hide(allianceInfo, "Button_3");
            game::ui::hide(allianceInfo, "Button_4");
            engine::Text* label = ui_get_child_text(allianceInfo, "Label_23");
            if (label == nullptr) {
                ENGINE_ASSERT_LOG();
            } else if ((headline = AllianceHeadlineWidget::create(label, engine::Vec2(), engine::Vec2(), false)) != nullptr) {
                addChild(headline);
            }
        }
    }
    if (buttonPanel == nullptr) {
        addWidget(this, buttonPanel, kButtonLayout, engine::Vec2(0, 0));
        if (buttonPanel != nullptr) poolWidgets.push_back(buttonPanel);
    }
    NewAllianceListItemWidget::fillAlliance(allianceInfo, headline, *alliance);
    if (buttonPanel == nullptr) return;
    // Visibility and captions are set on every fill because a row may change kind: "Button_3",
    // hidden for an application, must come back when the same row next shows an invitation.
    game::ui::setVisible(buttonPanel, "Button_2", true);
    game::ui::setButtonText(buttonPanel, "Button_2", "B100090");
    game::ui::setVisible(buttonPanel, "Button_4", true);
    game::ui::setButtonText(buttonPanel, "Button_4", application ? "B100034" : "B100061");
    game::ui::setVisible(buttonPanel, "Button_3", !application);
    if (!application) game::ui::setButtonText(buttonPanel, "Button_3", "B100085");
}

// A hit is consumed even when its callback is empty. The callbacks receive allianceId by reference
// to the row's own member, so a handler that refills or removes the row should copy the string
// first.
bool NewJoinInvitationListItemWidget::onClick(engine::Touch* touch) {
    if (buttonPanel == nullptr) return false;
    if (ui_child_button_is_clicked(buttonPanel, "Button_2", touch)) {
        if (viewCallback) viewCallback(this, allianceId);
        return true;
    }
    if (ui_child_button_is_clicked(buttonPanel, "Button_3", touch)) {
        if (refuseCallback) refuseCallback(this, allianceId, letterId);
        return true;
    }
    if (ui_child_button_is_clicked(buttonPanel, "Button_4", touch)) {
        // The same button serves both kinds, so the flag from the last fill decides. Only the
        // invitation branch passes the letter id.
        if (isApplication) {
            if (cancelCallback) cancelCallback(this, allianceId);
        } else if (acceptCallback) {
            acceptCallback(this, allianceId, letterId);
        }
        return true;
    }
    return false;
}
