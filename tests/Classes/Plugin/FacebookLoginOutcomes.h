#pragma once
// The outcomes a Facebook login callback received, with their values; safe to
// fill from the worker pump while a test reads it.

#include <cstddef>
#include <mutex>
#include <vector>

#include "Plugin/FacebookPlatformSDK.h"

class FacebookLoginOutcomes {
public:
    FacebookLoginCallback callback() {
        return [this](const FacebookLoginResult& result, const engine::ValueMap& values) {
            std::lock_guard<std::mutex> lock(mutex_);
            results_.push_back(result);
            values_.push_back(values);
        };
    }
    std::size_t count() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return results_.size();
    }
    std::vector<FacebookLoginResult> results() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return results_;
    }
    std::vector<engine::ValueMap> values() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return values_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<FacebookLoginResult> results_;
    std::vector<engine::ValueMap> values_;
};
