#pragma once
// The list of score events: one row per running event (name, icon,
// countdown, the player's score and a bar toward the event's three targets),
// then under a divider one row per announced event that has not ended. The
// list asks for the events ("gei") behind a spinner that ends on the answer,
// the refusal or after 30 s; the countdowns follow the clock every second; a
// row opens the event screen of its type, or the join-alliance window for the
// alliance event without an alliance.
//
// Made by create() (null when init fails); the main scene owns it under its
// tag once it is added. GL thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "View/ScrollLayer.h"
#include "View/TouchChainMiddleLayer.h"
#include "core/Notice.h"

class AsyncImageLoader;
class EventInfoData;
namespace engine {
class Sprite;
class Texture;
class Widget;
}  // namespace engine

// One row's frames and countdown for the status and the seconds left.
void updateCountdownDiff(engine::Widget* row, int status, int64_t seconds);

class NewEventEntranceListView : public ScrollLayer {
public:
    static constexpr const char* kRowLayout = "new/event_new_02_1";
    static constexpr float kDividerGap = 36;

    struct Names {
        static constexpr const char* kName = "Label_1";
        static constexpr const char* kIcon = "Image_icon";
        static constexpr const char* kEndingFrame = "Image_kuang1";   // status 3
        static constexpr const char* kRunningFrame = "Image_kuang2";  // status 2 and announced rows
        static constexpr const char* kCountdown = "Label_2";
        static constexpr const char* kScorePanel = "Panel_djt1";
        static constexpr const char* kScore = "Label_4";
        static constexpr const char* kBar = "ProgressBar_jd";
    };

    static NewEventEntranceListView* create();
    ~NewEventEntranceListView() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;
    void update(float dt) override;
    engine::Widget* getUIButton(int32_t* index) override;

    void updateEntranceList();
    void onEventListUpdated(const engine::Notice& object);
    void initItems();
    void initItem(engine::Widget* row, const std::shared_ptr<EventInfoData>& event);
    void initComingItems();
    void initComingItem(engine::Widget* row, const std::shared_ptr<EventInfoData>& event);
    void updatePerSecond(float dt);
    void updateItem(engine::Widget* row, int type);

    // The running events, then the announced ones, by order (highest first,
    // equal orders by ascending type).
    static std::vector<std::shared_ptr<EventInfoData>> sortedByOrder(std::vector<std::shared_ptr<EventInfoData>> events);

    const std::vector<engine::Widget*>& getRunningRows() const { return runningRows; }
    const std::vector<engine::Widget*>& getComingRows() const { return comingRows; }
    engine::Widget* getHeader() const { return header; }
    engine::Widget* getInfoPanel() const { return infoPanel; }
    engine::Sprite* getDivider() const { return divider; }

protected:
    NewEventEntranceListView() = default;

private:
    engine::Widget* loadRow(float y);

    engine::Widget* header = nullptr;
    engine::Widget* infoPanel = nullptr;
    engine::Sprite* divider = nullptr;
    std::vector<engine::Widget*> runningRows;
    std::vector<engine::Widget*> comingRows;
    float headerHeight = 0;
    float rowHeight = 0;
};

class NewEventEntranceLayer : public TouchChainMiddleLayer {
public:
    static constexpr int kTag = 1510;

    static NewEventEntranceLayer* create();
    ~NewEventEntranceLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;
    void onExit() override;

    void tryLoadingPlist();
    void loadingResourceFinished(engine::Texture* texture);
    void refreshUI();

    NewEventEntranceListView* getListView() const { return listView; }

protected:
    NewEventEntranceLayer() = default;

private:
    NewEventEntranceListView* listView = nullptr;
    engine::Widget* background = nullptr;
    std::shared_ptr<AsyncImageLoader> sheetLoader;
};
