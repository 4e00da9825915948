#pragma once
// The titles a kingdom's king grants, and their holders: a header over the
// title choice table. Each opening asks for the kingdom's information under
// a spinner that swallows the taps; the kingdom's information rebuilds the
// table. Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Controller/KingdomCityTitleInfo.h"
#include "View/TouchChainMiddleLayer.h"

class WorldKingdomTitleTableViewLayer;

class WorldKingdomTitleLayer : public TouchChainMiddleLayer {
public:
    static constexpr const char* kRootLayout = "new/general_4_1";
    static constexpr const char* kHeaderLayout = "new/ranking_new_03_1";

    static WorldKingdomTitleLayer* create();
    // Stops listening for the kingdom's information.
    ~WorldKingdomTitleLayer() override;

    // Listens for the kingdom's information ("ui_world_kingdom_war_updated").
    bool init() override;
    // True (swallowed) while the spinner turns, else false.
    bool onClick(engine::Touch* touch) override;

    // Keeps the grant target, covers the screen with the spinner and asks for
    // that kingdom's information; the title list is rebuilt when it arrives.
    void updateTitles(int32_t serverId, const KingdomCityTitleInfo& target);
    // The table's rows of the target's kingdom, from its war data.
    void rebuildTitles();
    // The player taps the listed title of that place: the grant window of
    // that title for the target. Nothing outside the list.
    void chooseTitle(size_t index);

    const KingdomCityTitleInfo& getTitleInfo() const { return titleInfo; }
    int32_t getServerId() const { return serverId; }
    const std::vector<KingdomCityTitleInfo>& getTitles() const;
    WorldKingdomTitleTableViewLayer* getTitleTable() const { return titleTable; }
    engine::Widget* getHeaderWidget() const { return headerWidget; }

protected:
    WorldKingdomTitleLayer() = default;

    engine::Widget* rootWidget = nullptr;
    engine::Widget* headerWidget = nullptr;
    WorldKingdomTitleTableViewLayer* titleTable = nullptr;
    KingdomCityTitleInfo titleInfo;
    int32_t serverId = 0;
};
