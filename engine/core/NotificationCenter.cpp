/*
 * Keeps a flat list of observers and delivers a post by calling the matching ones in registration
 * order. A post first collects the matching entries as shared pointers, so callbacks may change
 * the list meanwhile. The removed flag links the two: removal sets it on an entry before erasing
 * it, and delivery skips entries that carry it.
 */
#include "core/NotificationCenter.h"

#include <algorithm>
#include <atomic>

#include "base/Log.h"
#include "core/Director.h"

namespace engine {

namespace {

// Needs no destruction, so it can still be read after the instance is destroyed at exit.
std::atomic<bool> g_instanceGone{false};

// The process instance, which marks its own end.
struct ProcessCentre : NotificationCenter {
    // Runs before the base's members are destroyed, so a callback whose captured objects call
    // removeAllObserversIfAlive() as they die finds the flag set and leaves the dying list alone.
    ~ProcessCentre() { g_instanceGone = true; }
};

}  // namespace

NotificationCenter& NotificationCenter::getInstance() {
    static ProcessCentre center;
    return center;
}

bool NotificationCenter::isInstanceGone() { return g_instanceGone; }

void NotificationCenter::removeAllObserversIfAlive(const void* target) {
    if (!isInstanceGone()) getInstance().removeAllObservers(target);
}

bool NotificationCenter::addObserver(const void* target, NotificationCallback callback, const std::string& name,
                                     const void* sender) {
    if (!ENGINE_CHECK(callback, "observer without a callback")) return false;
    // The sender is not compared: the same target and name with another sender is refused too.
    if (hasObserver(target, name)) return false;
    auto observer = std::make_shared<Observer>();
    observer->target = target;
    observer->name = name;
    observer->sender = sender;
    observer->callback = std::move(callback);
    observers_.push_back(std::move(observer));
    return true;
}

void NotificationCenter::removeObserver(const void* target, const std::string& name) {
    auto it = std::find_if(observers_.begin(), observers_.end(), [&](const std::shared_ptr<Observer>& o) {
        return o->target == target && o->name == name;
    });
    if (it == observers_.end()) return;
    (*it)->removed = true;
    observers_.erase(it);
}

void NotificationCenter::removeAllObservers(const void* target) {
    // The predicate also marks each match, because a delivery in progress may still hold it in its
    // snapshot.
    auto gone = std::remove_if(observers_.begin(), observers_.end(), [&](const std::shared_ptr<Observer>& o) {
        if (o->target != target) return false;
        o->removed = true;
        return true;
    });
    observers_.erase(gone, observers_.end());
}

bool NotificationCenter::hasObserver(const void* target, const std::string& name) const {
    return std::any_of(observers_.begin(), observers_.end(), [&](const std::shared_ptr<Observer>& o) {
        return o->target == target && o->name == name;
    });
}

void NotificationCenter::postNotification(const std::string& name) { postNotification(name, Notice()); }

void NotificationCenter::postNotification(const std::string& name, const Notice& posted) {
    if (!Director::getInstance().isGlThread()) {
        ENGINE_CHECK(false, ("notification \"" + name + "\" posted off the GL thread").c_str());
    }
    // Delivery works on a snapshot so observers may add and remove observers.
    std::vector<std::shared_ptr<Observer>> receivers;
    for (const std::shared_ptr<Observer>& o : observers_) {
        if (o->name == name && (o->sender == nullptr || o->sender == posted.address())) receivers.push_back(o);
    }
    Notice notice = posted;
    notice.setName(&name);
    for (const std::shared_ptr<Observer>& o : receivers) {
        // Checked right before each call, since an earlier callback of this same post may have
        // removed the observer.
        if (o->removed) continue;
        NotificationCallback callback = o->callback;
        callback(notice);
    }
}

void NotificationCenter::reset() {
    // Clearing the list alone would not stop a delivery that is already walking its snapshot.
    for (const std::shared_ptr<Observer>& o : observers_) o->removed = true;
    observers_.clear();
}

}  // namespace engine
