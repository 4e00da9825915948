#pragma once
// The result rule shared by the account answers: their "status" field (not the
// response status) is 0 for an accepted request and anything else for a
// refusal. The notices go through the engine's notification centre, GL thread.

#include <string>

#include "base/Value.h"

class AccountAnswerStatus {
public:
    enum class Verdict { NONE, ACCEPTED, REFUSED };

    AccountAnswerStatus() = delete;

    // NONE when the answer has no "status"; else by its integer value.
    static Verdict read(const engine::ValueMap& answer);
    // As read, but a "status" that is a list or a map is NONE as well.
    static Verdict readStrict(const engine::ValueMap& answer);
    // As read, but an answer without "status" is ACCEPTED: for the answers
    // whose screens wait on one outcome or the other.
    static Verdict readAcceptedWhenAbsent(const engine::ValueMap& answer);

    // Posts okName or errorName, each with a copy of the answer as object;
    // nothing for NONE.
    static void post(Verdict verdict, const engine::ValueMap& answer, const std::string& okName,
                     const std::string& errorName);
    // Posts the name with a copy of the answer as object.
    static void postAnswer(const std::string& name, const engine::ValueMap& answer);
};
