#pragma once
// The titles a kingdom's king grants, and their holders.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Controller/KingdomCityTitleInfo.h"
#include "View/TouchChainMiddleLayer.h"

class WorldKingdomTitleLayer : public TouchChainMiddleLayer {
public:
    static WorldKingdomTitleLayer* create();
    // Stops listening for the kingdom's information.
    ~WorldKingdomTitleLayer() override;

    // Listens for the kingdom's information ("ui_world_kingdom_war_updated").
    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // Keeps the grant target and asks for that kingdom's information; the
    // title list is rebuilt when it arrives.
    void updateTitles(int32_t serverId, const KingdomCityTitleInfo& target);
    // One entry per title of the title table whose order is at least 1, in
    // ascending order (then id), with its holder from the kingdom's granted
    // titles; empty without the kingdom's war data.
    void rebuildTitles();
    // The player taps the title: the grant window of that entry for the
    // target with the title's id, order, icon, name and description. Nothing
    // outside the list.
    void chooseTitle(size_t index);

    const KingdomCityTitleInfo& getTitleInfo() const { return titleInfo; }
    int32_t getServerId() const { return serverId; }
    const std::vector<KingdomCityTitleInfo>& getTitles() const { return titles; }

protected:
    WorldKingdomTitleLayer() = default;

    KingdomCityTitleInfo titleInfo;
    int32_t serverId = 0;
    std::vector<KingdomCityTitleInfo> titles;
};
