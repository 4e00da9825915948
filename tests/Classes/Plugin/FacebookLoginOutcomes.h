#pragma once
// The outcomes a Facebook login callback received, with their values; safe to
// fill from the worker pump while a test reads it. The process's Facebook
// instance keeps a callback until the next login: one outliving this object
// records into state of its own.

#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

#include "Plugin/FacebookPlatformSDK.h"

class FacebookLoginOutcomes {
public:
    FacebookLoginCallback callback() {
        std::shared_ptr<State> state = state_;
        return [state](const FacebookLoginResult& result, const engine::ValueMap& values) {
            std::lock_guard<std::mutex> lock(state->mutex);
            state->results.push_back(result);
            state->values.push_back(values);
        };
    }
    std::size_t count() const {
        std::lock_guard<std::mutex> lock(state_->mutex);
        return state_->results.size();
    }
    std::vector<FacebookLoginResult> results() const {
        std::lock_guard<std::mutex> lock(state_->mutex);
        return state_->results;
    }
    std::vector<engine::ValueMap> values() const {
        std::lock_guard<std::mutex> lock(state_->mutex);
        return state_->values;
    }

private:
    struct State {
        std::mutex mutex;
        std::vector<FacebookLoginResult> results;
        std::vector<engine::ValueMap> values;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};
