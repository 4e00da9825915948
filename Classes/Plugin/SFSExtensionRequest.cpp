#include "Plugin/SFSExtensionRequest.h"

#include <utility>

#include "Constants/CommonUtils.h"

SFSExtensionRequest::SFSExtensionRequest(const std::string& command, const engine::ValueMap& params, bool async)
    : command_(command), async_(async), params_(params), time_(client_timestamp()) {}

std::string SFSExtensionRequest::getCommand() const { return command_; }

void SFSExtensionRequest::setCommand(std::string command) { command_ = std::move(command); }

bool SFSExtensionRequest::getAsync() const { return async_; }

void SFSExtensionRequest::setAsync(bool async) { async_ = async; }

const engine::ValueMap& SFSExtensionRequest::getParams() const { return params_; }

void SFSExtensionRequest::setParams(engine::ValueMap params) { params_ = std::move(params); }

int64_t SFSExtensionRequest::getTime() const { return time_; }

void SFSExtensionRequest::setTime(int64_t time) { time_ = time; }
