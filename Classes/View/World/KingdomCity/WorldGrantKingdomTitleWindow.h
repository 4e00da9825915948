#pragma once
// The king's grant of a kingdom title to a player: it keeps the title and
// the target and sends the grant on the king's yes; its texts and buttons
// come with the kingdom title screens. GL thread only.

#include "Controller/KingdomCityTitleInfo.h"
#include "View/Window/AbstractWindowWidget.h"

class WorldGrantKingdomTitleWindow : public AbstractWindowWidget {
public:
    static constexpr const char* kLayout = "new/king_war_6_1";

    // Null, with nothing left behind, when init fails (its layout is missing).
    static WorldGrantKingdomTitleWindow* create();
    // Loads the layout as the window's root and fills its look.
    bool init() override;
    // The close and no buttons close; yes sends the grant and closes.
    bool onClickAndClose(engine::Touch* touch) override;

    // Takes the tapped title with its holder and the player to receive it; the
    // message names the present holder when there is one, else the title
    // (the layout's text stays for a title the title table lacks).
    void showWindow(const KingdomCityTitleInfo& entry, const KingdomCityTitleInfo& target);
    // The king's yes: asks the server to grant the target's title to the
    // target in the title's kingdom ("skt"), and closes.
    void confirm();

    engine::Widget* getRootWidget() const { return rootWidget_; }

    // The tapped title with its holder, and the player who is to receive it.
    const KingdomCityTitleInfo& getChosenTitle() const { return chosenTitle_; }
    const KingdomCityTitleInfo& getTarget() const { return target_; }

protected:
    WorldGrantKingdomTitleWindow() = default;

private:
    // Sends the request of the yes button.
    void send();
    engine::Widget* rootWidget_ = nullptr;
    KingdomCityTitleInfo chosenTitle_;
    KingdomCityTitleInfo target_;
};
