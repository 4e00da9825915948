#include "Logic/Account/Validator/EmailValidator.h"

#include <cstddef>
#include <cstring>
#include <utility>

namespace {

constexpr const char* kMalformedEmail = "W102002";
constexpr std::size_t kMaxAddress = 254;
constexpr std::size_t kMaxLocalPart = 64;
constexpr std::size_t kMaxLabel = 63;

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The characters the local part may hold besides dots. No other mark: the
// backquote, for one, separates the fields of a login refusal.
bool isLocalChar(char c) { return isLetter(c) || isDigit(c) || (c != '\0' && std::strchr("_%+-", c) != nullptr); }

bool isLocalPart(const std::string& local) {
    if (local.empty() || local.size() > kMaxLocalPart) return false;
    if (local.front() == '.' || local.back() == '.') return false;
    for (std::size_t i = 0; i < local.size(); ++i) {
        const char c = local[i];
        if (c == '.') {
            if (local[i - 1] == '.') return false;
        } else if (!isLocalChar(c)) {
            return false;
        }
    }
    return true;
}

bool isLabel(const std::string& domain, std::size_t begin, std::size_t end) {
    const std::size_t length = end - begin;
    if (length == 0 || length > kMaxLabel) return false;
    if (domain[begin] == '-' || domain[end - 1] == '-') return false;
    for (std::size_t i = begin; i < end; ++i) {
        const char c = domain[i];
        if (!isLetter(c) && !isDigit(c) && c != '-') return false;
    }
    return true;
}

bool isDomain(const std::string& domain) {
    std::size_t labels = 0;
    std::size_t begin = 0;
    bool lastAllDigits = false;
    while (true) {
        const std::size_t dot = domain.find('.', begin);
        const std::size_t end = dot == std::string::npos ? domain.size() : dot;
        if (!isLabel(domain, begin, end)) return false;
        ++labels;
        lastAllDigits = true;
        for (std::size_t i = begin; i < end; ++i) lastAllDigits = lastAllDigits && isDigit(domain[i]);
        if (dot == std::string::npos) break;
        begin = dot + 1;
    }
    // A bare name or a dotted number is no mail domain.
    return labels >= 2 && !lastAllDigits;
}

}  // namespace

EmailValidator::EmailValidator(std::string email) : email_(std::move(email)) {}

bool EmailValidator::isWellFormed(const std::string& email) {
    if (email.empty() || email.size() > kMaxAddress) return false;
    const std::size_t at = email.find('@');
    if (at == std::string::npos || email.find('@', at + 1) != std::string::npos) return false;
    return isLocalPart(email.substr(0, at)) && isDomain(email.substr(at + 1));
}

bool EmailValidator::validate() {
    if (isWellFormed(email_)) return true;
    fail(kMalformedEmail);
    return false;
}

std::string EmailValidator::getEmail() const { return email_; }
void EmailValidator::setEmail(const std::string& email) { email_ = email; }
