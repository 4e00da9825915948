#pragma once
// The trap twin of the training chooser, laid over the wall's trap list for
// one trap kind: its card without upkeep or troop type, the count chooser
// bounded also by the wall's free room (never below 0), the build ("tt") and
// build-at-once ("tti") buttons, and the dismiss screen for traps. Waits and
// gives its buttons back as the training chooser does. GL thread only.

#include <memory>

#include "View/Building/Barrack/TrainingSelectLayer.h"

class TrapData;

class TrapSelectLayer : public TrainingSelectLayer {
public:
    static TrapSelectLayer* create();

    void setDataAndUpdate(std::shared_ptr<TrapData> record);
    const std::shared_ptr<TrapData>& getTrapData() const { return trapData; }

protected:
    TrapSelectLayer() = default;

    bool hasRecord() const override;
    int unitId() const override;
    int ownedCount() const override;
    bool unitUnlocked() const override;
    int computeMaxCount() const override;
    std::shared_ptr<IQueue> idleQueue() const override;
    void sendTimed(int queueId, int count) override;
    void sendInstant(int count) override;
    const Texts& texts() const override;

private:
    std::shared_ptr<TrapData> trapData;
};
