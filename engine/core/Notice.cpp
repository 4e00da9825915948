/*
 * Gives typed reads of what a notice carries. map and value return the object only when the stored
 * kind matches; any other kind but Nothing goes to mismatch, which logs once per process for each
 * pair of name and kind asked for.
 */
#include "core/Notice.h"

#include <mutex>
#include <set>
#include <utility>

#include "base/Log.h"
#include "core/TypeName.h"

namespace engine {

namespace {

const char* kindName(Notice::Kind kind) {
    switch (kind) {
        case Notice::Kind::Nothing:
            return "nothing";
        case Notice::Kind::Map:
            return "a value map";
        case Notice::Kind::Value:
            return "a value";
        case Notice::Kind::Sender:
            return "a sender";
    }
    return "nothing";
}

}  // namespace

const std::string& Notice::name() const {
    // Static, so the returned reference stays valid when no name was set.
    static const std::string unnamed;
    return name_ != nullptr ? *name_ : unnamed;
}

const ValueMap* Notice::map() const {
    if (kind_ == Kind::Map) return static_cast<const ValueMap*>(object_);
    // An empty notice reads as null without a log line.
    if (kind_ != Kind::Nothing) mismatch("a value map");
    return nullptr;
}

const engine::Value* Notice::value() const {
    if (kind_ == Kind::Value) return static_cast<const engine::Value*>(object_);
    if (kind_ != Kind::Nothing) mismatch("a value");
    return nullptr;
}

void Notice::mismatch(const char* asked) const {
    // Observers may run on worker threads too (the worker centre); never
    // destroyed, as one may run at the exit.
    static auto* const mutex = new std::mutex();
    static auto* const logged = new std::set<std::pair<std::string, std::string>>();
    std::string held = kindName(kind_);
    if (kind_ == Kind::Sender && type_ != nullptr) held += " (" + plainTypeName(*type_) + ")";
    {
        std::lock_guard<std::mutex> lock(*mutex);
        // The insert doubles as the test: it fails when the pair was logged before. The lock ends
        // before the logging call.
        if (!logged->emplace(name(), asked).second) return;
    }
    Log::info("notice \"%s\" holds %s, read as %s", name().c_str(), held.c_str(), asked);
}

void Notice::mismatchSender(const std::type_info& asked) const {
    // The temporary string lives until mismatch returns, and the set there stores its own copy.
    mismatch(("a sender (" + plainTypeName(asked) + ")").c_str());
}

}  // namespace engine
