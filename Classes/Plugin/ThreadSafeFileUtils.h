#pragma once
// The system's way to the engine's file utilities from any thread: every call
// runs under one recursive mutex, and an exception of the file utilities
// becomes an error line and an empty result instead of reaching the caller.
//
// Use: ThreadSafeFileUtils::getInstance()->getStringFromFile(path)

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Constants/GuardedStep.h"
#include "base/Value.h"
#include "core/ProcessInstance.h"

class ThreadSafeFileUtils {
public:
    // The process-wide instance, made once on first use (thread-safe) and kept
    // until the process ends.
    static ThreadSafeFileUtils* getInstance();

    ThreadSafeFileUtils(const ThreadSafeFileUtils&) = delete;
    ThreadSafeFileUtils& operator=(const ThreadSafeFileUtils&) = delete;
    ~ThreadSafeFileUtils() = default;

    // One locked call each; the value after "->" is returned on an exception,
    // and at once for a name holding a NUL (logged).
    std::string getWritablePath();                                             // -> ""
    bool isDirectoryExist(const std::string& path);                           // -> false
    bool isFileExist(const std::string& filename);                            // -> false
    std::vector<unsigned char> getDataFromFile(const std::string& filename);  // -> empty
    std::string getStringFromFile(const std::string& filename);               // -> ""
    bool createDirectory(const std::string& path);                            // -> false
    bool removeFile(const std::string& path);                                 // -> false
    std::string fullPathForFilename(const std::string& filename);             // -> ""
    engine::ValueMap getValueMapFromFile(const std::string& filename);        // -> empty map

    // isFileExist of "image/<name>.epng" and of "ui/new/<name>.csb".
    bool isImageExist(const std::string& name);
    bool isAnimationExist(const std::string& name);

    // MD5 of the file's bytes as 32 lower-case hex digits; "" when the file is
    // missing, empty or cannot be digested. The existence test and the read
    // are locked separately.
    std::string md5(const std::string& path);
    // The same with the digest step given: whatever it throws gives "", with
    // no log line.
    using Digest = std::function<std::string(const unsigned char* data, std::size_t size)>;
    std::string md5(const std::string& path, const Digest& digest);

    // Runs one call of the file utilities under the lock. A logic error is
    // logged as "ThreadSafeFileUtils logic error %s", any other standard
    // exception as "ThreadSafeFileUtils error %s"; either gives the fallback.
    template <typename Result, typename Call>
    Result callLocked(Result fallback, Call&& call) {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        // Made inside the step, so a throwing conversion also gives the fallback.
        std::optional<Result> result;
        run_guarded("ThreadSafeFileUtils", [&] { result.emplace(std::forward<Call>(call)()); });
        return result ? std::move(*result) : std::move(fallback);
    }

private:
    ThreadSafeFileUtils() = default;
    friend class engine::process_instance::Steps;  // runs the private init
    void init() {}

    std::recursive_mutex mutex_;
};
