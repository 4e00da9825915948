#pragma once
// The speed-up chooser of a queue.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include <memory>
#include <string>

#include "View/TouchChainMiddleLayer.h"

class IQueue;

class BoostLayer : public TouchChainMiddleLayer {
public:
    static BoostLayer* create();

    bool init() override;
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
    // chooser stays open after a use.
    void updateBoostLayer(std::shared_ptr<IQueue> queue, int queueType, const std::string& titleKey, bool keepOpen);
    int getQueueType() const { return queueType; }
    const std::shared_ptr<IQueue>& getQueue() const { return queue; }
    const std::string& getTitleKey() const { return titleKey; }
    bool isKeepOpen() const { return keepOpen; }

protected:
    BoostLayer() = default;

    int queueType = BUILDING;
    std::shared_ptr<IQueue> queue;
    std::string titleKey;
    bool keepOpen = false;
};
