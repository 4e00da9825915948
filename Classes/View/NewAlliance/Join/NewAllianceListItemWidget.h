#pragma once
// One alliance of the lists a player without an alliance browses: flag, name
// with short name, leader, level, members, power, kills, language and slogan,
// a profile button ("Button_3") and a join button ("Button_4") that follows
// the player's applications. The row keeps only the alliance id (its data id
// and its layout's) and finds the record again in AllianceDataManager on
// every refresh and tap. Names show raw. GL thread only.

#include <memory>
#include <string>

#include "View/RequestWait.h"
#include "View/Widget/UIWidget.h"

class AllianceData;
class AllianceHeadlineWidget;

namespace engine {
class Touch;
}

class NewAllianceListItemWidget : public UIWidget {
public:
    static constexpr float kWidth = 640;
    static constexpr float kHeight = 125;
    // The waiting sprite on "Button_4".
    static constexpr int kWaitingTag = RequestWait::kRowTag;
    static constexpr const char* kLayoutName = "new/league_new_league06_1";

    static NewAllianceListItemWidget* create();
    // For create() only.
    NewAllianceListItemWidget() = default;
    ~NewAllianceListItemWidget() override;

    bool init() override;
    // Takes the pooled layout and the headline on first use.
    void initItem();
    // Fills the row and its join button; nothing for a null record.
    void updateAlliance(const std::shared_ptr<AllianceData>& alliance);
    // Refills from the cache by the row's id and takes the waiting sprite away,
    // unless asked to leave it (a list's wait places it).
    void updateAlliance(bool waiting = false);
    // The fill of another screen's search: no join button, "Button_4" opens
    // the profile.
    void updateSearchedAlliance(const std::shared_ptr<AllianceData>& alliance);
    void updateItem(engine::Widget* layout, const std::shared_ptr<AllianceData>& alliance);
    // The alliance's flag, names, figures and slogan (on the headline when
    // given) into a layout of this row's kind, names raw; the layout keeps the
    // alliance id as its data id.
    static void fillAlliance(engine::Widget* layout, AllianceHeadlineWidget* headline, const AllianceData& alliance);
    void updateButton(engine::Widget* layout, const std::shared_ptr<AllianceData>& alliance);
    // The turning sprite on "Button_4" (the wait's row style), for a host
    // without a wait of its own.
    void addRequestingSpriteToButton();
    // "Button_4", or null.
    engine::Node* getJoinButton() const;
    void removeRequestingSpriteFromButton();
    bool hasRequestingSprite() const;
    // The row's own tap where it is hosted outside the alliance lists: a tap
    // on the layout is handled; "Button_4" (bright) opens the profile.
    bool onClick(engine::Touch* touch);

    engine::Widget* getLayout() const { return layout; }
    AllianceHeadlineWidget* getHeadline() const { return headline; }
    // The alliance id the row shows, empty before the first fill.
    std::string getAllianceId() const;

    // "(" + short name + ")" + name, or the name alone without a short name.
    static std::string displayName(const AllianceData& alliance);
    // Opens the alliance's profile screen; false when it is not cached.
    static bool openProfile(const std::string& allianceId);

private:
    engine::Widget* layout = nullptr;
    AllianceHeadlineWidget* headline = nullptr;
};
