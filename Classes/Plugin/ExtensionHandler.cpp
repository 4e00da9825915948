#include "Plugin/ExtensionHandler.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <new>
#include <stdexcept>
#include <utility>

#include "Constants/GuardedStep.h"
#include "Constants/ValueMapUtils.h"
#include "Logic/ResponseHandler.h"
#include "base/Log.h"
#include "base/SaturatingMath.h"
#include "core/Clock.h"
#include "core/ProcessInstance.h"

namespace {

constexpr const char* kCmdKey = "cmd";
constexpr const char* kParamsKey = "params";
constexpr const char* kOwner = "ExtensionHandler";

// Distinct unhandled codes logged at most; past them one line says so.
constexpr std::size_t kMaxUnhandledReported = 256;
// A code is logged up to this length, other than printable ASCII as '?'.
constexpr std::size_t kMaxLoggedCode = 64;

// The delivery on this thread: its number, and the steady reading at which
// its last message ended.
struct ThreadDelivery {
    uint64_t number = 0;
    int64_t ended = 0;
};
thread_local ThreadDelivery threadDelivery;
std::atomic<uint64_t> deliveriesHanded{0};

// The delivery of the message handed on now; at its end it marks the time the
// next must begin by to be one of it.
class DeliveredMessage {
public:
    DeliveredMessage() {
        const int64_t now = engine::Clock::steadyMillis();
        ThreadDelivery& delivery = threadDelivery;
        if (delivery.number == 0 || engine::saturatingSub(now, delivery.ended) > ExtensionHandler::kOneDeliveryGapMs) {
            delivery.number = deliveriesHanded.fetch_add(1) + 1;
        }
        number_ = delivery.number;
    }
    ~DeliveredMessage() { threadDelivery.ended = engine::Clock::steadyMillis(); }
    DeliveredMessage(const DeliveredMessage&) = delete;
    DeliveredMessage& operator=(const DeliveredMessage&) = delete;
    uint64_t number() const { return number_; }

private:
    uint64_t number_ = 0;
};

std::string printableCode(const std::string& code) {
    std::string text = code.substr(0, kMaxLoggedCode);
    for (char& c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte > 0x7e) c = '?';
    }
    if (code.size() > kMaxLoggedCode) text += "...";
    return text;
}

}  // namespace

ExtensionHandler* ExtensionHandler::getInstance() {
    // The handlers the managers registered stay for the process; the codes
    // logged as unhandled belong to one engine life.
    return engine::process_instance::once<ExtensionHandler>([] { return new (std::nothrow) ExtensionHandler(); },
                                                            &ExtensionHandler::forgetReportedCodes);
}

ExtensionHandler::ExtensionHandler() : handlers_(10) {}

ExtensionHandler::~ExtensionHandler() = default;

bool ExtensionHandler::init() { return true; }

void ExtensionHandler::addHandler(const std::string& code, std::shared_ptr<ResponseHandler> handler) {
    if (code.empty() || !handler) {
        return;
    }
    run_locked(kOwner, mutex_, [&] {
        handlers_.erase(code);
        handlers_.emplace(code, std::move(handler));
    });
}

void ExtensionHandler::removeHandler(const std::string& code) {
    if (code.empty()) {
        return;
    }
    run_locked(kOwner, mutex_, [&] {
        handlers_.erase(code);
    });
}

std::vector<std::string> ExtensionHandler::registeredCodes() {
    std::vector<std::string> codes;
    run_locked(kOwner, mutex_, [&] {
        codes.reserve(handlers_.size());
        for (const auto& entry : handlers_) codes.push_back(entry.first);
    });
    std::sort(codes.begin(), codes.end());
    return codes;
}

std::shared_ptr<ResponseHandler> ExtensionHandler::findHandler(const std::string& code) {
    std::shared_ptr<ResponseHandler> handler;
    run_locked(kOwner, mutex_, [&] {
        auto found = handlers_.find(code);
        if (found != handlers_.end()) {
            handler = found->second;
        }
    });
    return handler;
}

void ExtensionHandler::forgetReportedCodes() {
    run_locked(kOwner, mutex_, [&] { unhandledReported_.clear(); });
}

void ExtensionHandler::reportUnhandled(const std::string& code) {
    bool first = false;
    bool full = false;
    run_locked(kOwner, mutex_, [&] {
        if (unhandledReported_.count(code) != 0) return;
        if (unhandledReported_.size() >= kMaxUnhandledReported) return;
        unhandledReported_.insert(code);
        first = true;
        full = unhandledReported_.size() == kMaxUnhandledReported;
    });
    if (!first) return;
    engine::Log::info("ExtensionHandler no handler for cmd %s", printableCode(code).c_str());
    if (full) engine::Log::info("ExtensionHandler stops logging codes without a handler");
}

void ExtensionHandler::handle(const engine::ValueMap& message) {
    const DeliveredMessage delivered;
    if (message.empty() || !valuemap_contains_key(message, kCmdKey) || !valuemap_contains_key(message, kParamsKey)) {
        return;
    }
    const std::string code = try_get_string_value(message, kCmdKey, "");
    if (code.empty()) {
        return;
    }
    // The shared reference keeps the handler alive even if it is replaced or
    // removed while it runs.
    std::shared_ptr<ResponseHandler> handler = findHandler(code);
    if (!handler) {
        reportUnhandled(code);
        return;
    }
    static const engine::ValueMap kEmptyParams;
    const engine::ValueMap& params = try_get_value_map(message, kParamsKey, kEmptyParams);
    // A throwing handler would unwind into the host's network thread and end
    // the process: log it and drop the message instead.
    try {
        const AnswerCodeScope answering(code, delivered.number());
        handler->handle(params);
    } catch (const std::logic_error& error) {
        engine::Log::error("ExtensionHandler logic error %s", error.what());
    } catch (const std::exception& error) {
        engine::Log::error("ExtensionHandler error %s", error.what());
    } catch (...) {
        engine::Log::error("ExtensionHandler error %s", "unknown exception");
    }
}

void ExtensionHandler::handleShared(std::shared_ptr<const engine::Value> message) {
    if (!message || message->getType() != engine::Value::Type::MAP) return;
    const engine::ValueMap& map = message->asValueMap();
    static const engine::ValueMap kNoParams;
    const engine::ValueMap& params = try_get_value_map(map, kParamsKey, kNoParams);
    const SharedParamsScope scope(message, &params);
    handle(map);
}
