#pragma once
// The king's revocation of a kingdom title: it keeps the holder and sends
// the revocation on the king's yes; its texts and buttons come with the
// kingdom title screens. GL thread only.

#include "Controller/KingdomCityTitleInfo.h"
#include "View/Window/AbstractWindowWidget.h"

class WorldRevokeKingdomTitleWindow : public AbstractWindowWidget {
public:
    static constexpr const char* kLayout = "new/king_war_6_1";

    // Null, with nothing left behind, when init fails (its layout is missing).
    static WorldRevokeKingdomTitleWindow* create();
    // Loads the layout as the window's root and fills its look.
    bool init() override;
    // The close and no buttons close; yes sends the revoke and closes.
    bool onClickAndClose(engine::Touch* touch) override;

    // Takes the holder with the title he holds and names both in the message
    // (the layout's text stays for a title the title table lacks).
    void showWindow(const KingdomCityTitleInfo& holder);
    // The king's yes: asks the server to take the holder's title back in its
    // kingdom ("ukt"), and closes.
    void confirm();

    engine::Widget* getRootWidget() const { return rootWidget_; }

    // The holder and the title to take back.
    const KingdomCityTitleInfo& getTitleInfo() const { return titleInfo_; }

protected:
    WorldRevokeKingdomTitleWindow() = default;

private:
    // Sends the request of the yes button.
    void send();
    engine::Widget* rootWidget_ = nullptr;
    KingdomCityTitleInfo titleInfo_;
};
