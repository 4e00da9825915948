#include "Logic/ResponseHandler.h"

#include "Constants/ValueMapUtils.h"

void ResponseHandler::handle(const engine::ValueMap& params) {
    doHandle(try_get_int_value(params, "response_status", 0), params);
}

void ResponseHandler::doHandle(int status, const engine::ValueMap& params) {}
