#pragma once
// One request to the game server: a command code, its parameters, whether it
// may wait in the client's batching queue, and the client time it was built.
// A value: builders keep it on the stack and pass it by constant reference.
// Any thread: a value, used by one thread at a time.

#include <cstdint>
#include <string>

#include "base/Value.h"

class SFSExtensionRequest {
public:
    // Copies command and parameters and stamps the time with client_timestamp().
    SFSExtensionRequest(const std::string& command, const engine::ValueMap& params, bool async = false);
    SFSExtensionRequest(const SFSExtensionRequest&) = default;
    SFSExtensionRequest& operator=(const SFSExtensionRequest&) = default;
    virtual ~SFSExtensionRequest() = default;

    virtual std::string getCommand() const;
    virtual void setCommand(std::string command);
    virtual bool getAsync() const;
    virtual void setAsync(bool async);
    virtual const engine::ValueMap& getParams() const;
    virtual void setParams(engine::ValueMap params);
    virtual int64_t getTime() const;
    virtual void setTime(int64_t time);

private:
    std::string command_;
    bool async_;
    engine::ValueMap params_;
    int64_t time_;
};
