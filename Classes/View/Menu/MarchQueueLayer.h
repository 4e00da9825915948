#pragma once
// The list of the player's marches (the main scene's screen 180). Each
// opening asks the game server for the list ("gmq") behind a spinner and a
// black mask that take every tap, until the answer, a refusal or the
// spinner's own time-out. Every "ui_march_queues_updated" redraws the list:
// one row per busy march, in ascending queue id from the top, 245 points
// apart, left out once its end time has passed. Row widgets are made only
// for the rows in view: a row scrolled out hands its widget to the row
// scrolled in, and a march keeps its widget while its row stays in view, so
// a list of thousands of marches costs the rows on screen.
//
// The rows' actions: recall a march on its way (with the recall item), show
// it on the map or open its rally, speed it up, send a holding march home and
// cancel the player's own rally; the last two ask first, then dim the window
// and close it on the next turn.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "View/LifeToken.h"
#include "View/ScrollLayer.h"
#include "core/Notice.h"

namespace engine {
class ColorLayer;
class Widget;
}  // namespace engine

class MarchQueue;
class MarchQueueItemWidget;

class MarchQueueLayer : public ScrollLayer {
public:
    static constexpr const char* kBackgroundLayout = "new/general_4_1";
    static constexpr float kRowHeight = 245;
    static constexpr float kBottomBorder = 150;
    static constexpr int kRowZOrder = 400;
    static constexpr int kMaskZOrder = 9984;
    static constexpr uint8_t kMaskOpacity = 175;

    using Rows = std::unordered_map<int, MarchQueueItemWidget*>;

    static MarchQueueLayer* create();
    ~MarchQueueLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;
    // Follows the scrolling: the rows that came into view get their widgets.
    void update(float dt) override;

    // The opener's refresh, run on every opening: asks for a fresh list.
    void updateMarchQueues();
    void onMarchQueueUpdated(const engine::Notice& object);
    // Lists the marches shown, then draws and places the rows in view.
    void doUpdateMarchQueues();
    // Lists the busy marches not yet past their end, in ascending id.
    void doInitMarchQueues();

    // The row actions, each for a march queue id; nothing for a march that no
    // longer exists.
    void doFallback(int queueId);
    void doGoTo(int queueId);
    void doShowBoost(int queueId);
    void doGoHome(int queueId);
    void doCancel(int queueId);

    // The rows in view, by queue id.
    const Rows& getRows() const { return rows; }
    // The queue ids of the listed marches, from the top.
    const std::vector<int>& getListedMarches() const { return listed; }
    engine::Widget* getBackground() const { return background; }
    engine::ColorLayer* getMask() const { return mask; }

protected:
    MarchQueueLayer() = default;

private:
    // The spinner and the mask over send until the list's answer, a refusal
    // or the time-out.
    void waitForMarchQueues(const std::function<void()>& send);
    void sendConfirmed(const std::function<void()>& send);
    // The listed rows that meet the view, as [first, last]; last < first when none does.
    void rowsInView(int& first, int& last) const;
    // Gives the rows in view their widgets and places them; redraw draws
    // every row, otherwise only those that took a widget.
    void placeRows(bool redraw);
    MarchQueueItemWidget* takeRow();

    Rows rows{10};
    // Widgets of rows scrolled out, held off the list, for the rows scrolled in.
    std::vector<MarchQueueItemWidget*> spareRows;
    std::vector<int> listed;
    int firstInView = 0;
    int lastInView = -1;
    engine::Widget* background = nullptr;
    engine::ColorLayer* mask = nullptr;
    // Lets a confirmation answered after the window went know it is gone.
    LifeToken life;
};
