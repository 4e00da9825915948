#pragma once
// One row of the shop history: a purchase (buyer, item and pieces, time
// since) or a member's contribution (member, earned, spent). Names show raw.
//
// Made by create() (null when init fails); the table cell owns it. GL thread only.

#include <memory>

#include "View/Widget/UIWidget.h"

class AllianceMemberContribution;
class AllianceShopPurchaseHistory;

class NewAllianceShopHistoryWidget : public UIWidget {
public:
    static constexpr const char* kLayout = "new/league_main_01_shop11_1";

    static NewAllianceShopHistoryWidget* create();
    ~NewAllianceShopHistoryWidget() override;

    bool init() override;
    void updatePurchaseHistory(const std::shared_ptr<AllianceShopPurchaseHistory>& purchase);
    void updateMemberContribution(const std::shared_ptr<AllianceMemberContribution>& contribution);

    engine::Widget* getRootWidget() const { return rootWidget; }

private:
    NewAllianceShopHistoryWidget() = default;

    engine::Widget* rootWidget = nullptr;
};
