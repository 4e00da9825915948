#pragma once
// A callback a picker screen hands its result to, set by the screen that
// opened it. The opener may close before the picker does; a callback set
// with the opener's life token runs only while that token lives, so a result
// never reaches a closed screen. GL thread only.

#include <functional>
#include <memory>
#include <optional>
#include <utility>

template <typename... Args>
class OpenerCallback {
public:
    using Function = std::function<void(Args...)>;

    // Replaces an earlier callback; this one runs whenever it is called.
    void set(Function function) {
        function_ = std::move(function);
        life_.reset();
    }
    // Replaces an earlier callback; this one runs only while life lives.
    void set(Function function, std::weak_ptr<const void> life) {
        function_ = std::move(function);
        life_ = std::move(life);
    }
    bool isSet() const { return static_cast<bool>(function_); }
    // True when it ran.
    bool call(Args... args) const {
        if (!function_) return false;
        if (life_ && life_->expired()) return false;
        function_(args...);
        return true;
    }

private:
    Function function_;
    std::optional<std::weak_ptr<const void>> life_;
};
