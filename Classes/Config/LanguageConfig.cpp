/*
 * Looks up screen texts by key, from properties files chosen by the platform's language code. An
 * alias list maps that code to a language, the matching file or its English counterpart is parsed
 * into a separate map, and the map is merged into the shared store without replacing texts already
 * there. A lookup without a result returns the key itself and, if it looks like a real key, logs
 * it once. One mutex guards the store, the aliases and the lookup records.
 */
#include "Config/LanguageConfig.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <utility>
#include <vector>

#include "Constants/ValueMapUtils.h"
#include "Data/GlobalData.h"
#include "Plugin/Kivo/VUVIVO.h"
#include "Plugin/ThreadSafeFileUtils.h"
#include "Plugin/ZUBFileUtil.h"
#include "base/Log.h"
#include "core/ProcessInstance.h"

namespace {

constexpr const char* kValidLanguagesKey = "valid_languages";
constexpr const char* kDefaultLanguage = "en";
constexpr const char* kLoadingPack = "loading";
constexpr const char* kDownloadedPack = "pack";
constexpr const char* kTodoKey = "TODO";
constexpr const char* kDefaultLanguageName = "115000";

struct LanguageEntry {
    const char* textKey;
    const char* code;
};

// Each text key and each code appears once, so the table can be read both ways: 115003 gives es,
// and es gives 115003. A new entry has to keep both unique, since either search takes the first
// match.
constexpr LanguageEntry kLanguages[] = {
    {"115000", "en"}, {"115001", "zh-CHS"}, {"115002", "zh-CHT"}, {"115003", "es"}, {"115004", "fr"},
    {"115005", "pt"}, {"115006", "de"},     {"115007", "ru"},     {"115008", "ko"}, {"115009", "it"},
    {"115010", "cs"}, {"115011", "da"},     {"115012", "el"},     {"115013", "fi"}, {"115014", "hu"},
    {"115015", "ja"}, {"115016", "no"},     {"115017", "nl"},     {"115018", "pl"}, {"115019", "ro"},
    {"115020", "sk"}, {"115021", "sv"},     {"115022", "th"},     {"115023", "tr"}, {"115024", "uk"},
    {"115025", "vi"}, {"115026", "ca"},     {"115027", "he"},     {"115028", "id"}, {"115029", "ms"},
};

std::string formatName(const char* format, const std::string& a) {
    // The first call only measures. For "language/%s.properties" with "de" it returns 22, so the
    // buffer gets 23 bytes for the terminating zero, and the string is built from the 22 without
    // it.
    const int size = std::snprintf(nullptr, 0, format, a.c_str());
    if (size <= 0) return std::string();
    std::vector<char> buffer(static_cast<std::size_t>(size) + 1);
    std::snprintf(buffer.data(), buffer.size(), format, a.c_str());
    return std::string(buffer.data(), static_cast<std::size_t>(size));
}

std::string formatName(const char* format, const std::string& a, const std::string& b) {
    const int size = std::snprintf(nullptr, 0, format, a.c_str(), b.c_str());
    if (size <= 0) return std::string();
    std::vector<char> buffer(static_cast<std::size_t>(size) + 1);
    std::snprintf(buffer.data(), buffer.size(), format, a.c_str(), b.c_str());
    return std::string(buffer.data(), static_cast<std::size_t>(size));
}

// Every "\n" pair of the value becomes a newline; any other backslash stays.
std::string unescapeValue(const char* data, std::size_t size) {
    std::string value;
    value.reserve(size);
    for (std::size_t i = 0; i < size; ++i) {
        // The bound check keeps a backslash at the very end as it is. The four characters a,
        // backslash, n, b come out as three: a, newline, b.
        if (data[i] == '\\' && i + 1 < size && data[i + 1] == 'n') {
            value.push_back('\n');
            ++i;
        } else {
            value.push_back(data[i]);
        }
    }
    return value;
}

void addLine(const char* line, std::size_t size, LanguageConfig::StringMap& store) {
    std::size_t equals = 0;
    while (equals < size && line[equals] != '=') ++equals;
    // A line without an equals sign is dropped. The split is at the first one, so "k=a=b" stores
    // "a=b" under "k"; neither side is trimmed.
    if (equals == size) return;
    std::string key(line, equals);
    // The first line of a key wins within a file, the same rule that merge applies between files.
    if (store.count(key) != 0) return;
    store.emplace(std::move(key), unescapeValue(line + equals + 1, size - equals - 1));
}

// Keys are made of letters, digits, "_", "." and "-"; anything else asked for
// (a sentence already composed from texts) is a text passed through as it is.
bool looksLikeKey(const std::string& key) {
    if (key.empty()) return false;
    for (const char c : key) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool digit = c >= '0' && c <= '9';
        // Bytes outside these ASCII ranges fail too, so a text with accented or non-Latin letters
        // in UTF-8 is not taken for a key.
        if (!letter && !digit && c != '_' && c != '.' && c != '-') return false;
    }
    return true;
}

// The language table's number keys have six digits: a shorter run of digits,
// a signed one or one with a fraction is a plain number a screen passed through
// the table, shown as itself.
constexpr std::size_t kNumberKeyDigits = 6;

// "250", "-115000" and "12.5" are plain numbers; "115000" is not, as it has six digits, no sign
// and no fraction. "5." and "1.2.3" are refused, because a point needs something after it and may
// occur once.
bool isPlainNumber(const std::string& text) {
    std::size_t at = text.size() > 1 && text[0] == '-' ? 1 : 0;
    std::size_t digits = 0;
    bool fraction = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c >= '0' && c <= '9') {
            ++digits;
        } else if (c == '.' && !fraction && digits > 0 && at + 1 < text.size()) {
            fraction = true;
        } else {
            return false;
        }
    }
    if (digits == 0) return false;
    return text[0] == '-' || fraction || digits < kNumberKeyDigits;
}

}  // namespace

LanguageConfig* LanguageConfig::getInstance() {
    return engine::process_instance::once<LanguageConfig>([] { return new (std::nothrow) LanguageConfig(); },
                                                          &LanguageConfig::resetWithEngine);
}

LanguageConfig::LanguageConfig() {
    std::lock_guard<std::mutex> lock(mutex_);
    ensureAliasesLocked();
}

void LanguageConfig::resetWithEngine() {
    std::lock_guard<std::mutex> lock(mutex_);
    strings_.clear();
    currentLanguage_.clear();
    // Has to be emptied together with the flag below: the next read uses emplace, so an old alias
    // would win over the new setting.
    aliases_.clear();
    reportedMissing_.clear();
    passedThrough_.clear();
    // Read again on the next load, from the settings of the next test.
    aliasesRead_ = false;
}

// The caller holds mutex_, which is not recursive, so nothing called from here may come back into
// a locking method of this class.
void LanguageConfig::ensureAliasesLocked() const {
    if (aliasesRead_) return;
    // Set before reading, so an empty setting is not read again on each call; resetWithEngine
    // allows the next read.
    aliasesRead_ = true;
    const std::string setting = GlobalData::getInstance()->stringFromKey(kValidLanguagesKey);
    for (const std::string& item : getStringVectorFromString(setting, ";")) {
        const std::vector<std::string> codes = getStringVectorFromString(item, ",");
        // An item needs a platform code and a language; further fields are ignored.
        if (codes.size() < 2) continue;
        aliases_.emplace(codes[0], codes[1]);  // the first item of a code wins
    }
}

std::map<std::string, std::string> LanguageConfig::getLanguageAliases() const {
    std::lock_guard<std::mutex> lock(mutex_);
    ensureAliasesLocked();
    return aliases_;
}

void LanguageConfig::loadLoadingLanguageConfig() { loadFile(kLoadingPack); }

void LanguageConfig::loadLanguageConfig() {
    // The order matters twice. loadFile sets the current language that loadDownloaded uses for its
    // file name, and as merge keeps existing values, a text from this first file wins over the
    // downloaded one of the same key.
    loadFile("");
    loadDownloaded(kDownloadedPack);
}

void LanguageConfig::loadFile(const std::string& pack) {
    // Asked before the lock is taken, so the call to the platform bridge does not hold up readers.
    const std::string platformCode = getUserLanguage();
    std::string language;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ensureAliasesLocked();
        const auto alias = aliases_.find(platformCode);
        language = alias != aliases_.end() ? alias->second : std::string(kDefaultLanguage);
        // Stays the language from the alias list even when its file is absent and the English one
        // is loaded below.
        currentLanguage_ = language;
    }
    const auto& files = ThreadSafeFileUtils::getInstance();
    std::string file;
    if (pack.empty()) {
        file = formatName("language/%s.properties", language);
        if (!files->isFileExist(file)) file = formatName("language/%s.properties", kDefaultLanguage);
    } else {
        file = formatName("language/%s-%s.properties", pack, language);
        if (!files->isFileExist(file)) file = formatName("language/%s-en.properties", pack);
    }
    loadPath(file);
}

void LanguageConfig::loadDownloaded(const std::string& pack) {
    std::string name = formatName("lang/%s-%s.properties", pack, getCurrentLanguage());
    if (!ZUBFileUtil::isFileExist(name)) name = formatName("lang/%s-en.properties", pack);
    loadPath(ZUBFileUtil::fullPathForFilename(name));
}

void LanguageConfig::loadPath(const std::string& fullPath) {
    // An empty path, an absent file or an empty one leaves the store as it was.
    if (fullPath.empty()) return;
    const auto& files = ThreadSafeFileUtils::getInstance();
    if (!files->isFileExist(fullPath)) return;
    const std::vector<unsigned char> bytes = files->getDataFromFile(fullPath);
    if (bytes.empty()) return;
    // Parsed aside, so the GL thread's readers wait only for the merge.
    StringMap entries;
    parseProperties(reinterpret_cast<const char*>(bytes.data()), bytes.size(), entries);
    merge(entries);
}

void LanguageConfig::merge(const StringMap& entries) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (strings_.empty()) {
        strings_ = entries;
        return;
    }
    for (const auto& entry : entries) strings_.insert(entry);  // keeps the value already there
}

void LanguageConfig::parseProperties(const char* data, std::size_t size, StringMap& store) {
    if (data == nullptr) return;
    std::size_t start = 0;
    for (std::size_t i = 0; i < size; ++i) {
        const char c = data[i];
        if (c != '\r' && c != '\n' && c != '\0') continue;
        // The test skips empty lines, which also copes with two-character line ends: in
        // "a=1\r\nb=2" the \r closes the first line, and the \n right after it closes an empty
        // one.
        if (i > start) addLine(data + start, i - start, store);
        start = i + 1;
    }
    // A last line without a line end counts too.
    if (size > start) addLine(data + start, size - start, store);
}

void LanguageConfig::parseProperties(const std::string& text, StringMap& store) {
    parseProperties(text.data(), text.size(), store);
}

std::string LanguageConfig::getString(const std::string& key) const {
    // Returned before the store is consulted, so this marker is neither looked up nor logged.
    if (key == kTodoKey) return key;
    bool report = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto it = strings_.find(key);
        if (it != strings_.end()) return it->second;
        if (looksLikeKey(key) && !isPlainNumber(key) && reportedMissing_.count(key) == 0 &&
            passedThrough_.count(key) == 0) {
            // A text of the store asked for again (a name already looked up) passes through unlogged;
            // the store is searched once per such text.
            const bool isText = std::any_of(strings_.begin(), strings_.end(),
                                            [&](const StringMap::value_type& entry) { return entry.second == key; });
            report = !isText;
            (isText ? passedThrough_ : reportedMissing_).insert(key);
        }
    }
    // Logged outside the lock: the log's sink may take locks of its own.
    // An info line: a screen still shows the key, and tests that count errors stay about their own faults.
    if (report) engine::Log::info("language text missing: %s", key.c_str());
    return key;
}

bool LanguageConfig::hasString(const std::string& key) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return strings_.count(key) != 0;
}

std::vector<std::string> LanguageConfig::getMissingKeys() const {
    std::vector<std::string> keys;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        keys.assign(reportedMissing_.begin(), reportedMissing_.end());
    }
    // Sorted on the copy, outside the lock, so the result does not depend on the set's own order.
    std::sort(keys.begin(), keys.end());
    return keys;
}

std::string LanguageConfig::getCurrentLanguage() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return currentLanguage_;
}

std::string LanguageConfig::getUserLanguage() const {
    VUVIVO* bridge = VUVIVO::getInstance();
    return bridge != nullptr ? bridge->getLanguageCode() : std::string();
}

void LanguageConfig::clearStringMap() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        strings_.clear();
        // These entries were judged against the old texts, so they go with them. Keys already
        // reported stay recorded and are not logged a second time.
        passedThrough_.clear();
    }
    // Runs after the block has released the mutex, because loading locks it again and a std::mutex
    // must not be locked twice by one thread.
    loadLanguageConfig();
}

std::string LanguageConfig::getLanguageCode(const std::string& textKey) {
    for (const LanguageEntry& entry : kLanguages) {
        if (textKey == entry.textKey) return entry.code;
    }
    // An unknown text key counts as English.
    return kDefaultLanguage;
}

// The reverse of getLanguageCode: the result is a text key such as 115006 for "de", not a name
// ready for display. An unknown code gives 115000, the key of English.
std::string LanguageConfig::getLanguageName(const std::string& languageCode) {
    // Built once, on first use, from the fixed table; never changed after.
    static const std::map<std::string, std::string> names = [] {
        std::map<std::string, std::string> index;
        for (const LanguageEntry& entry : kLanguages) index.emplace(entry.code, entry.textKey);
        return index;
    }();
    const auto it = names.find(languageCode);
    return it != names.end() ? it->second : std::string(kDefaultLanguageName);
}
