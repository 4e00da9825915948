#pragma once
// The list of the heroes one player holds captive, inside the common popup
// layer's captive window: it asks the server for that player's list, turns a
// spinner while the answer is out and builds one row per hero, latest capture
// first. Its rows come only from the answer about its own player, never from
// the player's own prison; the spinner ends on that answer, on its error or
// at the wait's time-out. GL thread only.

#include <memory>
#include <string>
#include <vector>

#include "Constants/ui/widget_util.h"
#include "View/RequestWait.h"
#include "View/ScrollLayer.h"
#include "base/Value.h"
#include "core/Notice.h"

namespace engine {
class Sprite;
class Touch;
class Widget;
}  // namespace engine
class PrisonData;

class WorldCaptruedHeroWindowScrollLayer : public ScrollLayer {
public:
    static constexpr const char* kRowLayout = "new/world_map_11_1";
    static constexpr float kRowHeight = 32;

    static WorldCaptruedHeroWindowScrollLayer* create();
    ~WorldCaptruedHeroWindowScrollLayer() override;
    bool init() override;

    // Shows the spinner and asks for the player's list; nothing while a
    // request is out.
    void showHeroList(int serverId, const std::string& userId);
    // "building_ui_prison_data_updated": the answer, when it is about this
    // list's player.
    void onCaptureListUpdated(const engine::Notice& object);
    // "building_ui_prison_data_failed": the error of that answer.
    void onCaptureListFailed(const engine::Notice& object);
    // Builds the rows once from the records, latest capture first.
    void refreshUI();
    bool onClick(engine::Touch* touch) override;

    const std::vector<engine::Widget*>& getRowWidgets() const { return heroRows; }
    bool isTurning() const { return wait_.isWaiting(); }
    engine::Sprite* getSpinner() const { return wait_.getSpinner(); }

private:
    // The answer names this list's player (an answer without a name is
    // taken as this list's own).
    bool isMine(const engine::ValueMap& answer) const;

    std::vector<engine::Widget*> heroRows;
    int serverId_ = 0;
    std::string userId_;
    std::vector<std::shared_ptr<PrisonData>> records_;
    WidgetPoolList pool_;
    RequestWait wait_{RequestWait::Spinner::Centred};
};
