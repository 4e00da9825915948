#pragma once
// Base of the checks a form runs before its request goes out: validate()
// answers whether the input passes; on a failure the validator keeps an icon
// name and a text key (a language key) for the caller to show. A failure is
// logged, unless the validator is quiet: asked only what to show, or whether a
// silent retry may go, it keeps its text and logs nothing.
// A local object of its caller, on the thread that made it; no shared state of its own.

#include <string>

class RequestValidator {
public:
    virtual bool validate() = 0;
    virtual std::string getIcon() const;
    virtual void setIcon(const std::string& icon);
    virtual std::string getText() const;
    virtual void setText(const std::string& text);
    bool isQuiet() const { return quiet_; }
    void setQuiet(bool quiet) { quiet_ = quiet; }
    virtual ~RequestValidator() = default;

protected:
    RequestValidator() = default;
    RequestValidator(const RequestValidator&) = default;
    RequestValidator& operator=(const RequestValidator&) = default;

    // Records the failure (an empty icon and the key) and logs it unless quiet.
    void fail(const std::string& textKey);
    // The same, for a check that answers: false.
    bool refuse(const std::string& textKey) {
        fail(textKey);
        return false;
    }

private:
    std::string icon_;
    std::string text_;
    bool quiet_ = false;
};
