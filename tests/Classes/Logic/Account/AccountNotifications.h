/*
 * Collects notifications in the order they are posted, so that a test can compare their names or
 * whole entries. Observing starts in the constructor and stops in the destructor, so an instance
 * must exist before the step whose notifications it is to catch.
 */
#pragma once
// Records, on the GL side, every account notification and "user_data_error"
// (or the names given), with a copy of the object when the post carries one.

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "Constants/AccountConstants.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"

class AccountNotifications {
public:
    struct Posted {
        std::string name;
        bool hasObject;
        engine::ValueMap object;
        // Lets a test compare entries whole, object included.
        bool operator==(const Posted& o) const {
            return name == o.name && hasObject == o.hasObject && object == o.object;
        }
    };

    AccountNotifications() {
        for (const char* name : ACCOUNT_CONSTANTS) {
            // Keeps only names that begin with "ui_"; other account constants are not observed.
            if (std::string(name).rfind("ui_", 0) == 0) observe(name);
        }
        observe("user_data_error");
    }
    explicit AccountNotifications(std::initializer_list<const char*> names) {
        for (const char* name : names) observe(name);
    }
    // The observers hold this pointer, so they must go with the object.
    ~AccountNotifications() { engine::NotificationCenter::getInstance().removeAllObservers(this); }
    // A copy would have no observers of its own.
    AccountNotifications(const AccountNotifications&) = delete;
    AccountNotifications& operator=(const AccountNotifications&) = delete;

    std::vector<std::string> names() const {
        std::vector<std::string> result;
        for (const auto& p : posted) result.push_back(p.name);
        return result;
    }

    std::vector<Posted> posted;

private:
    void observe(const std::string& name) {
        engine::NotificationCenter::getInstance().addObserver(
            this,
            [this, name](const engine::Notice& object) {
                // An object that is no map is recorded as present but with an empty map.
                posted.push_back(
                    Posted{name, !object.empty(), object.map() != nullptr ? *object.map() : engine::ValueMap()});
            },
            name);
    }
};

// GoogleTest calls this to print an entry when a comparison fails.
inline void PrintTo(const AccountNotifications::Posted& p, std::ostream* os) {
    *os << p.name << (p.hasObject ? " " + engine::Value(p.object).getDescription() : std::string(" (no object)"));
}
