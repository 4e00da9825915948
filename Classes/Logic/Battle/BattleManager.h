#pragma once
// The one sender of every troop request: training soldiers and building
// traps (timed, instant, collection, cancellation), healing wounded soldiers,
// dismissing soldiers, traps and wounded soldiers, scouting a world tile and
// fetching the soldier and trap lists. Creating it registers the 19 troop
// answers' handlers. A request runs its checks where it has any (a refusal
// posts "ui_error_message" with {"icon": "icon_tip0", "text": the check's
// text} and sends nothing), else builds its parameters and sends its command.
//
// A collection ("stc", "ttc", "src") marks its queue idle (status 0) before
// the answer; the mark is taken back, the queue's earlier status restored and
// its queue notification posted, when the answer is an error or malformed,
// when the request cannot go out, or when no answer came within
// kMarkTimeoutSeconds.
//
// GL thread. Use: BattleManager::getInstance()->doSoldierTraining(queueId, soldierId, count)

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/RefCounted.h"
#include "base/Value.h"

class RequestValidator;
class ResponseHandler;

class BattleManager : public engine::RefCounted {
public:
    // One answer code and its handler.
    using Registration = std::pair<std::string, std::shared_ptr<ResponseHandler>>;
    // Soldier id -> count.
    using Soldiers = std::unordered_map<int, int>;
    // The queue families a collection marks.
    enum class QueueKind {
        Training,  // a soldier training queue ("stc")
        Trap,      // a trap building queue ("ttc")
        Hospital,  // the one healing queue ("src")
    };

    // Seconds a collection waits for its answer before its mark is taken back.
    static constexpr float kMarkTimeoutSeconds = 30.0f;

    // The process-wide manager, made once on the first call from any thread.
    static BattleManager* getInstance();

    BattleManager(const BattleManager&) = delete;
    BattleManager& operator=(const BattleManager&) = delete;
    // Removes the 19 registrations.
    ~BattleManager() override;

    // Registers every handler of registrations().
    void init();
    // The 19 answer codes and their handlers, in registration order.
    static std::vector<Registration> registrations();

    void doSoldierTraining(int queueId, int soldierId, int count);
    void doSoldierTrainingImmediate(int queueId, int soldierId, int count);
    void doSoldierTrainingComplete(int queueId);
    void doCancelSoldierTraining(int queueId);
    void doSoldierRecover(const Soldiers& soldiers);
    void doSoldierRecoverImmediate(const Soldiers& soldiers);
    void doSoldierRecoverComplete(int queueId);
    void doCancelSoldierRecover(int queueId);
    void doDismissHospitalSoldier(int soldierId, int count);
    void doSoldierDissmiss(int soldierId, int count);
    void doTrapTraining(int queueId, int trapId, int count);
    void doTrapTrainingImmediate(int queueId, int trapId, int count);
    void doTrapTrainingComplete(int queueId);
    void doCancelTrapTraining(int queueId);
    void doTrapDissmiss(int trapId, int count);
    void doScout(int64_t tileId);
    void doGetSoldierInfo();
    void doTutorialAddSoldier();
    void doGetTrapInfo();

    // Whether a collection of the queue waits for its answer.
    bool isCollecting(QueueKind kind, int queueId) const;
    // A collection of the queue's current order went out less than
    // kMarkTimeoutSeconds ago in steady time and waits for its answer:
    // a second sender of the same order waits for it instead.
    bool isCollectionOnItsWay(QueueKind kind, int queueId) const;
    // The collection of a training or trap queue, unless one of the same
    // order is on its way: a screen's bar then waits for that one.
    void completeUnlessOnItsWay(QueueKind kind, int queueId);
    // The answer of a collection came and stored the queue: its mark ends.
    void endCollecting(QueueKind kind, int queueId);
    // The collection failed: the marks of the kind are taken back (only the
    // answer's "queueid" when it names one).
    void restoreCollecting(QueueKind kind, const engine::ValueMap& answer);

private:
    BattleManager() = default;

    // True when the check passes; otherwise posts its refusal notice.
    static bool passes(RequestValidator& validator);
    static void postFailure(const std::string& text);
    static void send(const std::string& command, const engine::ValueMap& params);
    // Connected with a logged-in user: a request can go out.
    static bool canSend();

    // Sets the queue's status to 0 and remembers the earlier one until the answer.
    void markCollecting(QueueKind kind, int queueId, int previousStatus);
    // Gives the queue its remembered status back when it still reads 0.
    void restoreMark(QueueKind kind, int queueId);
    static std::string timeoutKey(QueueKind kind, int queueId);

    // A collection waits for its answer: the queue's status before the first
    // one, and the order and steady time of the last one sent.
    struct Mark {
        int previousStatus = 0;
        int64_t endTime = 0;
        int64_t sentAt = 0;
    };
    // (kind, queue id) -> its mark.
    std::map<std::pair<QueueKind, int>, Mark> marks_;
    // The codes init registered: the destructor needs no handler instance.
    std::vector<std::string> registeredCodes_;
};
