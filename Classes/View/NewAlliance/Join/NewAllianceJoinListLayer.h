#pragma once
// The alliances the server offers in the player's language, one server page
// at a time. The first page is always asked again; other cached pages show at
// once. A child of the search screen, whose pager shows its page numbers.
// GL thread only.

#include "View/NewAlliance/Join/NewAllianceListBaseLayer.h"
#include "core/Notice.h"

class NewAllianceJoinListLayer : public NewAllianceListBaseLayer {
public:

    static NewAllianceJoinListLayer* create();
    // For create() only.
    NewAllianceJoinListLayer() = default;
    ~NewAllianceJoinListLayer() override;

    bool init() override;
    void refreshPageData(int page) override;
    AlliancePages& getPages() const override;
    void onPageDataUpdated(const engine::Notice& object);
    using NewAllianceListBaseLayer::getSearchLayer;
};
