#pragma once
// The alliances a keyword search found, one server page at a time; every
// cached page, the first too, shows without a request. A search that finds
// nothing shows the empty tip with the keyword. A child of the search screen,
// whose text field holds the keyword and whose pager shows its page numbers.
// GL thread only.

#include "Constants/ui/widget_util.h"
#include "View/NewAlliance/Join/NewAllianceListBaseLayer.h"
#include "core/Notice.h"

class NewAllianceJoinSearchListLayer : public NewAllianceListBaseLayer {
public:
    static constexpr const char* kEmptyTipKey = "135113";

    static NewAllianceJoinSearchListLayer* create();
    // For create() only.
    NewAllianceJoinSearchListLayer() = default;
    ~NewAllianceJoinSearchListLayer() override;

    bool init() override;
    void refreshPageData(int page) override;
    AlliancePages& getPages() const override;
    void onPageDataUpdated(const engine::Notice& object);
    using NewAllianceListBaseLayer::getSearchLayer;

    engine::Widget* getEmptyTip() const { return emptyTip; }

private:
    engine::Widget* emptyTip = nullptr;
    WidgetPoolList pool;
};
