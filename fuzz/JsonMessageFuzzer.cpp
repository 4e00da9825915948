// Arbitrary bytes as a server message: JSON text to a value, the dispatch by
// code, and the handler writing the parameters back to JSON, which must read
// again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "Logic/ResponseHandler.h"
#include "Plugin/ExtensionHandler.h"
#include "Plugin/RapidJSONUtil.h"
#include "base/Log.h"
#include "base/Value.h"

namespace {

class EchoHandler final : public ResponseHandler {
public:
    void handle(const engine::ValueMap& params) override {
        const std::string text = RapidJSONUtil::getJsonString(params);
        // Whatever was read must be written as JSON that reads again.
        if (RapidJSONUtil::getValueFromJsonString(text).getType() != engine::Value::Type::MAP) std::abort();
    }
    void onSuccess(const engine::ValueMap&) override {}
    void onError(int, const engine::ValueMap&) override {}
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Parse errors are expected by the thousand; keep the output to findings.
    engine::Log::setSink([](engine::LogLevel, const std::string&) {});
    ExtensionHandler::getInstance()->addHandler("egral", std::make_shared<EchoHandler>());
    ExtensionHandler::getInstance()->addHandler("p1", std::make_shared<EchoHandler>());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const engine::Value value = RapidJSONUtil::getValueFromJsonString(text);
    if (value.getType() == engine::Value::Type::MAP) {
        ExtensionHandler::getInstance()->handle(value.asValueMap());
    } else if (value.getType() == engine::Value::Type::VECTOR) {
        const std::string written = RapidJSONUtil::getJsonString(value);
        if (RapidJSONUtil::getValueFromJsonString(written).getType() != engine::Value::Type::VECTOR) std::abort();
    }
    return 0;
}
