#pragma once
// The profile of one alliance, the player's own or any other: flag, name,
// leader, power, members, gift level, language, slogan and description, with
// shortcuts to its comments, members, summary and a mail to its leader, and a
// join or apply button for a player without an alliance.
//
// The record is fetched afresh at every opening ("gai"); the screen waits
// with a turning spinner until the answer for its own alliance, the refusal
// of its own request or the wait's time-out, and then works again. Names and
// nicknames show raw.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. Every member starts from its default, or 0, false or null.
// GL thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "View/RequestWait.h"
#include "View/ScrollLayer.h"
#include "View/TouchChainMiddleLayer.h"
#include "core/Notice.h"

namespace engine {
class Button;
class Ref;
class Sprite;
class Text;
class Widget;
}  // namespace engine

class AllianceData;
class AllianceHeadlineWidget;

// The scrolling description of the profile screen; it takes no taps.
class AllianceProfileDescriptionScrollLayer : public ScrollLayer {
public:
    static AllianceProfileDescriptionScrollLayer* create();
    AllianceProfileDescriptionScrollLayer() = default;
    ~AllianceProfileDescriptionScrollLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // Lays the text out raw between the two borders; the first call builds
    // the description widget.
    void updateLayer(const std::string& text, int32_t topBorder, int32_t bottomBorder);
    engine::Widget* getDescriptionWidget() const { return descriptionWidget; }

protected:
    engine::Widget* descriptionWidget = nullptr;
};

class AllianceManageProfileLayer : public TouchChainMiddleLayer {
public:
    static AllianceManageProfileLayer* create();
    ~AllianceManageProfileLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // Starts showing one alliance: fetches its record; ignored while an
    // earlier fetch of this screen is awaited.
    void updateAllianceProfile(const std::string& allianceId);
    // The screen was opened from the join window; its going brings the
    // window back ("ui_join_alliance_window_show").
    void setFromJoinAlliance(bool fromJoin) { fromJoinAlliance = fromJoin; }

    const std::string& getProfileAllianceId() const { return allianceId; }
    bool isWaiting() const { return infoWait.isWaiting(); }
    bool isFromJoinAlliance() const { return fromJoinAlliance; }
    engine::Widget* getProfilePanel() const { return profilePanel; }
    engine::Button* getJoinButton() const { return joinButton; }
    AllianceProfileDescriptionScrollLayer* getDescriptionLayer() const { return descriptionLayer; }

    // Notification handlers.
    void onAllianceInfoUpdated(const engine::Notice& object);
    void onJoinUpdated();
    void onJoinStatusUpdated();

    // Fills the panel from the record of the alliance shown.
    void doUpdateProfile();

protected:
    AllianceManageProfileLayer() = default;

    bool joinOrApply();
    std::shared_ptr<AllianceData> shownAlliance() const;

    engine::Widget* frameWidget = nullptr;
    engine::Widget* profilePanel = nullptr;
    AllianceProfileDescriptionScrollLayer* descriptionLayer = nullptr;
    engine::Button* joinButton = nullptr;
    std::string allianceId;
    engine::Text* headlineAnchor = nullptr;
    AllianceHeadlineWidget* headline = nullptr;
    bool fromJoinAlliance = false;
    // The record's fetch, under the turning spinner in the screen's middle.
    RequestWait infoWait{RequestWait::Spinner::Centred};
};
