#include "platform/UserStore.h"

#include <cstdio>

#include "base/Log.h"
#include "core/Engine.h"
#include "base/Value.h"
#include "platform/FileUtils.h"

namespace engine {
namespace {

const char kHeader[] = "engine-user-store 1";
const char kEnd[] = "end ";

// Backslash and control bytes become escapes, so an entry is one line with one
// tab; every other byte is kept as it is.
void appendEscaped(std::string& out, const std::string& raw) {
    static const char hex[] = "0123456789abcdef";
    for (char ch : raw) {
        unsigned char c = static_cast<unsigned char>(ch);
        if (c == '\\') {
            out += "\\\\";
        } else if (c < 0x20 || c == 0x7f) {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 0xf];
        } else {
            out += ch;
        }
    }
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

bool unescape(const std::string& text, std::size_t begin, std::size_t end, std::string& out) {
    out.clear();
    for (std::size_t i = begin; i < end; ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7f) return false;
        if (c != '\\') {
            out += text[i];
            continue;
        }
        if (i + 1 < end && text[i + 1] == '\\') {
            out += '\\';
            i += 1;
        } else if (i + 3 < end && text[i + 1] == 'x') {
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
    Engine::addResetHook([this] { resetForTests(); });
}

std::string UserStore::serialize(const std::map<std::string, std::string>& entries) {
    std::string out = kHeader;
    out += '\n';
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

bool UserStore::parse(const std::string& text, std::map<std::string, std::string>& entries) {
    entries.clear();
    std::map<std::string, std::string> read;
    std::size_t at = 0;
    auto nextLine = [&](std::size_t& begin, std::size_t& end) {
        if (at >= text.size()) return false;
        std::size_t newline = text.find('\n', at);
        if (newline == std::string::npos) return false;  // every line ends with one
        begin = at;
        end = newline;
        at = newline + 1;
        return true;
    };
    std::size_t begin = 0, end = 0;
    if (!nextLine(begin, end) || text.compare(begin, end - begin, kHeader) != 0) return false;
    std::size_t lines = 0;
    for (;;) {
        if (!nextLine(begin, end)) return false;
        std::size_t tab = text.find('\t', begin);
        if (tab == std::string::npos || tab > end) {
            // Not an entry: must be the closing count, and the last line.
            std::string last = text.substr(begin, end - begin);
            if (last != kEnd + std::to_string(lines) || at != text.size()) return false;
            break;
        }
        std::string key, value;
        if (!unescape(text, begin, tab, key) || !unescape(text, tab + 1, end, value)) return false;
        read[std::move(key)] = std::move(value);
        ++lines;
    }
    entries.swap(read);
    return true;
}

void UserStore::ensureLoaded() {
    if (loaded_) return;
    loaded_ = true;
    FileUtils& files = FileUtils::getInstance();
    path_ = files.getWritablePath() + kFileName;
    entries_.clear();
    if (!files.isFileExist(path_)) return;
    if (!parse(files.getStringFromFile(path_), entries_)) {
        entries_.clear();
        Log::error("user store file is corrupt, starting empty: %s", path_.c_str());
    }
}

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
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    std::lock_guard<std::mutex> lock(mutex_);
    put(key, buffer);
}

void UserStore::deleteValueForKey(const std::string& key) {
    std::lock_guard<std::mutex> lock(mutex_);
    ensureLoaded();
    entries_.erase(key);
}

bool UserStore::flush() {
    std::lock_guard<std::mutex> lock(mutex_);
    ensureLoaded();
    FileUtils& files = FileUtils::getInstance();
    // The folder may have been removed since the store was read.
    std::size_t slash = path_.rfind('/');
    if (slash != std::string::npos && slash > 0) files.createDirectory(path_.substr(0, slash));
    return files.writeStringToFile(serialize(entries_), path_);
}

std::string UserStore::getFilePath() {
    std::lock_guard<std::mutex> lock(mutex_);
    ensureLoaded();
    return path_;
}

void UserStore::resetForTests() {
    std::lock_guard<std::mutex> lock(mutex_);
    loaded_ = false;
    path_.clear();
    entries_.clear();
}

}  // namespace engine
