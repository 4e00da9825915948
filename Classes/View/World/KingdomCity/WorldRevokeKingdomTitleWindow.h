#pragma once
// The king's revocation of a kingdom title; its texts and the revoke
// request come with the kingdom title screens. GL thread only.

#include "Controller/KingdomCityTitleInfo.h"
#include "View/Window/AbstractWindowWidget.h"

class WorldRevokeKingdomTitleWindow : public AbstractWindowWidget {
public:
    static constexpr const char* kLayout = "new/king_war_6_1";

    // Null, with nothing left behind, when init fails (its layout is missing).
    static WorldRevokeKingdomTitleWindow* create();
    // Loads the layout as the window's root.
    bool init() override;

    engine::Widget* getRootWidget() const { return rootWidget_; }

    // The holder and the title to take back.
    const KingdomCityTitleInfo& getTitleInfo() const { return titleInfo_; }

protected:
    WorldRevokeKingdomTitleWindow() = default;

private:
    engine::Widget* rootWidget_ = nullptr;
    KingdomCityTitleInfo titleInfo_;
};
