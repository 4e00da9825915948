#pragma once
// One ranking: the player's own place in the header and every entry in rank
// order. Showing a ranking asks for it ("grl") under a spinner and a dark
// mask, one request at a time; the wait ends on the answer, its refusal or
// a 30 s time-out, after which the rows of the ranking asked are those
// stored.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include <cstdint>
#include <string>

#include "View/RequestWait.h"
#include "View/TouchChainMiddleLayer.h"
#include "core/Notice.h"

namespace engine {
class ColorLayer;
class Sprite;
class Widget;
}  // namespace engine
class RankTableViewLayer;

class RankLayer : public TouchChainMiddleLayer {
public:

    static RankLayer* create();
    ~RankLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;
    bool isSelfRequesting() override { return wait.isWaiting(); }

    // Nothing while a ranking is asked for.
    void updateRank(int tab, int type, const std::string& nameKey);
    void onRankDataUpdated(const engine::Notice& sender);
    void updateMyRank();

    engine::Widget* getHeaderWidget() const { return headerWidget; }
    RankTableViewLayer* getTableView() const { return tableView; }
    engine::Sprite* getSpinner() const { return wait.getSpinner(); }
    engine::ColorLayer* getMaskLayer() const { return maskLayer; }
    bool isWaiting() const { return wait.isWaiting(); }

protected:
    RankLayer() = default;

private:
    // The list as stored, the mask gone.
    void showAnswer();

    engine::Widget* frameWidget = nullptr;
    engine::Widget* headerWidget = nullptr;
    RankTableViewLayer* tableView = nullptr;
    engine::ColorLayer* maskLayer = nullptr;
    int tab = 0;
    int type = 0;
    RequestWait wait{RequestWait::Spinner::Centred};
};

// The own-place line of the header: "203003" (players) or "203005"
// (alliances) with the place, "203006" above 2,000 and "203004" without one.
std::string rank_my_place_text(int tab, int place);
