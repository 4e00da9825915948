/*
 * Turns the "status" field of an answer into a verdict and broadcasts it as a notice. The strict
 * and the lenient reading both end in read, so the rule that 0 means accepted sits in one place,
 * and post hands its notices to postAnswer.
 */
#include "Logic/Account/Handler/AccountAnswerStatus.h"

#include "Constants/ValueMapUtils.h"
#include "core/NotificationCenter.h"

namespace {
constexpr const char* kStatus = "status";
}

AccountAnswerStatus::Verdict AccountAnswerStatus::read(const engine::ValueMap& answer) {
    if (!valuemap_contains_key(answer, kStatus)) return Verdict::NONE;
    // A status of 0 gives ACCEPTED; 7 and -1 both give REFUSED.
    return try_get_int_value(answer, kStatus, 0) == 0 ? Verdict::ACCEPTED : Verdict::REFUSED;
}

AccountAnswerStatus::Verdict AccountAnswerStatus::readStrict(const engine::ValueMap& answer) {
    const auto it = answer.find(kStatus);
    // Containers are sorted out here because read checks only that the key exists and would go on
    // to take an integer from the list or map.
    if (it == answer.end() || it->second.isContainer()) return Verdict::NONE;
    return read(answer);
}

AccountAnswerStatus::Verdict AccountAnswerStatus::readAcceptedWhenAbsent(const engine::ValueMap& answer) {
    const Verdict verdict = read(answer);
    return verdict == Verdict::NONE ? Verdict::ACCEPTED : verdict;
}

void AccountAnswerStatus::post(Verdict verdict, const engine::ValueMap& answer, const std::string& okName,
                               const std::string& errorName) {
    if (verdict == Verdict::ACCEPTED) postAnswer(okName, answer);
    if (verdict == Verdict::REFUSED) postAnswer(errorName, answer);
}

void AccountAnswerStatus::postAnswer(const std::string& name, const engine::ValueMap& answer) {
    // Observers get a map that lives for the post and is theirs to read.
    engine::ValueMap copy = answer;
    // The pointer leads to a local, so an observer that needs the answer after the post has to
    // copy it.
    engine::NotificationCenter::getInstance().postNotification(name, &copy);
}
