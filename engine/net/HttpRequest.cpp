/*
 * Replaces the request's body with a copy of the caller's bytes, or empties it.
 */
#include "net/HttpRequest.h"

namespace engine {

void HttpRequest::setRequestData(const char* data, std::size_t size) {
    if (!data || size == 0) {
        data_.clear();
        return;
    }
    data_.assign(data, data + size);
}

}  // namespace engine
