#pragma once
// A table-driven HttpTransport: replies by address, and a record of what was
// sent. Thread-safe.
//
// For a request it answers, in this order: the oldest one-shot reply queued for
// the exact address (addReply), the standing reply of the exact address
// (setReply), the standing reply of the longest matching address prefix
// (setPrefixReply), and otherwise the default reply (404, empty body).

#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "net/HttpRequest.h"
#include "net/HttpTransport.h"

namespace engine {

struct RecordedHttpRequest {
    HttpRequest::Type type = HttpRequest::Type::Get;
    std::string url;
    std::string tag;
    std::vector<std::string> headers;
    std::string body;
};

class ScriptedHttpTransport : public HttpTransport {
public:
    ScriptedHttpTransport();

    void setReply(const std::string& url, const HttpTransportReply& reply);
    void setPrefixReply(const std::string& prefix, const HttpTransportReply& reply);
    // Used once, before any standing reply; several queue up in order.
    void addReply(const std::string& url, const HttpTransportReply& reply);
    void setDefaultReply(const HttpTransportReply& reply);

    // Every request answered so far, in order.
    std::vector<RecordedHttpRequest> requests() const;
    std::size_t requestCount() const;
    // Forgets replies and records; the default goes back to 404.
    void clear();

    HttpTransportReply reply(const HttpRequest& request) override;

private:
    static HttpTransportReply notFound();

    mutable std::mutex mutex_;
    std::map<std::string, std::deque<HttpTransportReply>> oneShot_;
    std::map<std::string, HttpTransportReply> exact_;
    std::map<std::string, HttpTransportReply> prefixes_;
    HttpTransportReply default_;
    std::vector<RecordedHttpRequest> requests_;
};

}  // namespace engine
