#pragma once
// A timer queue: one loop thread (timerLoop) keeps a table of events grouped by
// interval and, each time a group is due, starts one detached thread per event
// of the group, so a slow function never holds up the timer. Events of equal
// interval share a group and always run together, in order of creation; a
// repeating event is next due at the moment its group ran plus its interval
// (lateness is not caught up). The first due time of an event is its interval
// counted from the queue's start. Times come from a steady clock, so a change
// of the device's clock does not shift them; a queue made while the engine's
// clock is manual (a test's, engine::Clock) counts on that clock's steady
// reading instead, and its timed wait looks at it every few milliseconds of
// real time, the catch-up after a shorter event without the table's lock.
//
// Held by shared references only (make); the loop thread holds one, and so
// does every event thread while it runs.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>

class AsyncTimerQueue : public std::enable_shared_from_this<AsyncTimerQueue> {
public:
    struct Event {
        int id = 0;
        int timeout = 0;       // interval in ms
        int64_t nextRun = 0;   // due time in ms from the queue's start
        bool repeat = false;
        std::function<void()> task;
    };
    using EventGroup = std::list<Event>;
    using EventTable = std::unordered_map<int, EventGroup>;

    // "Less than" orderings of two table entries, by the first event's timeout
    // or nextRun.
    struct CompareTimeout {
        bool operator()(const EventTable::value_type& a, const EventTable::value_type& b) const;
    };
    struct CompareNextRun {
        bool operator()(const EventTable::value_type& a, const EventTable::value_type& b) const;
    };

    // Real milliseconds between two looks at a manual clock in a timed wait.
    static constexpr int64_t kManualClockLookMs = 2;

    static std::shared_ptr<AsyncTimerQueue> make();

    AsyncTimerQueue(const AsyncTimerQueue&) = delete;
    AsyncTimerQueue& operator=(const AsyncTimerQueue&) = delete;
    // Shuts the queue down when it was not stopped.
    ~AsyncTimerQueue();

    // Any thread. Adds an event that calls object->method(); returns its id
    // (1, 2, 3 ... per queue), or 0 when there is nothing to call. An interval
    // below 1 ms counts as 1 ms.
    template <typename T>
    int create(int intervalMs, bool repeat, void (T::*method)(), T* object) {
        if (method == nullptr || object == nullptr) return 0;
        return create(intervalMs, repeat, [object, method] { (object->*method)(); });
    }
    int create(int intervalMs, bool repeat, std::function<void()> task);

    // Body of the loop thread; returns 0 when the loop ends. Run it on a thread
    // that holds a shared reference to the queue, as startLoopThread does.
    int timerLoop();
    // A new thread running timerLoop with a shared reference to the queue;
    // waitUntilFinished waits for the threads started this way. Throws
    // std::system_error when no thread can be started.
    std::thread startLoopThread();

    // Any thread: the group of event `id` runs at once instead of when it is
    // due (an event posted by a thread need not wait out the interval), and
    // next an interval after that. False when there is no such event or the
    // queue is stopped.
    bool runNow(int id);

    // Stops the loop: no group runs after this, and a waiting loop wakes at
    // once. Events already started run to their end. Idempotent.
    void shutdown();
    bool isStopped() const { return stopped_.load(); }
    // On an event thread: whether its queue has been shut down since the event
    // started, so that a long event can end early. False on any other thread.
    static bool stopRequested();

    // After shutdown: waits until the loop thread has left timerLoop and every
    // event thread has finished, at most `bound`. True when all are done.
    // Called from an event thread of this queue, that thread is not waited for.
    bool waitUntilFinished(std::chrono::milliseconds bound);

private:
    AsyncTimerQueue();
    // The queue's time: milliseconds since its start.
    int64_t elapsedMs() const;
    void runEventThread(const std::function<void()>& task);
    void threadFinished(int* counter);

    mutable std::mutex tableMutex_;
    std::condition_variable timingCondition_;
    std::mutex idleMutex_;
    std::condition_variable idleCondition_;
    std::atomic<bool> stopped_{false};
    bool rescheduled_ = false;
    // The interval of the group runNow asked for; 0 when none waits.
    int earlyTimeout_ = 0;
    int currentTimeout_ = 0;
    int64_t waitMs_ = 0;
    int nextId_ = 1;
    const std::chrono::steady_clock::time_point startTime_;
    const bool manualClock_;
    // The engine clock's time at the start, for a queue on the manual clock.
    const int64_t manualStartMs_;
    EventTable events_;
    // Read by the idle wait under idleMutex_; set with the table under both.
    bool hasEvents_ = false;

    // Loop and event threads in flight, for a bounded wait at shutdown.
    mutable std::mutex threadsMutex_;
    std::condition_variable threadsCondition_;
    int loopsRunning_ = 0;
    int eventThreads_ = 0;
};
