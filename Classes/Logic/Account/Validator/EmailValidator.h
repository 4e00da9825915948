#pragma once
// Checks the form of an e-mail address typed into an account form. The whole
// text must be local-part "@" domain, ASCII only, with no blank anywhere:
// - at most 254 bytes in all, the local part 1 to 64 bytes;
// - the local part: dot-separated runs of letters, digits and _ % + -
//   (no leading, trailing or double dot);
// - the domain: two or more dot-separated labels of 1 to 63 letters, digits
//   and hyphens, no label starting or ending with a hyphen, and a last label
//   that is not all digits.
// A failure leaves the text key "W102002" and an empty icon.
// Any thread: a local object of its caller; it reads no shared state.

#include <string>

#include "Logic/Validator/RequestValidator.h"

class EmailValidator : public RequestValidator {
public:
    EmailValidator() = default;
    explicit EmailValidator(std::string email);

    bool validate() override;
    virtual std::string getEmail() const;
    virtual void setEmail(const std::string& email);
    virtual ~EmailValidator() = default;

    // The form test alone, without touching a validator.
    static bool isWellFormed(const std::string& email);

private:
    std::string email_;
};
