#pragma once
// The "ps" sends of one connection and the receipts' answers placed on them,
// and what every reading of those answers proves. Each answer answers one
// send of its connection made before its dispatch, and each send is answered
// at most once; which send an answer may answer follows from what it names
// (Candidates). A reading is an assignment of the answers placed so far to
// sends that keeps these rules: the book holds one, a matching of the answers
// to the sends that covers every placed answer, and grows it by an
// alternating path for each new answer. An answer no reading can place is not
// placed. A send answered in every reading is one that no alternating path
// from a send unanswered in the book's reading reaches, so nothing is
// enumerated: placing and judging an answer cost a walk over the sends and
// answers of the connection.
//
// A send carries its receipt as a number the caller gives (kNoReceipt once
// its note went: then it is a send of no known receipt) and its "message_id".
// GL thread only (the receipts' book in UserManager owns one per connection).

#include <cstddef>
#include <cstdint>
#include <vector>

class ReceiptReadings {
public:
    static constexpr int kNoReceipt = -1;

    // Which sends an answer may answer, among those made before its dispatch.
    struct Candidates {
        enum class Kind {
            Any,       // names nothing: any send
            Receipt,   // names a receipt: its sends (and, with unnotedToo, the sends of no known receipt)
            Send,      // names one send by its "message_id": that send
            Unnoted,   // names a "message_id" the book no longer knows: a send of no known receipt
            None,      // names a send of another connection: none
        };
        Kind kind = Kind::Any;
        int receipt = kNoReceipt;
        std::size_t send = 0;
        bool unnotedToo = false;
        // The sends made before the dispatch: the first `sentBefore` of the connection.
        std::size_t sentBefore = 0;
    };

    // A send of the connection, in the order sent.
    void addSend(uint64_t order, int receipt, int64_t messageId);
    // How many of the connection's sends have that order or less (sent by then).
    std::size_t sentBy(uint64_t lastOrder) const;
    // The send of that "message_id" whose note is kept; false for none.
    bool sendOf(int64_t messageId, std::size_t& send) const;
    // Places the answer when some reading places it with those placed so far;
    // false (and nothing placed) when none does.
    bool place(const Candidates& answer);
    // Per send, whether some reading leaves it unanswered.
    std::vector<bool> unansweredInSomeReading() const;
    // The send may be the answer's.
    static bool fits(const Candidates& answer, std::size_t send, int receipt);

    std::size_t sendCount() const { return sends_.size(); }
    int receiptOf(std::size_t send) const { return sends_[send].receipt; }
    uint64_t orderOf(std::size_t send) const { return sends_[send].order; }
    // The sends whose note is kept.
    std::size_t noted() const;
    // Drops the notes of the sends of receipts `ended` tells, oldest first,
    // until at most `keep` notes stay or none is left to drop; the notes dropped.
    // An answer naming such a receipt may then answer any send of no known
    // receipt (one of those could be its).
    template <typename Ended>
    std::size_t dropNotes(std::size_t notes, std::size_t keep, Ended ended) {
        std::size_t dropped = 0;
        for (Send& send : sends_) {
            if (notes - dropped <= keep) break;
            if (send.receipt == kNoReceipt || !ended(send.receipt)) continue;
            for (Answer& answer : answers_) {
                if (answer.candidates.kind == Candidates::Kind::Receipt && answer.candidates.receipt == send.receipt) {
                    answer.candidates.unnotedToo = true;
                }
            }
            send.receipt = kNoReceipt;
            send.messageId = 0;
            ++dropped;
        }
        return dropped;
    }

private:
    struct Send {
        uint64_t order = 0;
        int receipt = kNoReceipt;
        int64_t messageId = 0;
        int answer = -1;  // the placed answer the book's reading gives it; -1 for none
    };
    struct Answer {
        Candidates candidates;
        std::size_t send = 0;  // its send in the book's reading
    };
    bool augment(std::size_t answer, std::vector<char>& seen);

    std::vector<Send> sends_;
    std::vector<Answer> answers_;
};
