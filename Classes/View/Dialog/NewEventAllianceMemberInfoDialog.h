#pragma once
// A member's row of the alliance event ranking (main-scene tag 20000): write
// the member a mail, open the member's profile or send a gift; the player's
// own row offers only the profile. Each action closes the dialog first and
// then opens its screen on the next frame, from copies of the row's values.
//
// Every member starts from its default, or 0, false or null. Made by create()
// (null when init fails); the main scene owns it once it is added. GL thread
// only.

#include "Data/Event/EventMemberScore.h"
#include "View/Dialog/PopupDialogLayer.h"

class NewEventAllianceMemberInfoDialog : public PopupDialogLayer {
public:
    static constexpr const char* kLayout = "new/Popup_window_new_08_1";

    static NewEventAllianceMemberInfoDialog* create();
    // The main scene's dialog, made the current screen; null without a main scene.
    static NewEventAllianceMemberInfoDialog* getPopupLayer();
    static void show(const EventMemberScore& row);

    void showWindow(const EventMemberScore& row);
    const EventMemberScore& getMemberScore() const { return memberScore; }

protected:
    NewEventAllianceMemberInfoDialog() : PopupDialogLayer(kLayout, 0.7f) {}

    bool onWindowClick(engine::Touch* touch) override;
    void closeLayer() override;

    EventMemberScore memberScore;
};
