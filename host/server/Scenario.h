#pragma once
// What the scripted game server answers, read from a JSON scenario (see PROTOCOL.md).
// Plain data: built on one thread, then only read, from any of the server's
// threads (the server holds it as a shared const).

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "LineTemplate.h"

namespace host {

class Scenario {
public:
    // What the server sends for one request.
    struct Answer {
        std::vector<LineTemplate> reply;  // sent in order; an item with a delay is a later push
        bool drop = false;                // close the connection after the immediate replies
    };
    // An answer taken instead of the command's own when the request's parameters match.
    struct Case : Answer {
        // Each member must be among the request's parameters: an object matches an object
        // holding its members (by the same rule), any other value only an equal one.
        std::shared_ptr<const rapidjson::Document> when;
        // A command code the server's run must have received before; empty: none.
        std::string after;
    };
    // What the server does for one command code.
    struct Command : Answer {
        std::vector<Case> cases;  // tried in order; the command's own answer when none matches
        // The request parameter whose every value the server answers once in its run
        // (empty: none); a later request with a value already taken gets `repeated`.
        std::string onceBy;
        Answer repeated;
        // The first case matching the parameters (null: none) whose "after" command is among
        // `received` (the codes the server's run has been sent before), else the command's own answer.
        const Answer& answerTo(const rapidjson::Value* params, const std::set<std::string>& received = {}) const;
    };

    // A push repeated on a timer, started when a login is answered ok.
    struct Timer {
        long everyMs = 1000;
        long count = 1;
        LineTemplate line = LineTemplate::raw("");
    };

    // When the server closes a connection after its login was answered.
    struct LoginDrop {
        bool enabled = false;
        long afterMs = 0;  // 0: right after the login's immediate items
        long logins = 0;   // applies to the first this many logins of the server's run; 0: every login
    };

    // What the server does for a login.
    struct Login {
        bool ok = true;
        LoginDrop drop;
        std::vector<LineTemplate> reply;  // the answer (login_ok, login_error or nothing) and what follows it
    };

    // How the server reads a connection. A slow reader leaves the client's lines in the
    // socket's buffers, as a busy server would.
    struct Reading {
        long delayMs = 0;         // waited before each read
        long bytes = 64L * 1024;  // taken at most by one read
    };

    // Largest delay and timer period accepted (one hour) and largest timer count.
    static constexpr long kMaxDelayMs = 3600L * 1000L;
    static constexpr long kMaxTimerCount = 1000000L;
    // Largest read (the reader's buffer).
    static constexpr long kMaxReadBytes = 64L * 1024;

    // The empty scenario: every login is answered ok with empty params, no command is known.
    Scenario();

    // Reads a scenario from JSON text; on failure returns false and sets `error`.
    bool loadText(const std::string& text, std::string& error);
    // Reads a scenario from a file; on failure returns false and sets `error`.
    bool loadFile(const std::string& path, std::string& error);

    bool loginOk() const { return login_.ok; }
    // The login answer (login_ok, login_error or nothing) and what follows it.
    const std::vector<LineTemplate>& loginReply() const { return login_.reply; }
    bool dropAfterLogin() const { return login_.drop.enabled; }
    const LoginDrop& loginDrop() const { return login_.drop; }
    // The login of the first case whose "when" the login's parameters match and whose
    // "after" command is among `received` (the codes the server's run has been sent),
    // else the scenario's own login.
    const Login& loginFor(const rapidjson::Value& params, const std::set<std::string>& received = {}) const;
    // Lines sent as soon as a connection is accepted.
    const std::vector<LineTemplate>& onConnect() const { return onConnect_; }
    const std::vector<Timer>& timers() const { return timers_; }
    const Reading& reading() const { return reading_; }
    // The entry of a command code, or null for a command the scenario does not know.
    const Command* command(const std::string& code) const;
    // What the scenario clock reads at the server's start, in milliseconds; -1: the clock is the time of day.
    long long clockStartMs() const { return clockStartMs_; }
    // The codes of the sent messages that a message's "latest" reads (the server keeps those only).
    const std::set<std::string>& latestCodes() const { return latestCodes_; }

    // Whether `value` holds what `pattern` asks for (see Case::when).
    static bool matches(const rapidjson::Value& pattern, const rapidjson::Value& value);

private:
    struct LoginCase {
        std::shared_ptr<rapidjson::Document> when;  // parameter name to the value it must have
        std::string after;                          // a command code the run must have received; empty: none
        Login login;
    };

    Login login_;
    std::vector<LoginCase> loginCases_;
    std::vector<LineTemplate> onConnect_;
    std::vector<Timer> timers_;
    Reading reading_;
    std::map<std::string, Command> commands_;
    long long clockStartMs_ = -1;
    std::set<std::string> latestCodes_;
};

}  // namespace host
