#pragma once
// The screen of one kingdom and its city: a king panel (portrait, VIP
// badge, nickname, alliance, kingdom number, the king's city as a link and
// the alliance headline) over the table of kingdom titles and their holders.
// Each opening asks for the kingdom's information under a spinner; every
// "ui_world_kingdom_war_updated" refreshes the panel and the rows.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include <cstdint>

#include "View/TouchChainMiddleLayer.h"
#include "core/Notice.h"

class WorldKingdomCityTableViewLayer;

class AllianceHeadlineWidget;
class WorldKingdomCityLayer : public TouchChainMiddleLayer {
public:
    static constexpr const char* kRootLayout = "new/general_4_1";
    static constexpr const char* kKingPanelLayout = "new/king_war_2_1";
    static constexpr float kKingPanelHeight = 410;

    static WorldKingdomCityLayer* create();
    // Stops listening for the kingdom's information.
    ~WorldKingdomCityLayer() override;

    bool init() override;
    // Swallowed while the spinner turns; on the panel the portrait, the link
    // and the information button.
    bool onClick(engine::Touch* touch) override;

    // Shows that kingdom: stores it, covers the screen with the spinner and
    // asks for the kingdom's information ("gki").
    void updateInfo(int32_t serverId);
    void onKingdomWarUpdate(const engine::Notice& object);
    void doUpdateInfo();
    // Fills the king panel from the stored kingdom's war data; nothing
    // without them.
    void doUpdateKingInfo();

    int32_t getServerId() const { return serverId; }
    engine::Widget* getKingPanel() const { return kingPanel; }
    WorldKingdomCityTableViewLayer* getTitleTable() const { return titleTable; }
    AllianceHeadlineWidget* getKingHeadline() const { return kingHeadline; }

protected:
    WorldKingdomCityLayer() = default;

    engine::Widget* rootWidget = nullptr;
    engine::Widget* kingPanel = nullptr;
    WorldKingdomCityTableViewLayer* titleTable = nullptr;
    // Over the king panel's "Label_text", made with its first text.
    AllianceHeadlineWidget* kingHeadline = nullptr;
    int32_t serverId = 0;
};
