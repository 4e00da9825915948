#include "Plugin/Kivo/VUVIVO.h"

#include <new>
#include <utility>

#include "platform/UserStore.h"

namespace {

constexpr const char* kLoadingEventName = "loading";
constexpr const char* kLoadingCounterPrefix = "loading_";

std::once_flag instanceOnce;
VUVIVO* instance = nullptr;

}  // namespace

VUVIVO* VUVIVO::getInstance() {
    std::call_once(instanceOnce, &VUVIVO::initInstance);
    return instance;
}

void VUVIVO::initInstance() {
    VUVIVO* created = new (std::nothrow) VUVIVO();
    if (created != nullptr) {
        instance = created;
        created->init();
    }
}

VUVIVO::VUVIVO() = default;

VUVIVO::~VUVIVO() = default;

bool VUVIVO::init() { return true; }

std::string VUVIVO::getLoadingModeText() const {
    switch (loadingMode_.load()) {
        case 0:
            return "loading";
        case 2:
            return "home";
        case 3:
            return "reconnect";
        case 4:
            return "auto_retry";
        case 5:
            return "auto_reconnect";
        default:
            return std::string();
    }
}

void VUVIVO::logLoadingEvent(std::string step, const engine::ValueMap& values) {
    const std::string mode = getLoadingModeText();
    int count = 0;
    {
        // Two threads logging the same step must not lose a count.
        std::lock_guard<std::mutex> lock(mutex_);
        engine::UserStore& store = engine::UserStore::getInstance();
        const std::string key = kLoadingCounterPrefix + step;
        count = store.getIntegerForKey(key, 0) + 1;
        store.setIntegerForKey(key, count);
        store.flush();
    }
    recordEvent(LoggedEvent{kLoadingEventName, values, std::move(step), mode, std::to_string(count)});
}

void VUVIVO::logLoadingEvent(std::string step) { logLoadingEvent(std::move(step), engine::ValueMap()); }

void VUVIVO::recordEvent(LoggedEvent event) {
    std::lock_guard<std::mutex> lock(mutex_);
    recentEvents_.push_back(std::move(event));
    while (recentEvents_.size() > kRecentEventLimit) {
        recentEvents_.pop_front();
    }
}

std::vector<VUVIVO::LoggedEvent> VUVIVO::getRecentEvents() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return std::vector<LoggedEvent>(recentEvents_.begin(), recentEvents_.end());
}

void VUVIVO::clearRecentEvents() {
    std::lock_guard<std::mutex> lock(mutex_);
    recentEvents_.clear();
}
