// The form of the e-mail addresses typed into the account forms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LogCapture.h"
#include "Logic/Account/Validator/EmailValidator.h"

namespace {

// 64 bytes before the at sign, three labels of 60 and a last one of the given length.
std::string longAddress(std::size_t lastLabel) {
    return std::string(64, 'a') + "@" + std::string(60, 'b') + "." + std::string(60, 'c') + "." +
           std::string(60, 'd') + "." + std::string(lastLabel, 'e');
}

struct EmailCase {
    std::string email;
    bool valid;
};

TEST(EmailValidatorTest, AcceptsOrdinaryAddressesAndRefusesMalformedOnes) {
    const std::vector<EmailCase> cases = {
        // Ordinary addresses.
        {"player@example.com", true},
        {"first.last_name@example.com", true},
        {"a@b.co", true},
        {"user@mail.example.co.uk", true},
        {"user@my-host.example.org", true},
        {"first+games@example.com", true},
        {"first-last@example.com", true},
        {"rate%50@example.com", true},
        {"a_b.c+d-e%f@sub.my-host.example.org", true},
        {"USER123@Example.COM", true},
        {"x@123.example.com", true},
        {"x@xn--80ak6aa92e.com", true},
        {std::string(64, 'a') + "@example.com", true},
        {"a@" + std::string(63, 'b') + ".com", true},
        // Malformed ones.
        {"", false},
        {"plainaddress", false},
        {"@example.com", false},
        {"user@", false},
        {"user@@example.com", false},
        {"a@b@example.com", false},
        {"user@localhost", false},
        {"user@example", false},
        {"user@.example.com", false},
        {"user@example.com.", false},
        {"user@example..com", false},
        {"user@-example.com", false},
        {"user@example-.com", false},
        {"user@exam_ple.com", false},
        {"user@192.168.0.1", false},
        {"user@[192.168.0.1]", false},
        {".user@example.com", false},
        {"user.@example.com", false},
        {"us..er@example.com", false},
        {"us er@example.com", false},
        {" user@example.com", false},
        {"user@example.com ", false},
        {"user@example.com\n", false},
        {"\"quoted\"@example.com", false},
        {"user(comment)@example.com", false},
        {"us\xC3\xA9r@example.com", false},
        // Marks outside "._%+-" in the local part; the backquote above all.
        {"user`1@example.com", false},
        {"`@example.com", false},
        {"user@exa`mple.com", false},
        {"o'brien@example.ie", false},
        {"a!b@example.com", false},
        {"a#b@example.com", false},
        {"a$b@example.com", false},
        {"a&b@example.com", false},
        {"a*b@example.com", false},
        {"a/b@example.com", false},
        {"a=b@example.com", false},
        {"a?b@example.com", false},
        {"a^b@example.com", false},
        {"a{b}@example.com", false},
        {"a|b@example.com", false},
        {"a~b@example.com", false},
        {"user@exa+mple.com", false},
        {"user@exa%mple.com", false},
        {std::string("user\0x@example.com", 18), false},
        {std::string(65, 'a') + "@example.com", false},
        {"a@" + std::string(64, 'b') + ".com", false},
        {longAddress(6), true},   // 254 bytes in all
        {longAddress(7), false},  // 255 bytes
        {std::string(100000, 'a') + "@example.com", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.email.size() > 80 ? c.email.substr(0, 80) + "..." : c.email);
        EmailValidator validator(c.email);
        EXPECT_EQ(validator.validate(), c.valid);
        EXPECT_EQ(validator.getText(), c.valid ? "" : "W102002");
    }
}

TEST(EmailValidatorTest, FailureLeavesAnEmptyIconAndTheKeyAndLogsThem) {
    EmailValidator validator;
    validator.setIcon("previous_icon");
    validator.setEmail("not an address");
    LogCapture log;
    EXPECT_FALSE(validator.validate());
    EXPECT_EQ(validator.getIcon(), "");
    EXPECT_EQ(validator.getText(), "W102002");
    EXPECT_TRUE(log.contains("error: icon  text W102002"));

    // A passing check leaves what the validator holds alone.
    log.clear();
    validator.setEmail("player@example.com");
    EXPECT_TRUE(validator.validate());
    EXPECT_EQ(validator.getText(), "W102002");
    EXPECT_FALSE(log.contains("error:"));
}

}  // namespace
