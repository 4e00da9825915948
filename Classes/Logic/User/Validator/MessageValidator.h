#pragma once
// A chat text before it is sent: not empty, and not made of spaces and tabs
// only (a newline or any other byte makes it sendable). No length limit.
// Any thread: a local object of its caller; it reads no shared state.

#include <string>

#include "Logic/Validator/RequestValidator.h"

class MessageValidator : public RequestValidator {
public:
    static constexpr const char* kEmpty = "can't be empty";
    static constexpr const char* kBlank = "can't all be blank characters";

    bool validate() override;
    virtual std::string getMessage() const;
    virtual void setMessage(const std::string& message);

private:
    std::string message_;
};
