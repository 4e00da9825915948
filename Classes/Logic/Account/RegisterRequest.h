#pragma once
// The e-mail and the password, as typed, of one registration.
// Any thread: a plain value; no shared state.

#include <string>

class RegisterRequest {
public:
    RegisterRequest() = default;
    RegisterRequest(std::string email, std::string password);
    virtual ~RegisterRequest() = default;

    // Hands the record to the account manager's doRegister.
    virtual void send();
    virtual std::string getEmail() const;
    virtual void setEmail(const std::string& email);
    virtual std::string getPassword() const;
    virtual void setPassword(const std::string& password);

private:
    std::string email_;
    std::string password_;
};
