#pragma once
// A screen's life, for callbacks it hands to windows, confirmations, timers
// and downloads that may run after it is gone: such a callback holds the weak
// side and does nothing once the screen (and so its token) is freed.
// GL thread only.
//
// Use: a member `LifeToken life;` and
//   windows->showConfirmWindow(..., engine::Call::create(life.guard([this] { release(); })), ...);

#include <memory>
#include <utility>

class LifeToken {
public:
    LifeToken() = default;
    LifeToken(const LifeToken&) = delete;
    LifeToken& operator=(const LifeToken&) = delete;

    std::weak_ptr<const void> weak() const { return token_; }

    // The function (taking nothing), run only while the token's owner lives.
    template <typename Function>
    auto guard(Function function) const {
        return [life = weak(), function = std::move(function)] {
            if (!life.expired()) function();
        };
    }

private:
    std::shared_ptr<const int> token_ = std::make_shared<const int>(0);
};
