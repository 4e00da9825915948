#pragma once
// One research queue of the academy: the technology it researches and the
// alliance help state. Idle means no research (status 0) and the end time
// passed on the server clock; a research whose time is up stays busy until
// the server says otherwise. Type 0 is the permanent queue; any other type is
// usable only while the player has effect 17. A finish on its way (pending)
// is neither idle nor due again until the server answers, for at most 30 s of
// the server clock; the next record read ends it.
// GL thread: answers fill it and screens read it.

#include "Data/Queue/IQueue.h"
#include "base/Value.h"

class ResearchQueue : public IQueue {
public:
    static constexpr int EFFECT_EXTRA_QUEUE = 17;

    ResearchQueue() = default;
    ~ResearchQueue() override;

    virtual int getType() const;
    virtual void setType(int type);
    virtual int getTechId() const;
    virtual void setTechId(int techId);
    virtual int getProcess() const;
    virtual void setProcess(int process);
    // The server's "help_id": 0 while help may still be asked; -1 when never sent.
    virtual int getHelped() const;
    virtual void setHelped(int helped);

    // How long a finish waits for its answer, in milliseconds.
    static constexpr int64_t kPendingMillis = 30000;
    bool isPending() const;
    void setPending(bool pending);
    // The server time the finish went out; 0 when none waits.
    int64_t getPendingSince() const { return pendingSince_; }

    bool isIdle() const;
    bool isBusy() const;
    bool isAvailable() const;
    bool isAvailableAndIdle() const;
    // Research has no free finish: every busy queue may be sped up.
    bool canSpeedup() const;
    bool canHelp() const;

    // Reads the server record in place (times in seconds, as text); absent keys
    // leave their fields, except the speed-up record, emptied without either key.
    void fromValueMap(const engine::ValueMap& record);

private:
    int type_ = 0;
    int techId_ = 0;
    int process_ = 0;
    int helped_ = -1;
    // The server time the finish went out; 0 when none waits.
    int64_t pendingSince_ = 0;
};
