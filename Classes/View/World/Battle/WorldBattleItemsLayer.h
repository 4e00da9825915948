#pragma once
// The troop list of the march setup: a hero row, then one row per kind of
// troop the player has at home, each with a slider and a number field for the
// count to send and the soldiers left. Slid counts stay between 0 and the
// soldiers at home and their total within the march capacity; a typed count
// is taken as typed (the march request cuts it to the soldiers at home).
//
// Made by the march setup (its parent) on its first fill and kept while the
// setup lives. GL thread only.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "Constants/ui/widget_util.h"
#include "View/ScrollLayer.h"
#include "View/World/Battle/WorldBattleLayer.h"

namespace engine {
class Slider;
class Touch;
class Widget;
}  // namespace engine
class AllianceMember;
class AllianceWarData;
class TileData;
struct WorldPoint;

class WorldBattleItemsLayer : public ScrollLayer {
public:
    // Widget names of the rows (layout kRowLayout, the hero row's too).
    struct Names {
        static constexpr const char* kRowLayout = "new/league_main_04_Reinforce07_1";
        static constexpr const char* kHeroPanel = "Panel_10";    // hidden on troop rows
        static constexpr const char* kTroopPanel = "Panel_12";   // shown on troop rows
        static constexpr const char* kIcon = "Image_4";          // troop icon
        static constexpr const char* kName = "Label_13";         // troop name
        static constexpr const char* kType = "Label_14";         // troop type name
        static constexpr const char* kCount = "TextField_21";    // count to send
        static constexpr const char* kSlider = "Slider_19";      // share of the soldiers at home
        static constexpr const char* kLeft = "Label_21";         // soldiers left at home
        static constexpr const char* kHeroHead = "Image_3";      // hero head
        static constexpr const char* kHeroName = "Label_9";      // hero name (raw)
        static constexpr const char* kToggle = "Image_7";        // the hero toggle
        static constexpr const char* kCheck = "Image_8";         // check mark: the hero joins
        static constexpr const char* kNoHeroPanel = "Panel_24";  // the hero cannot join
        static constexpr const char* kNoHeroText = "Label_23";   // why
    };
    static constexpr int kRowTagBase = 520;
    static constexpr float kRowHeight = 150;
    static constexpr float kTopBorder = 424;
    static constexpr float kBottomBorder = 150;
    static constexpr int64_t kSliderIntervalMs = 10;

    static WorldBattleItemsLayer* create();
    ~WorldBattleItemsLayer() override;

    bool init() override;
    void update(float elapsed) override;
    bool onClick(engine::Touch* touch) override;

    void setBattleMode(WorldBattleLayer::Mode mode) { battleMode = mode; }
    WorldBattleLayer::Mode getBattleMode() const { return battleMode; }
    // The target (a null tile: the id made from the position), then a fill.
    void updateTileData(const std::shared_ptr<TileData>& tile, const WorldPoint& position);
    // Nothing for a null war; else the war's room bounds the capacity.
    void updateAllianceWarData(const std::shared_ptr<AllianceWarData>& war);
    // The member's city as the target, then a fill.
    void updateAllianceMember(const AllianceMember& member);
    // Rebuilds the rows; every fill but the first shows the automatic choice.
    void updateSoldiers();

    const std::vector<engine::Widget*>& getItems() const { return items; }
    int getTotalCount() const;
    void changeGeneralJoinedStatus(bool joined);
    bool canReinforceWithHero() const;
    WorldBattleLayer* getBattleLayer() const;

    // The listeners: a slider move is applied on a later frame, a typed
    // count at once. Both are ignored during the new-user tutorial.
    void onSliderPercentChanged(engine::Slider* slider);
    void onTextFieldEvent(engine::Widget* field);
    void updateSlider(engine::Slider* slider);
    void updateTextField(engine::Widget* field);

    engine::Widget* getHeroRow() const { return heroRow; }
    engine::Widget* getEmptyTip() const { return emptyTip; }
    // The row of the soldier kind, or null.
    engine::Widget* getRow(int soldierId) const;
    int64_t getTileId() const { return tileId; }
    const std::unordered_map<int, int>& getPreselection() const { return preselection; }

    // The slider's percent for a count of the soldiers at home: 0 to 100, 0
    // when there are none.
    static int percentOf(int count, int soldiers);
    // The count typed in a row's number field (separators allowed); 0 without one.
    static int countOf(engine::Widget* row);

protected:
    WorldBattleItemsLayer() = default;

private:
    int capacity() const;

    WidgetPoolList pool;
    engine::Widget* heroRow = nullptr;
    engine::Widget* emptyTip = nullptr;
    std::vector<engine::Widget*> items;
    int64_t tileId = -1;
    WorldBattleLayer::Target target;
    std::shared_ptr<AllianceWarData> allianceWar;
    std::unordered_map<int, int> preselection{10};
    bool skipPreselection = true;
    bool sliderPending = false;
    engine::Slider* pendingSlider = nullptr;
    int64_t lastSliderUpdate = 0;
    WorldBattleLayer::Mode battleMode = WorldBattleLayer::WORLD;
};
