#pragma once
// The speed-up chooser of a running queue: under the top bar the queue's
// progress and time left, below it the list of speed-up items for the queue
// kind (and the free-finish row of a building queue). It fetches the
// player's item list and loads the item sprite sheet first; the list is built
// once both are there. It closes itself when the queue's time is over
// (unless kept open), when a timed task completes, or when a refill finds no
// queue.
//
// Every member starts from its default, or 0, false or null. Made by create()
// (null when init fails); the main scene owns it once it is added. Openers
// call updateBoostLayer before MainScene::showBoostLayer. GL thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "View/RequestWait.h"
#include "View/TouchChainMiddleLayer.h"

class AsyncImageLoader;
class BoostTableViewLayer;
class IQueue;

namespace engine {
class Sprite;
class Texture;
}  // namespace engine

class BoostLayer : public TouchChainMiddleLayer {
public:
    static constexpr const char* kBackgroundLayout = "new/general_4_1";
    static constexpr const char* kProgressLayout = "new/speed_up_001_1";
    static constexpr const char* kSheetImage = "plist/item-citybuff-0.pvr.ccz";
    static constexpr const char* kSheetList = "plist/item-citybuff-0.plist";

    static BoostLayer* create();
    ~BoostLayer() override;

    bool init() override;
    void update(float elapsed) override;
    bool onClick(engine::Touch* touch) override;

    // Queue kinds as the player's queues count them.
    enum QueueType : int {
        BUILDING = 1,
        RESEARCH = 2,
        TRAINING = 3,
        HOSPITAL = 4,
        MARCH = 5,
        FORGE = 6,
        TIMED_QUEST = 7,
        TRAPS = 9,
    };

    // The queue to speed up, its kind, the title's text key and whether the
    // chooser stays open past the queue's end. Ignored while the item list
    // of an earlier call is awaited.
    void updateBoostLayer(std::shared_ptr<IQueue> queue, int queueType, const std::string& titleKey, bool keepOpen);
    int getQueueType() const { return queueType; }
    const std::shared_ptr<IQueue>& getQueue() const { return queue; }
    const std::string& getTitleKey() const { return titleKey; }
    bool isKeepOpen() const { return keepOpen; }
    bool isWaitingForItems() const { return itemsWait.isWaiting(); }
    bool isLoadingSheet() const { return loadingSheet; }
    BoostTableViewLayer* getListLayer() const { return listLayer; }
    engine::Widget* getProgressPanel() const { return progressPanel; }
    engine::Sprite* getWaitSpinner() const { return itemsWait.getSpinner(); }

    void onItemListUpdated();
    void onItemListPushed();
    void onQueueCompleted();

protected:
    BoostLayer() = default;

    void tryLoadingPlist();
    void loadingResourceFinished(engine::Texture* texture);
    void doUpdateBoostLayer();
    void initTableView();
    void closeChooser();
    bool isQueueOver() const;

    BoostTableViewLayer* listLayer = nullptr;
    engine::Widget* progressPanel = nullptr;
    engine::Widget* rootWidget = nullptr;
    bool loadingSheet = false;
    int frameCounter = 0;
    int queueType = BUILDING;
    std::shared_ptr<IQueue> queue;
    std::shared_ptr<AsyncImageLoader> sheetLoader;
    std::string titleKey;
    bool keepOpen = false;
    // The item list's request: its answer, its refusal or its time-out lets
    // the list be built from the bag as it is.
    RequestWait itemsWait{RequestWait::Spinner::Centred};
};
