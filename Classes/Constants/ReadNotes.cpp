#include "Constants/ReadNotes.h"

#include <cstring>

#include "base/Log.h"

namespace read_notes {
namespace {
thread_local AnswerReading* innermost = nullptr;
}  // namespace

void note(const char* kind) {
    AnswerReading* reading = innermost;
    if (reading == nullptr || kind == nullptr) return;
    for (auto& [known, count] : reading->kinds_) {
        if (std::strcmp(known, kind) == 0) {
            ++count;
            return;
        }
    }
    reading->kinds_.emplace_back(kind, 1);
}

AnswerReading::AnswerReading(std::string code) : code_(std::move(code)), outer_(innermost) { innermost = this; }

AnswerReading::~AnswerReading() {
    innermost = outer_;
    for (const auto& [kind, count] : kinds_) {
        engine::Log::info("%s answer: %s (%zu)", code_.empty() ? "an" : code_.c_str(), kind, count);
    }
}

}  // namespace read_notes
