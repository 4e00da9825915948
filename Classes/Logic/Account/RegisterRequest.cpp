#include "Logic/Account/RegisterRequest.h"

#include <utility>

#include "Logic/Account/AccountManager.h"

RegisterRequest::RegisterRequest(std::string email, std::string password)
    : email_(std::move(email)), password_(std::move(password)) {}

void RegisterRequest::send() { AccountManager::getInstance()->doRegister(*this); }

std::string RegisterRequest::getEmail() const { return email_; }

void RegisterRequest::setEmail(const std::string& email) { email_ = email; }

std::string RegisterRequest::getPassword() const { return password_; }

void RegisterRequest::setPassword(const std::string& password) { password_ = password; }
