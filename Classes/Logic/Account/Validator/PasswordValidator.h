#pragma once
// Checks a password typed into an account form: 8 to 128 bytes long (else the
// text key "W102004"), then, while the do-confirm flag is set (the default),
// byte for byte equal to its confirmation (else "W102003"). A failure leaves
// the key and an empty icon.
// Any thread: a local object of its caller; it reads no shared state.

#include <cstddef>
#include <string>

#include "Logic/Validator/RequestValidator.h"

class PasswordValidator : public RequestValidator {
public:
    static constexpr std::size_t kMinLength = 8;
    static constexpr std::size_t kMaxLength = 128;

    PasswordValidator() = default;

    bool validate() override;
    virtual std::string getPassword() const;
    virtual void setPassword(const std::string& password);
    virtual std::string getConfirmPassword() const;
    virtual void setConfirmPassword(const std::string& confirmPassword);
    virtual bool getDoConfirmPassword() const;
    virtual void setDoConfirmPassword(bool doConfirm);
    virtual ~PasswordValidator() = default;

private:
    std::string password_;
    std::string confirmPassword_;
    bool doConfirmPassword_ = true;
};
