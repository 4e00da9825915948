/*
 * Gives the transport interface's virtual destructor its one out-of-line definition.
 */
#include "net/HttpTransport.h"

namespace engine {

HttpTransport::~HttpTransport() = default;

}  // namespace engine
