#pragma once
// What the scripted HTTP service answers, read from a JSON scenario (see PROTOCOL.md):
// the configuration folder's file list and files, the server status, the account
// web server, and per-path controls (delay, status, body, truncation, failures).
// Plain data: built on one thread, then only read, from any of the service's
// threads.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace host {

class HttpScenario {
public:
    // How one answer is changed; every part is optional.
    struct Controls {
        long delayMs = 0;                      // wait this long before answering
        std::optional<int> status;             // answer with this status code
        std::optional<std::string> body;       // answer with this body
        std::optional<std::string> contentType;
        std::optional<long> truncate;          // announce the whole body, send this many bytes, close
    };

    // Controls of one exact path; the first `failures` requests get `failure` instead.
    struct Route {
        Controls controls;
        long failures = 0;
        Controls failure;  // when not given: status 500, body "scripted failure"
    };

    // The game-server endpoint of the status answer. An absent value takes the service's
    // default (see PROTOCOL.md); `omit` lists keys left out of the answer.
    struct Endpoint {
        std::optional<std::string> ip, ipv4, ipv6, zone;
        std::optional<long> port, port1, port2, httpPort;
        std::vector<std::string> omit;
    };

    static constexpr long kMaxDelayMs = 3600L * 1000L;
    static constexpr long kMaxFailures = 1000000L;

    // The empty scenario: default paths, no version_control, a normal status, status 1 answers.
    HttpScenario();

    // Reads a scenario from JSON text; on failure returns false and sets `error`.
    bool loadText(const std::string& text, std::string& error);
    // Reads a scenario from a file; on failure returns false and sets `error`.
    bool loadFile(const std::string& path, std::string& error);

    // URL prefixes under which the configuration folder is served (each without a trailing "/").
    const std::vector<std::string>& configPaths() const { return configPaths_; }
    // Compact JSON of the "version_control" object of "md5.json"; empty when there is none.
    const std::string& versionControl() const { return versionControl_; }
    // Relative-name prefixes left out of "md5.json".
    const std::vector<std::string>& exclude() const { return exclude_; }
    // Listed MD5 texts that replace or add to the computed ones; no value leaves the name out.
    const std::map<std::string, std::optional<std::string>>& md5Overrides() const { return md5Overrides_; }

    const std::vector<std::string>& statusPaths() const { return statusPaths_; }
    bool maintenance() const { return maintenance_; }
    const Endpoint& endpoint() const { return endpoint_; }

    // Compact JSON answers of the account web server.
    const std::string& forgetEmailPasswordAnswer() const { return forgetEmail_; }
    const std::string& forgetPinCodeAnswer() const { return forgetPin_; }

    // The route of an exact path (no query), or null.
    const Route* route(const std::string& path) const;

private:
    std::vector<std::string> configPaths_;
    std::string versionControl_;
    std::vector<std::string> exclude_;
    std::map<std::string, std::optional<std::string>> md5Overrides_;
    std::vector<std::string> statusPaths_;
    bool maintenance_ = false;
    Endpoint endpoint_;
    std::string forgetEmail_;
    std::string forgetPin_;
    std::map<std::string, Route> routes_;
};

}  // namespace host
