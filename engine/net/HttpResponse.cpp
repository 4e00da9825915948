/*
 * Keeps the request alive for the response's lifetime by pairing retain with release.
 */
#include "net/HttpResponse.h"

#include "net/HttpRequest.h"

namespace engine {

HttpResponse::HttpResponse(HttpRequest* request) : request_(request) {
    if (request_) request_->retain();
}

HttpResponse::~HttpResponse() {
    if (request_) request_->release();
}

}  // namespace engine
