#pragma once
// The answer to one HttpRequest, handed to the request's callback.
//
// Succeeded means the exchange completed with a 2xx status. A transport
// failure (refused, timed out, bad address) has code -1, an empty body and the
// reason in the error text; another status keeps its code and body, with an
// error text naming the status.
//
// Made and read on the GL thread, for the callback's call; a callback that
// keeps it retains it.

#include <string>
#include <vector>

#include "base/RefCounted.h"

namespace engine {

class HttpRequest;

class HttpResponse : public RefCounted {
public:
    // Holds a reference to the request (which may be null) for its lifetime.
    explicit HttpResponse(HttpRequest* request);
    ~HttpResponse() override;

    HttpRequest* getRequest() const { return request_; }

    void setSucceed(bool succeeded) { succeeded_ = succeeded; }
    bool isSucceed() const { return succeeded_; }

    void setResponseCode(long code) { code_ = code; }
    long getResponseCode() const { return code_; }

    void setResponseData(std::vector<char> data) { data_ = std::move(data); }
    const std::vector<char>& getResponseData() const { return data_; }
    // The body as text (bytes unchanged).
    std::string getResponseDataString() const { return std::string(data_.begin(), data_.end()); }

    void setErrorBuffer(const std::string& error) { error_ = error; }
    const std::string& getErrorBuffer() const { return error_; }

private:
    HttpRequest* request_;
    bool succeeded_ = false;
    long code_ = 0;
    std::vector<char> data_;
    std::string error_;
};

}  // namespace engine
