#pragma once
// What reading one answer's records held in range or dropped, told once the
// answer is read: one log line per kind ("ebnc answer: levels clamped (2)"),
// however many values of the kind there were. Outside an answer nothing is
// told: the tables and the stores' own reads are no answers.
//
// Any thread: the reading in scope is per thread, so an answer read on one
// thread gathers only that thread's notes.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace read_notes {

// Notes one value of the kind, a text that lives as long as the program
// ("levels clamped", "queue times clamped").
void note(const char* kind);

// While alive on a thread, gathers the notes of the answer of the code; its
// end logs them. Scopes nest: the innermost gathers.
class AnswerReading {
public:
    explicit AnswerReading(std::string code);
    ~AnswerReading();
    AnswerReading(const AnswerReading&) = delete;
    AnswerReading& operator=(const AnswerReading&) = delete;

private:
    friend void note(const char* kind);

    std::string code_;
    std::vector<std::pair<const char*, std::size_t>> kinds_;
    AnswerReading* outer_;
};

}  // namespace read_notes
