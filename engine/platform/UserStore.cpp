/*
 * Keeps a sorted map of text keys and values in memory, backed by one line-based text file in the
 * writable folder. The first access loads the file; setters change only the map, and flush writes
 * the whole map out. A damaged file is read line by line for what can be recovered, kept under
 * another name and then rewritten. A failed flush is counted and tried again through the scheduler
 * on the GL thread. One non-recursive mutex guards the map, the path and the failure count, so the
 * private helpers either expect it held or take it themselves, and the two kinds must not be
 * mixed.
 */
#include "platform/UserStore.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "base/DoublingHold.h"
#include "base/Log.h"
#include "base/Value.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/Engine.h"
#include "core/Scheduler.h"
#include "platform/FileUtils.h"

namespace engine {
namespace {

// A store with the single entry a = 1 is this header line, then a, a tab and 1, then "end 1", each
// closed by a newline.
const char kHeader[] = "engine-user-store 1";
const char kEnd[] = "end ";

const char kRetryKey[] = "user_store_retry";
constexpr int64_t kFirstRetryMs = 1000;
constexpr int64_t kLongestRetryMs = 60 * 1000;

// Backslash and control bytes become escapes, so an entry is one line with one
// tab; every other byte is kept as it is.
void appendEscaped(std::string& out, const std::string& raw) {
    static const char hex[] = "0123456789abcdef";
    for (char ch : raw) {
        // Unsigned, so that bytes of 0x80 and above are not taken for control bytes and UTF-8 text
        // passes unchanged.
        unsigned char c = static_cast<unsigned char>(ch);
        if (c == '\\') {
            out += "\\\\";
        } else if (c < 0x20 || c == 0x7f) {
            out += "\\x";
            // The high half of the byte comes first: a newline, 0x0a, is written as \x0a.
            out += hex[c >> 4];
            out += hex[c & 0xf];
        } else {
            out += ch;
        }
    }
}

// Lower case only, as appendEscaped writes it; an upper-case digit gives -1 and makes the escape
// invalid.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Decodes the bytes from begin up to but not including end. On false, out may hold the part
// decoded so far.
bool unescape(const std::string& text, std::size_t begin, std::size_t end, std::string& out) {
    out.clear();
    for (std::size_t i = begin; i < end; ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // appendEscaped leaves no raw control byte, so one found here means damage. This also
        // catches a second tab in an entry line.
        if (c < 0x20 || c == 0x7f) return false;
        if (c != '\\') {
            out += text[i];
            continue;
        }
        if (i + 1 < end && text[i + 1] == '\\') {
            out += '\\';
            i += 1;
        } else if (i + 3 < end && text[i + 1] == 'x') {
            // The bound above keeps both digits inside the field. For \x0a they are 0 and 10,
            // giving byte 10; i moves by three and the loop steps over the fourth character.
            int high = hexDigit(text[i + 2]);
            int low = hexDigit(text[i + 3]);
            if (high < 0 || low < 0) return false;
            out += static_cast<char>(high * 16 + low);
            i += 3;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

UserStore& UserStore::getInstance() {
    static UserStore instance;
    return instance;
}

UserStore::UserStore() {
    // Runs once, when the single instance is built on first use.
    Engine::addResetHook([this] { resetForTests(); });
}

std::string UserStore::serialize(const std::map<std::string, std::string>& entries) {
    std::string out = kHeader;
    out += '\n';
    // The map is sorted, so equal contents give equal bytes. An empty map still gives a header and
    // "end 0".
    for (const auto& entry : entries) {
        appendEscaped(out, entry.first);
        out += '\t';
        appendEscaped(out, entry.second);
        out += '\n';
    }
    // The count closes the file: a cut-off or altered file fails to parse.
    out += kEnd + std::to_string(entries.size()) + "\n";
    return out;
}

// Reads what it can and lists in lost whatever it had to give up, with line numbers starting at 1.
// The text is intact only if nothing was lost; an empty text loses both the header and the end
// mark.
UserStore::Recovery UserStore::recover(const std::string& text) {
    Recovery result;
    std::size_t at = 0;
    std::size_t number = 0;
    std::size_t entryLines = 0;
    bool headerFirst = false;
    bool endLast = false;
    std::string endLine;
    while (at < text.size()) {
        // An end mark belongs on the last line only.
        if (endLast) result.lost.push_back("line " + std::to_string(number));
        ++number;
        const std::string where = "line " + std::to_string(number);
        const std::size_t newline = text.find('\n', at);
        // Cleared for each line, so it stays true after the loop only when the end mark was the
        // last one.
        endLast = false;
        if (newline == std::string::npos) {
            // Every line ends with one: this one was cut off.
            result.lost.push_back(where + " (cut off)");
            break;
        }
        const std::size_t begin = at;
        const std::size_t end = newline;
        at = newline + 1;
        if (number == 1 && text.compare(begin, end - begin, kHeader) == 0) {
            headerFirst = true;
            continue;
        }
        const std::size_t tab = text.find('\t', begin);
        // find runs past the newline, so a tab beyond end belongs to a later line and this line is
        // no entry.
        if (tab == std::string::npos || tab > end) {
            std::string line = text.substr(begin, end - begin);
            // sizeof counts the closing null, so this compares the four characters of the mark,
            // its space included. A later mark replaces an earlier one.
            if (line.compare(0, sizeof kEnd - 1, kEnd) == 0) {
                endLine = std::move(line);
                endLast = true;
            } else {
                result.lost.push_back(where);
            }
            continue;
        }
        // Counted before decoding, so an entry with a bad escape is reported once for itself and
        // does not also make the end mark's count disagree.
        ++entryLines;
        std::string key, value;
        if (!unescape(text, begin, tab, key)) {
            result.lost.push_back(where);
        } else if (!unescape(text, tab + 1, end, value)) {
            // Keys are the system's own names; values may be private and stay out of the log.
            std::string shown;
            // Cut before escaping, so the cut cannot split an escape sequence.
            appendEscaped(shown, key.substr(0, 40));
            result.lost.push_back(where + " (key \"" + shown + "\")");
        } else {
            // A repeated key keeps its last value, though each of its lines counts toward the end
            // mark.
            result.entries[std::move(key)] = std::move(value);
        }
    }
    if (!headerFirst) result.lost.push_back("the header");
    if (endLine.empty()) {
        // The mark compares as exact text: after two entry lines only "end 2" matches. A file cut
        // exactly between two lines shows no broken line, so the mark is what reveals it.
        result.lost.push_back("the end mark (entries past the last line may be missing)");
    } else if (endLine != kEnd + std::to_string(entryLines)) {
        std::string shown;
        appendEscaped(shown, endLine.substr(0, 40));
        result.lost.push_back("the end mark (\"" + shown + "\" after " + std::to_string(entryLines) +
                              " entry lines)");
    }
    result.intact = headerFirst && endLast && result.lost.empty();
    return result;
}

// All or nothing: anything recovered from a damaged text is dropped, and entries is left empty on
// false.
bool UserStore::parse(const std::string& text, std::map<std::string, std::string>& entries) {
    entries.clear();
    Recovery read = recover(text);
    if (!read.intact) return false;
    entries.swap(read.entries);
    return true;
}

// Needs path_ set and mutex_ held by the caller.
void UserStore::removeStaleTemporaryFiles() {
    // While the lock is held no write of the store by this process is under
    // way, so only a live other process can still be writing one.
    const std::filesystem::path file(path_);
    FileUtils::removeUnfinishedWrites(file.parent_path().string(), file.filename().string(), true);
}

// Gives the name under which the damaged file was kept, or "" when it could not be kept. The stamp
// is in UTC; if the second is already taken, the next names end in -2, -3 and so on, up to 100
// tries.
std::string UserStore::keepCorruptFile(const std::string& text) {
    char stamp[32] = "unknown-time";
    const std::time_t seconds = static_cast<std::time_t>(Clock::nowMillis() / 1000);
    std::tm parts{};
    if (::gmtime_r(&seconds, &parts) != nullptr) std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &parts);
    const std::string base = path_ + ".corrupt-" + stamp;
    FileUtils& files = FileUtils::getInstance();
    for (int attempt = 1; attempt <= 100; ++attempt) {
        const std::string name = attempt == 1 ? base : base + "-" + std::to_string(attempt);
        if (files.isFileExist(name)) continue;
        // A second name for the same bytes: the store's own name goes over to
        // the recovered entries only after this.
        if (::link(path_.c_str(), name.c_str()) == 0) return name;
        // Another process may take the name between the check and the link; the next name is then
        // tried. Any other failure, such as a file system without hard links, falls back to
        // writing the text as a new file.
        if (errno == EEXIST) continue;
        return files.writeStringToFile(text, name) ? name : std::string();
    }
    return std::string();
}

// Call with mutex_ held, before any use of entries_ or path_.
void UserStore::ensureLoaded() {
    if (loaded_) return;
    // Set before the reading, so a missing or damaged file is handled once and not again on each
    // access.
    loaded_ = true;
    FileUtils& files = FileUtils::getInstance();
    // Fixed here until resetForTests: a writable folder changed later does not move a store that
    // is already loaded.
    path_ = files.getWritablePath() + kFileName;
    entries_.clear();
    removeStaleTemporaryFiles();
    if (!files.isFileExist(path_)) return;
    const std::string text = files.getStringFromFile(path_);
    Recovery read = recover(text);
    entries_.swap(read.entries);
    if (read.intact) return;

    std::string lost;
    // Names at most ten losses: with 13 the line lists ten and ends in "and 3 more".
    const std::size_t shown = std::min<std::size_t>(read.lost.size(), 10);
    for (std::size_t i = 0; i < shown; ++i) lost += (i > 0 ? ", " : "") + read.lost[i];
    if (read.lost.size() > shown) lost += " and " + std::to_string(read.lost.size() - shown) + " more";
    const std::string kept = keepCorruptFile(text);
    if (kept.empty()) {
        // Without a copy aside the file is not replaced now (a flush still replaces it).
        Log::error("user store file is corrupt: %s, could not be kept aside; %zu entries recovered; lost: %s",
                   path_.c_str(), entries_.size(), lost.c_str());
        return;
    }
    Log::error("user store file is corrupt: %s, kept as %s; %zu entries recovered; lost: %s", path_.c_str(),
               kept.c_str(), entries_.size(), lost.c_str());
    // The recovered entries become the store at once, so the next start reads them.
    files.writeStringToFile(serialize(entries_), path_);
}

// The pointer leads into entries_, so callers finish with it before they release mutex_ or change
// the map.
const std::string* UserStore::find(const std::string& key) {
    ensureLoaded();
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second;
}

void UserStore::put(const std::string& key, std::string value) {
    ensureLoaded();
    entries_[key] = std::move(value);
}

int UserStore::getIntegerForKey(const std::string& key, int defaultValue) {
    std::lock_guard<std::mutex> lock(mutex_);
    const std::string* text = find(key);
    // The default stands in only for a missing key; a stored text is converted whatever it holds.
    return text ? Value(*text).asInt() : defaultValue;
}

int64_t UserStore::getInt64ForKey(const std::string& key, int64_t defaultValue) {
    std::lock_guard<std::mutex> lock(mutex_);
    const std::string* text = find(key);
    return text ? Value(*text).asInt64() : defaultValue;
}

std::string UserStore::getStringForKey(const std::string& key, const std::string& defaultValue) {
    std::lock_guard<std::mutex> lock(mutex_);
    const std::string* text = find(key);
    return text ? *text : defaultValue;
}

bool UserStore::getBoolForKey(const std::string& key, bool defaultValue) {
    std::lock_guard<std::mutex> lock(mutex_);
    const std::string* text = find(key);
    if (!text) return defaultValue;
    if (*text == "true") return true;
    if (*text == "false") return false;
    // Lets a flag stored as a number be read too: any text other than the two words counts as true
    // when its number is not zero.
    return Value(*text).asDouble() != 0.0;
}

double UserStore::getDoubleForKey(const std::string& key, double defaultValue) {
    std::lock_guard<std::mutex> lock(mutex_);
    const std::string* text = find(key);
    return text ? Value(*text).asDouble() : defaultValue;
}

bool UserStore::hasKey(const std::string& key) {
    std::lock_guard<std::mutex> lock(mutex_);
    return find(key) != nullptr;
}

std::vector<std::string> UserStore::keysWithPrefix(const std::string& prefix) {
    std::lock_guard<std::mutex> lock(mutex_);
    ensureLoaded();
    std::vector<std::string> keys;
    // Keys with a common prefix lie side by side in the sorted map, so the walk starts at the
    // first key not below the prefix and stops at the first that lacks it. Among a, b1, b2 and c,
    // the prefix b gives b1 and b2; an empty prefix gives every key.
    for (auto it = entries_.lower_bound(prefix); it != entries_.end() && it->first.compare(0, prefix.size(), prefix) == 0;
         ++it) {
        keys.push_back(it->first);
    }
    return keys;
}

void UserStore::setIntegerForKey(const std::string& key, int value) {
    std::lock_guard<std::mutex> lock(mutex_);
    put(key, std::to_string(value));
}

void UserStore::setInt64ForKey(const std::string& key, int64_t value) {
    std::lock_guard<std::mutex> lock(mutex_);
    put(key, std::to_string(value));
}

void UserStore::setStringForKey(const std::string& key, const std::string& value) {
    std::lock_guard<std::mutex> lock(mutex_);
    put(key, value);
}

void UserStore::setBoolForKey(const std::string& key, bool value) {
    std::lock_guard<std::mutex> lock(mutex_);
    put(key, value ? "true" : "false");
}

void UserStore::setDoubleForKey(const std::string& key, double value) {
    // Seventeen digits bring every double back exactly.
    char buffer[40];
    // The longest result is 24 characters (sign, 17 digits, point and a three-digit exponent with
    // its sign), so the buffer holds it. 0.1 is stored as 0.10000000000000001.
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    std::lock_guard<std::mutex> lock(mutex_);
    put(key, buffer);
}

void UserStore::deleteValueForKey(const std::string& key) {
    std::lock_guard<std::mutex> lock(mutex_);
    ensureLoaded();
    // Erasing an absent key does nothing. The file keeps the entry until the next successful
    // write.
    entries_.erase(key);
}

// Writes the whole map while holding mutex_, so no setter can change it midway. Logging and
// scheduling wait until the lock is released, because scheduleRetry takes the same mutex. False
// means that this write failed and a retry was asked for.
bool UserStore::flush() {
    std::size_t failedBefore = 0;
    std::string path;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ensureLoaded();
        FileUtils& files = FileUtils::getInstance();
        // The folder may have been removed since the store was read.
        std::size_t slash = path_.rfind('/');
        // The slash > 0 test leaves out a file directly under the root, whose folder needs no
        // making.
        if (slash != std::string::npos && slash > 0) files.createDirectory(path_.substr(0, slash));
        if (!files.writeStringToFile(serialize(entries_), path_)) {
            ++failedWrites_;
        } else {
            // Non-zero only when this write succeeded after failures; if it is still 0 below the
            // block, this write failed.
            failedBefore = failedWrites_;
            failedWrites_ = 0;
            if (failedBefore == 0) return true;
            path = path_;
        }
    }
    if (failedBefore > 0) {
        Log::info("user store file written again after %zu failed writes: %s", failedBefore, path.c_str());
        return true;
    }
    Director& director = Director::getInstance();
    if (director.isGlThread()) {
        scheduleRetry();
    } else {
        // Scheduling is left to the GL thread, so from another thread it happens after flush has
        // returned.
        director.getScheduler().runOnGlThread([this] { scheduleRetry(); });
    }
    return false;
}

void UserStore::scheduleRetry() {
    std::size_t failed = 0;
    {
        // Held just long enough to copy the count, so the scheduler is not called under mutex_.
        std::lock_guard<std::mutex> lock(mutex_);
        failed = failedWrites_;
    }
    Scheduler& scheduler = Director::getInstance().getScheduler();
    // A write succeeded since, or the next try is due already.
    if (failed == 0 || scheduler.isScheduled(kRetryKey, this)) return;
    const int64_t hold = doublingHold(kFirstRetryMs, kLongestRetryMs, failed);
    Log::info("user store file not written, %zu failed writes in a row: tried again in %lld s", failed,
              static_cast<long long>(hold / 1000));
    // The scheduler takes seconds, so a hold of 1000 ms becomes 1.0.
    scheduler.scheduleOnce([this](float) { retryWrite(); }, this, static_cast<float>(hold) / 1000.0f, kRetryKey);
}

void UserStore::retryWrite() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // A flush that succeeded during the wait has set the count to 0, and nothing is left to
        // repeat. The lock ends with this block because flush takes it again; another failure
        // there asks for the next retry.
        if (failedWrites_ == 0) return;
    }
    flush();
}

// May itself load the store, and so also repair a damaged file, since the path is set by the load.
std::string UserStore::getFilePath() {
    std::lock_guard<std::mutex> lock(mutex_);
    ensureLoaded();
    return path_;
}

// Drops changes not yet flushed; the next access works out the path and reads the file anew. With
// the count at 0, a retry still pending writes nothing unless a new write fails first.
void UserStore::resetForTests() {
    std::lock_guard<std::mutex> lock(mutex_);
    loaded_ = false;
    path_.clear();
    entries_.clear();
    failedWrites_ = 0;
}

}  // namespace engine
