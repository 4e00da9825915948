#pragma once
// The summary of an alliance: its members by power, its statistics and its
// ranks. Each opening asks for the alliance's member list ("gaml") and its
// statistics ("gas") under a turning spinner on a dimmed page; the table is
// drawn once both have answered. Only answers for the alliance shown count:
// a refusal ends the wait only when it refuses a request the page still waits
// for and names no other alliance; so does the time-out. The rows stay shown
// as they were. The screen reports itself
// requesting while it waits.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include <string>

#include "View/RequestWait.h"
#include "View/TouchChainMiddleLayer.h"
#include "core/Notice.h"

class NewAllianceSummaryTableViewLayer;

namespace engine {
class ColorLayer;
class Sprite;
}  // namespace engine

class NewAllianceSummaryLayer : public TouchChainMiddleLayer {
public:
    static constexpr int kDimmerZOrder = 9998;

    static NewAllianceSummaryLayer* create();
    ~NewAllianceSummaryLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;
    bool isSelfRequesting() override;

    // The opener's refresh for one alliance id; the screen keeps it.
    void updateSummary(std::string id);
    const std::string& getAllianceId() const { return allianceId; }

    void onMemberListUpdated(const engine::Notice& object);
    void onStatisticsUpdated(const engine::Notice& object);
    void initTableViewLayer();

    NewAllianceSummaryTableViewLayer* getTable() const { return table; }
    engine::ColorLayer* getDimmer() const { return dimmer; }
    engine::Sprite* getSpinner() const { return wait_.getSpinner(); }
    bool isMembersPending() const { return membersPending; }
    bool isStatisticsPending() const { return statisticsPending; }

protected:
    NewAllianceSummaryLayer() = default;

private:
    // True when the answer names the alliance shown.
    bool isForShownAlliance(const engine::Notice& object) const;
    // A response error: the wait ends when it refuses one of this page's requests.
    void onRefused(const engine::Notice& object);
    void onAnswer(bool members);

    NewAllianceSummaryTableViewLayer* table = nullptr;
    engine::Widget* background = nullptr;
    engine::ColorLayer* dimmer = nullptr;
    std::string allianceId;
    bool membersPending = false;
    bool statisticsPending = false;
    // Both requests of one opening.
    RequestWait wait_{RequestWait::Spinner::Centred};
};
