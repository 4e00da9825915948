#pragma once
// One HTTP request for the shared HttpClient: method, address, tag, header
// lines, body bytes and the callback that receives the answer on the GL thread.
//
// Build it on one thread and hand it over with HttpClient::send; the client
// takes its own reference and copies what it needs at that moment, so later
// changes to the object do not reach a request already sent.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "base/RefCounted.h"

namespace engine {

class HttpClient;
class HttpResponse;

// Runs on the GL thread once per sent request; the response lives for the call.
using HttpResponseCallback = std::function<void(HttpClient* client, HttpResponse* response)>;

class HttpRequest : public RefCounted {
public:
    enum class Type { Get, Post };

    HttpRequest() = default;

    void setRequestType(Type type) { type_ = type; }
    Type getRequestType() const { return type_; }

    void setUrl(const std::string& url) { url_ = url; }
    const std::string& getUrl() const { return url_; }

    // Free text that comes back with the response (through getRequest).
    void setTag(const std::string& tag) { tag_ = tag; }
    const std::string& getTag() const { return tag_; }

    // Header lines "Name: value". Only well-formed lines (a name before ':',
    // no line breaks) are transmitted; every line stays readable here, so a
    // line may also serve the caller to route the response.
    void setHeaders(const std::vector<std::string>& headers) { headers_ = headers; }
    const std::vector<std::string>& getHeaders() const { return headers_; }

    // The body, any bytes (NUL included); sent with POST, ignored with GET.
    void setRequestData(const char* data, std::size_t size);
    void setRequestData(const std::string& data) { setRequestData(data.data(), data.size()); }
    const std::vector<char>& getRequestData() const { return data_; }
    std::size_t getRequestDataSize() const { return data_.size(); }

    // A background request (a report nobody waits for) waits behind every
    // other: a worker takes it only while no other request is queued or under way.
    void setBackground(bool background) { background_ = background; }
    bool isBackground() const { return background_; }

    // An empty callback means nobody reads the answer.
    void setResponseCallback(HttpResponseCallback callback) { callback_ = std::move(callback); }
    const HttpResponseCallback& getResponseCallback() const { return callback_; }

private:
    Type type_ = Type::Get;
    bool background_ = false;
    std::string url_;
    std::string tag_;
    std::vector<std::string> headers_;
    std::vector<char> data_;
    HttpResponseCallback callback_;
};

}  // namespace engine
