#pragma once
// The receipts' book: the store receipts the game server has not answered
// yet (PendingPurchases), their "ps" sends, and the verdict each answer of
// "ps" makes certain. The server may answer a send any number of times, in
// any order (a refusal while it verifies, then the credit; a refusal or a
// credit repeated), on the connection the send went on; so a verdict rests
// only on answers certainly the receipt's own, never on what another
// receipt's answers leave over.
//
// What an answer names: an order ("order_id"; for a receipt of no order, its
// signed data) and a send ("message_id", the one each send carries). What it
// is judged on: the "ps" sends made on its connection before its dispatch
// (read with the dispatch, AnswerCodeScope::sentAtDispatch).
// - A credit naming a receipt (its order, or the "message_id" of any send of
//   it from any connection; the order first) ends it with its one success
//   window, also after its error window (read in the same frame as that
//   refusal, the success window alone). A credit of a receipt a credit ended
//   opens nothing. Naming neither, it is the receipt's of no order whose
//   sends were every "ps" of its connection before its dispatch; otherwise
//   it ends nothing.
// - A refusal is certainly a kept receipt's when the receipt has a send on the
//   refusal's connection made before its dispatch, and it names the receipt's
//   order and no "message_id", or the "message_id" of one of those sends (and no
//   other order), or names neither while every "ps" of its connection before its
//   dispatch was that receipt's. A refusal of a receipt a credit ended shows
//   nothing (a receipt the store reported again then ends quietly). Else,
//   whatever it names, a refusal of a receipt with no send on its connection
//   before its dispatch is nobody's (a repeat of the refusal that ended it,
//   dispatched before the store reported it again). A kept receipt ends, with
//   its error window at the end of the frame (its last such refusal the object),
//   once such refusals are as many as its sends on that connection before the
//   last one's dispatch; refusals naming one "message_id" count once. Every
//   other refusal shows and ends nothing, but one that can be of no receipt the
//   game knows (no "message_id", and an order neither kept nor known; or naming
//   nothing with no "ps" before it on its connection): that one shows at once.
// - Receipts refused naming nothing on a connection where sends of two of
//   them went before the refusals get no verdict there: they stay kept, go
//   again at their holds and wait for the next connection, where such a
//   refusal ends one only when its sends were every "ps" before it there (the
//   one receipt still kept, say). Answers that name them decide as ever.
// - A kept receipt no certain answer decides goes again at its hold, and
//   after each login; its last send is lost with its connection unless an
//   answer certainly of that send came. A receipt whose sends keep being lost
//   waits longer each time.
// - The windows of a verdict reach the player through PurchaseWindows: an
//   answer read during the loading or a reload ends its receipt at once, and
//   its window waits for a main scene. Outside that promise: the game closed
//   or the engine reset after the answer and before a main scene could take
//   its window (no window; the player state brings what was bought); a
//   window handed to a main scene's popup layer in the frame a reload is then
//   asked, before that layer draws again (lost with that scene); a server
//   that refuses a credited purchase's resend as a duplicate (its error
//   message shows, also after the loading).
//
// Threads: GL thread only, from the store's results, the login, the
// answers' handlers and the book's own timer; the dispatch on the network
// thread only reads what was sent (SentRecord) and hands it on. The book
// starts afresh with each engine reset; the receipts it keeps are the
// player's store's.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/Value.h"
#include "core/ProcessInstance.h"

struct SentSoFar;

class ReceiptBook {
public:
    // What an answer of "ps" did.
    enum class Settled {
        // A credit that ended its receipt, or one after its receipt's
        // refusal: its window shows. A refusal that ended its receipt: its
        // window shows at the end of the frame.
        Ended,
        // It names a receipt ended already, or one it is not certainly of:
        // nothing shows. Nothing changes either, but that a receipt a credit
        // ended, kept again as the store reported it again, ends quietly.
        Repeat,
        // A refusal certainly of a kept receipt whose other sends on the connection still await.
        Held,
        // A refusal naming nothing after sends of more than one receipt: nobody's for certain.
        Unclear,
        // A credit naming no receipt; a refusal that can be of no receipt the game knows (shown at once).
        NoSend,
    };

    // Null when it could not be made.
    static ReceiptBook* getInstance();

    // The store took a payment: its receipt is kept, then sent.
    void verify(const engine::ValueMap& receipt);
    // A login filled the player state: the kept receipts go again, each at its time.
    void sendAfterLogin();
    Settled credit(const engine::ValueMap& answer);
    Settled refuse(const engine::ValueMap& refusal);

private:
    ReceiptBook() = default;
    friend class engine::process_instance::Steps;

    struct Send {
        uint64_t order = 0;      // SentRequest order
        int64_t messageId = 0;
        bool answered = false;  // an answer certainly of this send came
    };
    // A kept receipt on this engine life.
    struct Kept {
        uint64_t connection = 0;   // the one its sends went on (SentRecord::connection)
        std::vector<Send> sends;   // there, since its last loss
        int lost = 0;              // sends in a row that the connection ended unanswered
        int64_t sentMs = 0;        // the last sending, steady
        int64_t dueMs = 0;         // when it may go again after a loss, steady
        std::set<int64_t> refusedSends;  // the "message_id"s its certain refusals there named
        std::size_t otherRefusals = 0;   // its certain refusals there naming none
        std::shared_ptr<const engine::ValueMap> lastRefusal;
    };
    // The "ps" sends of one connection, as far as the judging needs them:
    // the first, and the run of one receipt's sends that opens it.
    struct Connection {
        uint64_t first = 0;     // the order of its first "ps"
        int leader = -1;        // the receipt of that one
        uint64_t broken = 0;    // the order of the first "ps" of another receipt; 0 for none yet
    };
    struct Note {
        int receipt = -1;
        uint64_t connection = 0;
        uint64_t order = 0;
    };
    enum class Ending { Refused, Credited };
    // A receipt's error window, held to the end of the frame whose answers
    // ended it, so that its credit read in that frame shows alone.
    struct Verdict {
        std::string purchase;
        std::shared_ptr<const engine::ValueMap> refusal;
    };

    static constexpr std::size_t kConnectionsKept = 16;
    static constexpr std::size_t kMaxNotes = 512;
    static constexpr std::size_t kMaxEnded = 512;

    int numberOf(const std::string& purchase, bool orderless);
    const std::string& purchaseOf(int receipt) const { return purchases_[static_cast<std::size_t>(receipt)]; }
    bool isKept(const std::string& purchase) const { return kept_.count(purchase) != 0; }
    bool knows(const std::string& purchase) const;
    bool creditedBefore(const std::string& purchase) const;
    // The receipt every "ps" of the connection before the dispatch was of;
    // -1 when none went or more than one receipt's did.
    int loneSender(const SentSoFar& sent) const;
    bool anySent(const SentSoFar& sent) const;
    static std::size_t sentBefore(const Kept& kept, const SentSoFar& sent);

    bool send(const engine::ValueMap& receipt);
    void noteSend(uint64_t connection, uint64_t order, int receipt, int64_t messageId);
    void sendDueBy(int64_t now);
    void sendDue();
    // Its sends now go on that connection: those on the one before are left
    // there, the last lost unless an answer certainly of it came.
    static void moveTo(Kept& kept, uint64_t connection);
    bool end(const std::string& purchase, Ending how);
    void verdictDue(const std::string& purchase, std::shared_ptr<const engine::ValueMap> refusal);
    void postDueVerdicts();

    std::map<std::string, Kept> kept_;
    std::map<uint64_t, Connection> connections_;
    std::map<std::string, int> numbers_;  // a receipt's number in the notes
    std::vector<std::string> purchases_;  // by number
    std::vector<bool> orderless_;         // by number: its order is empty
    // The receipt and connection of each send's "message_id": every kept
    // receipt's; past kMaxNotes, the ended receipts' go, oldest first.
    std::map<int64_t, Note> messages_;
    std::map<std::string, Ending> ended_;
    std::deque<std::string> endedInTurn_;
    std::vector<Verdict> due_;
    int frameHook_ = 0;
    int64_t lastMessageId_ = 0;
};
