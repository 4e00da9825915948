/*
 * Answers requests from in-memory tables and keeps a copy of each one for tests to inspect.
 * reply() records the request first, so even one that gets the default answer shows up in
 * requests(). One mutex covers the tables and the record, so a test may add replies while other
 * threads send.
 */
#include "net/ScriptedHttpTransport.h"

namespace engine {

ScriptedHttpTransport::ScriptedHttpTransport() : default_(notFound()) {}

HttpTransportReply ScriptedHttpTransport::notFound() {
    HttpTransportReply reply;
    reply.code = 404;
    return reply;
}

void ScriptedHttpTransport::setReply(const std::string& url, const HttpTransportReply& reply) {
    std::lock_guard<std::mutex> lock(mutex_);
    exact_[url] = reply;
}

void ScriptedHttpTransport::setPrefixReply(const std::string& prefix, const HttpTransportReply& reply) {
    std::lock_guard<std::mutex> lock(mutex_);
    prefixes_[prefix] = reply;
}

void ScriptedHttpTransport::addReply(const std::string& url, const HttpTransportReply& reply) {
    std::lock_guard<std::mutex> lock(mutex_);
    oneShot_[url].push_back(reply);
}

void ScriptedHttpTransport::setDefaultReply(const HttpTransportReply& reply) {
    std::lock_guard<std::mutex> lock(mutex_);
    default_ = reply;
}

std::vector<RecordedHttpRequest> ScriptedHttpTransport::requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

std::size_t ScriptedHttpTransport::requestCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_.size();
}

void ScriptedHttpTransport::clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    oneShot_.clear();
    exact_.clear();
    prefixes_.clear();
    default_ = notFound();
    requests_.clear();
}

HttpTransportReply ScriptedHttpTransport::reply(const HttpRequest& request) {
    RecordedHttpRequest record;
    record.type = request.getRequestType();
    record.url = request.getUrl();
    record.tag = request.getTag();
    record.headers = request.getHeaders();
    record.body.assign(request.getRequestData().begin(), request.getRequestData().end());

    // The lock spans recording, look-up and removal, so two threads cannot take the same one-shot
    // reply.
    std::lock_guard<std::mutex> lock(mutex_);
    requests_.push_back(std::move(record));
    const std::string& url = request.getUrl();

    auto queued = oneShot_.find(url);
    // A used-up queue stays in the map, hence the emptiness test before front().
    if (queued != oneShot_.end() && !queued->second.empty()) {
        HttpTransportReply reply = queued->second.front();
        queued->second.pop_front();
        return reply;
    }
    auto exact = exact_.find(url);
    if (exact != exact_.end()) return exact->second;

    // The longest matching prefix wins.
    const HttpTransportReply* best = nullptr;
    std::size_t bestLength = 0;
    for (const auto& entry : prefixes_) {
        const std::string& prefix = entry.first;
        // For address "abcd", prefix "ab" matches with length 2, then "abc" with 3 and replaces
        // it. Two different prefixes of equal length cannot both match, so >= decides no ties; it
        // lets a prefix of length 0 match.
        if (prefix.size() >= bestLength && url.compare(0, prefix.size(), prefix) == 0) {
            best = &entry.second;
            bestLength = prefix.size();
        }
    }
    return best ? *best : default_;
}

}  // namespace engine
