#include "Logic/Account/Validator/PasswordValidator.h"

namespace {

constexpr const char* kPasswordMismatch = "W102003";
constexpr const char* kPasswordLength = "W102004";

}  // namespace

bool PasswordValidator::validate() {
    // Lengths count bytes, whatever the characters.
    if (password_.size() < kMinLength || password_.size() > kMaxLength) {
        fail(kPasswordLength);
        return false;
    }
    if (doConfirmPassword_ && password_ != confirmPassword_) {
        fail(kPasswordMismatch);
        return false;
    }
    return true;
}

std::string PasswordValidator::getPassword() const { return password_; }
void PasswordValidator::setPassword(const std::string& password) { password_ = password; }
std::string PasswordValidator::getConfirmPassword() const { return confirmPassword_; }
void PasswordValidator::setConfirmPassword(const std::string& confirmPassword) { confirmPassword_ = confirmPassword; }
bool PasswordValidator::getDoConfirmPassword() const { return doConfirmPassword_; }
void PasswordValidator::setDoConfirmPassword(bool doConfirm) { doConfirmPassword_ = doConfirm; }
