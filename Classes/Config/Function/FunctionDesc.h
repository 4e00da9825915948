#pragma once
// A feature gate that the server switches on or off through the configuration
// push (list "function"). A feature the server never named stays closed.
// GL thread only: pushes fill the table; no lock.

#include "Constants/RowTable.h"
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "base/Value.h"

class FunctionDesc;
using FunctionDescMap = std::map<std::string, std::shared_ptr<FunctionDesc>>;

class FunctionDesc final {
public:
    static constexpr const char* SECOND_BUILD_QUEUE = "second_build_queue";
    static constexpr const char* SECOND_RESEARCH_QUEUE = "second_research_queue";

    FunctionDesc() = default;

    virtual std::string getId() const;
    virtual void setId(std::string id);
    virtual int64_t getReleaseDate() const;
    virtual void setReleaseDate(int64_t releaseDate);
    virtual int getOpen() const;
    virtual void setOpen(int open);
    virtual std::string getVersion() const;
    virtual void setVersion(std::string version);

    void fromValueMap(RowView row);

    // A pushed gate: replaces the record of its feature name.
    static void addFunctionDesc(const engine::ValueMap& row);
    static std::shared_ptr<FunctionDesc> getFunctionDesc(const std::string& name);
    // A record exists and its open value is not 0.
    static bool isOpen(const std::string& name);
    static const FunctionDescMap& getFunctionDescs();

private:
    std::string _id;
    int64_t _releaseDate = 0;
    int _open = 0;
    std::string _version;
};
