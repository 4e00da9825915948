/*
 * Matches the answers of one connection to its sends and tells which sends could still be
 * unanswered. The matching is held from both ends, Send::answer and Answer::send, as indices into
 * the two vectors, so both ends must change together and sends keep their places. place grows the
 * matching through augment; unansweredInSomeReading follows the same fits rule from the free sends
 * and changes nothing.
 */
#include "Logic/User/ReceiptReadings.h"

#include <algorithm>
#include <deque>

void ReceiptReadings::addSend(uint64_t order, int receipt, int64_t messageId) {
    sends_.push_back(Send{order, receipt, messageId, -1});
}

std::size_t ReceiptReadings::sentBy(uint64_t lastOrder) const {
    // The binary search needs sends_ ascending by order, so addSend must be called in that order.
    // Orders 3, 5, 5, 9 with lastOrder 5 give 3.
    const auto after = std::upper_bound(sends_.begin(), sends_.end(), lastOrder,
                                        [](uint64_t order, const Send& send) { return order < send.order; });
    return static_cast<std::size_t>(after - sends_.begin());
}

std::size_t ReceiptReadings::noted() const {
    return static_cast<std::size_t>(
        std::count_if(sends_.begin(), sends_.end(), [](const Send& send) { return send.receipt != kNoReceipt; }));
}

bool ReceiptReadings::sendOf(int64_t messageId, std::size_t& send) const {
    for (std::size_t n = 0; n < sends_.size(); ++n) {
        if (sends_[n].receipt == kNoReceipt || sends_[n].messageId != messageId) continue;
        send = n;
        return true;
    }
    return false;
}

bool ReceiptReadings::fits(const Candidates& answer, std::size_t send, int receipt) {
    // This bound holds for every kind: with sentBefore 2 only sends 0 and 1 can fit.
    if (send >= answer.sentBefore) return false;
    switch (answer.kind) {
        case Candidates::Kind::Any: return true;
        case Candidates::Kind::Receipt:
            return receipt == answer.receipt || (answer.unnotedToo && receipt == kNoReceipt);
        case Candidates::Kind::Send: return send == answer.send;
        case Candidates::Kind::Unnoted: return receipt == kNoReceipt;
        case Candidates::Kind::None: return false;
    }
    return false;
}

// An alternating path from the answer to a send the reading leaves
// unanswered, each send looked at once: the answers on it move along it.
bool ReceiptReadings::augment(std::size_t answer, std::vector<char>& seen) {
    const Candidates& candidates = answers_[answer].candidates;
    const std::size_t end = std::min(candidates.sentBefore, sends_.size());
    for (std::size_t send = 0; send < end; ++send) {
        if (seen[send] || !fits(candidates, send, sends_[send].receipt)) continue;
        // Marked before the recursion, so a chain of moves cannot come back to this send.
        seen[send] = 1;
        const int holder = sends_[send].answer;
        // The holder must find another send first. If answer 0 holds send 0 and answer 1 fits only
        // that one, answer 0 moves to send 1 and answer 1 takes send 0.
        if (holder >= 0 && !augment(static_cast<std::size_t>(holder), seen)) continue;
        sends_[send].answer = static_cast<int>(answer);
        answers_[answer].send = send;
        return true;
    }
    return false;
}

bool ReceiptReadings::place(const Candidates& answer) {
    answers_.push_back(Answer{answer, 0});
    std::vector<char> seen(sends_.size(), 0);
    // A failed search has written no assignment, so dropping the new entry restores the former
    // state.
    if (augment(answers_.size() - 1, seen)) return true;
    answers_.pop_back();
    return false;
}

std::vector<bool> ReceiptReadings::unansweredInSomeReading() const {
    // From each send the reading leaves unanswered: an answer that could be
    // its instead frees the send it has in the reading, and so on.
    std::vector<bool> reached(sends_.size(), false);
    std::deque<std::size_t> next;
    for (std::size_t send = 0; send < sends_.size(); ++send) {
        if (sends_[send].answer >= 0) continue;
        reached[send] = true;
        next.push_back(send);
    }
    while (!next.empty()) {
        const std::size_t send = next.front();
        next.pop_front();
        for (const Answer& answer : answers_) {
            // Reached sends are queued once, which ends the walk.
            if (answer.send == send || reached[answer.send]) continue;
            if (!fits(answer.candidates, send, sends_[send].receipt)) continue;
            reached[answer.send] = true;
            next.push_back(answer.send);
        }
    }
    return reached;
}
