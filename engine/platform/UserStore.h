#pragma once
// The key-value user store: values live in memory as texts and reach the file
// "UserStore.txt" in the writable folder only on flush(), which writes a new
// file and renames it over the old one, so a crash never leaves half a store.
// The file is read on first use, after removing what writes killed before
// their rename left behind. A file that does not read whole is kept aside as
// "UserStore.txt.corrupt-<UTC time>", every entry that still reads is
// recovered and written back at once, and what was lost is logged. Keys and
// values may hold any bytes. Safe to call from any thread.
//
// A flush whose write fails (a full disk) leaves the file behind memory, so
// the store writes it again on the GL thread's scheduler until a write
// succeeds: 1 s after the first failure, the hold doubling with each failed
// write up to a minute; a write that succeeds (any flush) ends the retries.
// The engine's reset drops them.

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class UserStore {
public:
    static constexpr const char* kFileName = "UserStore.txt";

    static UserStore& getInstance();

    UserStore(const UserStore&) = delete;
    UserStore& operator=(const UserStore&) = delete;

    // Getters answer the default when the key is absent. A stored text is read
    // by its leading number; a boolean is "true"/"false" or a number (true when
    // not 0).
    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    int64_t getInt64ForKey(const std::string& key, int64_t defaultValue = 0);
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = std::string());
    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    double getDoubleForKey(const std::string& key, double defaultValue = 0.0);
    bool hasKey(const std::string& key);
    // The keys that start with the prefix, in key order.
    std::vector<std::string> keysWithPrefix(const std::string& prefix);

    // Setters change memory only; flush() makes them durable.
    void setIntegerForKey(const std::string& key, int value);
    void setInt64ForKey(const std::string& key, int64_t value);
    void setStringForKey(const std::string& key, const std::string& value);
    void setBoolForKey(const std::string& key, bool value);
    void setDoubleForKey(const std::string& key, double value);
    void deleteValueForKey(const std::string& key);

    // Writes the whole store; false (with an error line) when the file could not
    // be written, in which case the old file stays as it was and the store
    // tries again (above).
    bool flush();

    // The file the store reads and writes (in the writable folder).
    std::string getFilePath();

    // Forgets every value in memory without touching the file; the next use
    // reads the file again. Run by the engine's reset.
    void resetForTests();

    // The file form, exposed for the store's own tests.
    static std::string serialize(const std::map<std::string, std::string>& entries);
    // True only for a whole, unaltered file.
    static bool parse(const std::string& text, std::map<std::string, std::string>& entries);

    struct Recovery {
        // Every entry line that still reads (a later line wins for a key).
        std::map<std::string, std::string> entries;
        // What did not read, as log texts ("line 4", "line 5 (key \"name\")",
        // "the end mark (...)"); never a value.
        std::vector<std::string> lost;
        // The whole file read: header first, end mark last with the right count.
        bool intact = false;
    };
    static Recovery recover(const std::string& text);

private:
    UserStore();
    ~UserStore() = default;

    // All need mutex_ held.
    void ensureLoaded();
    const std::string* find(const std::string& key);
    void put(const std::string& key, std::string value);
    void removeStaleTemporaryFiles();
    // The new name that keeps the bad file's bytes, or empty when none could be made.
    std::string keepCorruptFile(const std::string& text);
    // GL thread, mutex_ not held: the next write after the failed ones, unless one is due already.
    void scheduleRetry();
    void retryWrite();

    std::mutex mutex_;
    bool loaded_ = false;
    std::string path_;
    std::map<std::string, std::string> entries_;
    // Failed writes since the last one that succeeded; under mutex_.
    std::size_t failedWrites_ = 0;
};

}  // namespace engine
