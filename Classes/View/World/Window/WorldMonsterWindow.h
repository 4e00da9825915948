#pragma once
// The popup of a monster tile, made once by the common popup layer and reused
// for every monster. It shows the monster (name, icon, level, place, health,
// rewards, buff) and below it either the research the player still lacks or
// the attack panel: the hero's energy, the cost and count of one and of a
// full attack, the march time and the attack bonus. The attack buttons are
// bright only when the monster lies in the player's kingdom, the energy
// covers one attack and the hero is in the city. Every tenth frame the popup
// fills itself again from the tile store. Actions run on a later frame,
// holding only the tile id. GL thread only.

#include <cstdint>
#include <vector>

#include "Data/World/WorldPoint.h"
#include "View/World/Window/WorldTileWindow.h"

namespace engine {
class Touch;
}  // namespace engine

class WorldMonsterWindow : public WorldTileWindow {
public:
    static constexpr const char* kLayout = "new/world_map_05_1";
    // The full refresh comes on every tenth frame.
    static constexpr int kRefreshFrames = 10;
    // Effects: the energy cost reduction and the attack bonuses, percentages.
    static constexpr int kEnergyReductionEffect = 6040;
    static constexpr int kAttackBonusEffects[] = {4080, 10011};

    // Which lower panel the last filling chose.
    enum PanelMode {
        kAttackPanel = 0,    // "Panel_up5": the attacks
        kResearchPanel = 1,  // "Panel_up4": the research the player lacks
    };

    static WorldMonsterWindow* create();
    bool init() override;

    // Fills the popup for a monster tile; any other tile changes nothing.
    void showWindow(TileData& tile) override;
    // The hero's energy row.
    void updatePhysicalView();
    void update(float dt) override;
    bool onCloseClick(engine::Touch* touch) override;
    // The energy purchase, the monster's detail, the two attacks and the
    // research; true when one of them took the touch.
    bool onClick(engine::Touch* touch) override;

    int getPanelMode() const { return panelMode_; }

private:
    void fillRewards(const std::vector<int>& rewardIds);
    void fillBuffTime(int64_t endTimeMs);
    // The research state; false when the player's research suffices.
    bool showResearchNeeded(const TileData& tile);
    void showAttackPanel(const TileData& tile);

    int panelMode_ = kAttackPanel;
    int refreshCounter_ = 0;
    WorldPoint position_;
};
