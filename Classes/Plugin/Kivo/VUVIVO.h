#pragma once
// The platform SDK facade: the library's one entry to the maker's platform
// services. For now it holds the loading funnel only: each loading step is
// counted on the device. The HTTP send of the event is not there yet; until it
// is, the last events are kept in a small bounded list that can be read back.

#include <atomic>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "base/RefCounted.h"
#include "base/Value.h"

class VUVIVO : public engine::RefCounted {
public:
    // One game event as it is to go out.
    struct LoggedEvent {
        std::string name;
        engine::ValueMap values;
        std::string cause1;
        std::string cause2;
        std::string cause3;
    };

    // How many of the latest events the list keeps.
    static constexpr std::size_t kRecentEventLimit = 32;

    // The process-wide instance, created once on first call from any thread.
    static VUVIVO* getInstance();

    ~VUVIVO() override;

    // Counts the step under "loading_" + step in the key-value user store
    // (flushed) and logs the event "loading" with the map, the step, the
    // loading mode's text and the new count.
    void logLoadingEvent(std::string step, const engine::ValueMap& values);
    void logLoadingEvent(std::string step);

    // The latest events, oldest first, waiting for the HTTP send.
    std::vector<LoggedEvent> getRecentEvents() const;
    void clearRecentEvents();

private:
    VUVIVO();
    bool init();
    static void initInstance();

    // The text sent for the loading mode: why the current load happens.
    std::string getLoadingModeText() const;
    void recordEvent(LoggedEvent event);

    std::atomic<int> loadingMode_{0};
    // Guards the funnel counters' read-add-write and the event list.
    mutable std::mutex mutex_;
    std::deque<LoggedEvent> recentEvents_;
};
