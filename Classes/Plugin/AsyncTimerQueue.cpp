#include "Plugin/AsyncTimerQueue.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <exception>
#include <system_error>

#include "core/Clock.h"

namespace {

// The queue whose event the current thread runs, if any.
thread_local const AsyncTimerQueue* tl_eventQueue = nullptr;

}  // namespace

bool AsyncTimerQueue::CompareTimeout::operator()(const EventTable::value_type& a,
                                                 const EventTable::value_type& b) const {
    return a.second.front().timeout < b.second.front().timeout;
}

bool AsyncTimerQueue::CompareNextRun::operator()(const EventTable::value_type& a,
                                                 const EventTable::value_type& b) const {
    return a.second.front().nextRun < b.second.front().nextRun;
}

std::shared_ptr<AsyncTimerQueue> AsyncTimerQueue::make() {
    return std::shared_ptr<AsyncTimerQueue>(new AsyncTimerQueue());
}

AsyncTimerQueue::AsyncTimerQueue()
    : startTime_(std::chrono::steady_clock::now()),
      manualClock_(engine::Clock::isManual()),
      manualStartMs_(manualClock_ ? engine::Clock::steadyMillis() : 0),
      events_(10) {}

AsyncTimerQueue::~AsyncTimerQueue() {
    if (!stopped_.load()) shutdown();
}

int64_t AsyncTimerQueue::elapsedMs() const {
    if (manualClock_) return engine::Clock::steadyMillis() - manualStartMs_;
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - startTime_)
        .count();
}

int AsyncTimerQueue::create(int intervalMs, bool repeat, std::function<void()> task) {
    if (!task) return 0;
    // A zero or negative interval would spin the loop.
    const int interval = std::max(intervalMs, 1);

    std::lock_guard<std::mutex> table(tableMutex_);
    const int id = nextId_++;
    const int oldTimeout = currentTimeout_;

    Event event;
    event.id = id;
    event.timeout = interval;
    event.nextRun = interval;
    event.repeat = repeat;
    event.task = std::move(task);
    events_[interval].push_back(std::move(event));

    if (oldTimeout == 0) {
        currentTimeout_ = interval;
    } else {
        currentTimeout_ = std::min_element(events_.begin(), events_.end(), CompareTimeout())->first;
        if (interval < oldTimeout) rescheduled_ = true;
    }
    waitMs_ = currentTimeout_;

    // Set under idleMutex_ too: the loop tests it under that lock, so the
    // event is either seen by the test or wakes the wait that follows it.
    {
        std::lock_guard<std::mutex> idle(idleMutex_);
        hasEvents_ = true;
    }
    idleCondition_.notify_one();
    return id;
}

std::thread AsyncTimerQueue::startLoopThread() {
    {
        std::lock_guard<std::mutex> lock(threadsMutex_);
        ++loopsRunning_;
    }
    try {
        return std::thread([self = shared_from_this()] {
            self->timerLoop();
            self->threadFinished(&self->loopsRunning_);
        });
    } catch (...) {
        threadFinished(&loopsRunning_);
        throw;
    }
}

int AsyncTimerQueue::timerLoop() {
    for (;;) {
        {
            std::unique_lock<std::mutex> idle(idleMutex_);
            idleCondition_.wait(idle, [this] { return stopped_.load() || hasEvents_; });
        }
        if (stopped_.load()) break;

        std::unique_lock<std::mutex> table(tableMutex_);
        if (events_.empty()) {
            std::lock_guard<std::mutex> idle(idleMutex_);
            hasEvents_ = false;
            continue;
        }

        // Until the queue's time reaches now plus the wait; each wake-up reads the clock again.
        const int64_t due = elapsedMs() + waitMs_;
        for (int64_t left = waitMs_; left > 0 && !stopped_.load() && !rescheduled_ && earlyTimeout_ == 0;
             left = due - elapsedMs()) {
            // Real time says nothing of a manual clock: it is looked at again soon.
            const int64_t slice = manualClock_ ? std::min(left, kManualClockLookMs) : left;
            timingCondition_.wait_for(table, std::chrono::milliseconds(slice));
        }
        // A stopped queue runs no further group.
        if (stopped_.load()) break;

        if (rescheduled_) {
            waitMs_ = currentTimeout_ - elapsedMs();
            if (waitMs_ > 0 && !manualClock_) std::this_thread::sleep_for(std::chrono::milliseconds(waitMs_));
            // A manual clock moves only when it is moved: its catch-up is looked at again soon, not slept,
            // and without the table, so that another thread may add an event before it moves the clock.
            for (; waitMs_ > 0 && manualClock_ && !stopped_.load(); waitMs_ = currentTimeout_ - elapsedMs()) {
                const int64_t slice = std::min(waitMs_, kManualClockLookMs);
                table.unlock();
                std::this_thread::sleep_for(std::chrono::milliseconds(slice));
                table.lock();
            }
            if (stopped_.load()) break;
            rescheduled_ = false;
        } else if (earlyTimeout_ != 0) {
            // A new shorter event goes first; the early run then follows at once.
            currentTimeout_ = earlyTimeout_;
            earlyTimeout_ = 0;
        }

        const int64_t elapsed = elapsedMs();
        auto group = events_.find(currentTimeout_);
        if (group != events_.end()) {
            for (auto event = group->second.begin(); event != group->second.end();) {
                runEventThread(event->task);
                if (event->repeat) {
                    event->nextRun = elapsed + event->timeout;
                    ++event;
                } else {
                    event = group->second.erase(event);
                }
            }
            if (group->second.empty()) events_.erase(group);
        }

        if (!events_.empty()) {
            auto next = std::min_element(events_.begin(), events_.end(), CompareNextRun());
            waitMs_ = next->second.front().nextRun - elapsed;
            if (waitMs_ < 0) {
                std::fprintf(stderr, "Event delayed : %" PRId64 "(msec)\n", waitMs_);
                waitMs_ = 0;
            }
            currentTimeout_ = next->second.front().timeout;
        }
        std::lock_guard<std::mutex> idle(idleMutex_);
        hasEvents_ = !events_.empty();
    }
    std::fprintf(stderr, "Timer loop has been stopped\n");
    return 0;
}

void AsyncTimerQueue::runEventThread(const std::function<void()>& task) {
    {
        std::lock_guard<std::mutex> lock(threadsMutex_);
        ++eventThreads_;
    }
    try {
        std::thread([self = shared_from_this(), task]() mutable {
            tl_eventQueue = self.get();
            {
                // The function and what it holds are gone before the thread counts as done.
                std::function<void()> run = std::move(task);
                try {
                    run();
                } catch (const std::exception& e) {
                    std::fprintf(stderr, "Timer event failed: %s\n", e.what());
                }
            }
            tl_eventQueue = nullptr;
            self->threadFinished(&self->eventThreads_);
        }).detach();
    } catch (const std::exception& e) {
        // This run is skipped; a repeating event is tried again at its next due time.
        std::fprintf(stderr, "Timer event thread not started: %s\n", e.what());
        threadFinished(&eventThreads_);
    }
}

void AsyncTimerQueue::threadFinished(int* counter) {
    {
        std::lock_guard<std::mutex> lock(threadsMutex_);
        --*counter;
    }
    threadsCondition_.notify_all();
}

bool AsyncTimerQueue::runNow(int id) {
    {
        std::lock_guard<std::mutex> table(tableMutex_);
        if (stopped_.load()) return false;
        int timeout = 0;
        for (const auto& group : events_) {
            for (const Event& event : group.second) {
                if (event.id == id) timeout = group.first;
            }
        }
        if (timeout == 0) return false;
        // Two asked for at once: the shorter one goes, the other keeps its time.
        if (earlyTimeout_ == 0 || timeout < earlyTimeout_) earlyTimeout_ = timeout;
    }
    timingCondition_.notify_all();
    return true;
}

void AsyncTimerQueue::shutdown() {
    stopped_.store(true);
    // Taking each lock once before waking closes the window between a
    // waiter's test of the flag and the start of its wait.
    { std::lock_guard<std::mutex> idle(idleMutex_); }
    idleCondition_.notify_all();
    { std::lock_guard<std::mutex> table(tableMutex_); }
    timingCondition_.notify_all();
}

bool AsyncTimerQueue::stopRequested() { return tl_eventQueue != nullptr && tl_eventQueue->isStopped(); }

bool AsyncTimerQueue::waitUntilFinished(std::chrono::milliseconds bound) {
    const int own = tl_eventQueue == this ? 1 : 0;
    std::unique_lock<std::mutex> lock(threadsMutex_);
    return threadsCondition_.wait_for(lock, bound,
                                      [this, own] { return loopsRunning_ == 0 && eventThreads_ <= own; });
}

