#pragma once
// One row of the player's applications or invitations: the alliance's card
// (the alliance row's layout, its own buttons hidden) above a button panel
// with "Button_2" view, "Button_3" refuse (invitations only) and "Button_4"
// cancel (an application) or join (an invitation). The row keeps the
// alliance id (its data id), the applicant id or the letter id, and hands a
// button tap to the callback its list set; an empty callback is skipped.
// Names show raw. Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the table cell owns it. GL thread
// only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "View/Widget/UIWidget.h"

class AllianceData;
class AllianceHeadlineWidget;
class AllianceMyApplicationData;
class AllianceMyInvitationData;

namespace engine {
class Touch;
}

class NewJoinInvitationListItemWidget : public UIWidget {
public:
    using AllianceCallback = std::function<void(NewJoinInvitationListItemWidget* row, const std::string& allianceId)>;
    using LetterCallback =
        std::function<void(NewJoinInvitationListItemWidget* row, const std::string& allianceId, int letterId)>;

    static constexpr const char* kInfoLayout = "new/league_new_league06_1";
    static constexpr const char* kButtonLayout = "new/league_new_league08_1";
    static constexpr float kWidth = 640;
    static constexpr float kHeight = 185;
    // The card sits on the button panel.
    static constexpr float kInfoY = 60;

    static NewJoinInvitationListItemWidget* create();
    ~NewJoinInvitationListItemWidget() override;

    bool init() override;
    // "Button_2" view, "Button_3" refuse, "Button_4" cancel or join, in this
    // order; true when one of them (shown and bright) was hit.
    bool onClick(engine::Touch* touch);

    // Nothing for null: keeps the applicant id, then fills as an application.
    void updateUI(AllianceMyApplicationData* application);
    // Nothing for null: keeps the letter id, then fills as an invitation.
    void updateUI(AllianceMyInvitationData* invitation);
    // Nothing for an empty record: takes both panels on first use, fills the
    // card and shows the buttons of the row's kind.
    void updateUI(const std::shared_ptr<AllianceData>& alliance, bool isApplication);

    // Null before the first fill.
    engine::Widget* getAllianceInfoUI() const { return allianceInfo; }
    engine::Widget* getInvitationTipUI() const { return buttonPanel; }
    AllianceHeadlineWidget* getHeadline() const { return headline; }

    void setViewCallback(AllianceCallback callback) { viewCallback = std::move(callback); }
    void setCancelCallback(AllianceCallback callback) { cancelCallback = std::move(callback); }
    void setAcceptCallback(LetterCallback callback) { acceptCallback = std::move(callback); }
    void setRefuseCallback(LetterCallback callback) { refuseCallback = std::move(callback); }

    const std::string& getAllianceId() const { return allianceId; }
    int32_t getApplicantId() const { return applicantId; }
    int32_t getLetterId() const { return letterId; }
    bool isApplicationRow() const { return isApplication; }

private:
    NewJoinInvitationListItemWidget() = default;

    AllianceCallback viewCallback;
    AllianceCallback cancelCallback;
    LetterCallback acceptCallback;
    LetterCallback refuseCallback;
    std::string allianceId;
    int32_t applicantId = 0;
    int32_t letterId = 0;
    bool isApplication = false;
    engine::Widget* allianceInfo = nullptr;
    engine::Widget* buttonPanel = nullptr;
    AllianceHeadlineWidget* headline = nullptr;
};
