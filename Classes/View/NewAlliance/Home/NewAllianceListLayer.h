#pragma once
// The scrolling column of alliance functions under the alliance home's cards:
// one 90-high row per function (icon, title, and for news, comments, help and
// war a badge with the player's count); a tap on a row opens its screen
// through the main scene. Badges follow "ui_main_ui_updated".
//
// Made by create() (null when init fails); the alliance home owns it. Every
// member starts from its default, or null. GL thread only.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "View/ScrollLayer.h"
#include "core/Notice.h"

class AllianceMemberInfo;

namespace engine {
class Widget;
}

class NewAllianceListLayer : public ScrollLayer {
public:
    static constexpr float kRowHeight = 90;
    static constexpr float kBottomBorder = 150;
    static constexpr const char* kRowLayout = "new/league_main_00_view_04_1";
    static constexpr int kSlotCount = 11;

    // The height of everything above the menu on the alliance home.
    static int listTopBorder;

    struct AllianceListItem {
        engine::Widget** widgetSlot = nullptr;
        std::string titleKey;
        std::string icon;
        std::function<void()> tapAction;
        std::function<void()> badgeUpdate;
    };

    static NewAllianceListLayer* create();
    // The player's own membership record; null outside an alliance.
    static std::shared_ptr<AllianceMemberInfo> ownMembership();

    ~NewAllianceListLayer() override;
    bool init() override;
    void update(float elapsed) override;
    bool onClick(engine::Touch* touch) override;

    void updateList();
    void initItems();
    void updateItems();
    void resetItems();
    void onMainUIUpdated(const engine::Notice& object);

    const std::vector<AllianceListItem>& getItems() const { return items; }
    // The row widget of the entry at the index; null out of range.
    engine::Widget* getRowWidget(size_t index) const;

protected:
    NewAllianceListLayer() = default;

private:
    std::array<engine::Widget*, kSlotCount> rowWidgets{};
    std::vector<AllianceListItem> items;
};
