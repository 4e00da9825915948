#pragma once
// The process-wide text store: every visible text is looked up by key. Filled
// from ".properties" files (the "loading" pack, the main file of the player's
// language, downloaded packs); for any key the first value loaded wins.
//
// The loader fills the store on its worker thread while the GL thread reads
// it, so every access to the store and the current language is locked; a file
// is parsed outside the lock and only merged under it.
//
// Use: LanguageConfig::getInstance()->getString("B100239")

#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class LanguageConfig {
public:
    using StringMap = std::unordered_map<std::string, std::string>;

    // Made once, thread-safely, on first use; the constructor reads the
    // language aliases from the global setting "valid_languages".
    static LanguageConfig* getInstance();

    LanguageConfig(const LanguageConfig&) = delete;
    LanguageConfig& operator=(const LanguageConfig&) = delete;

    // loadFile("loading"): the loading screen's pack, read before the tables.
    void loadLoadingLanguageConfig();
    // The table loader's step: the main file, then the downloaded pack "pack".
    void loadLanguageConfig();
    // Chooses the current language from the platform's code and reads the
    // packaged file of the pack ("" for the main file), English as fallback.
    void loadFile(const std::string& pack);
    // Reads "lang/<pack>-<lang>.properties" of the writable directory,
    // "lang/<pack>-en.properties" when that is missing.
    void loadDownloaded(const std::string& pack);
    // Reads one ".properties" file by full path; nothing when it is missing.
    void loadPath(const std::string& fullPath);

    // The text of the key, or the key itself when the store lacks it; "TODO"
    // is always answered "TODO". A key the store lacks is logged (info line
    // "language text missing: <key>") once per key; a text that cannot be a
    // key (empty, or holding a character other than letters, digits, "_",
    // "." and "-": a text composed already), a plain number (fewer digits
    // than the six of the table's number keys, signed, or with a fraction)
    // or a text of the store itself (a name looked up twice) is passed
    // through unlogged.
    std::string getString(const std::string& key) const;
    bool hasString(const std::string& key) const;
    // The keys asked for without a text (each logged once), sorted.
    std::vector<std::string> getMissingKeys() const;
    // As chosen by the last loadFile; "" before the first.
    std::string getCurrentLanguage() const;
    // The platform's language code, unmapped.
    std::string getUserLanguage() const;
    // Empties the store and reads the main file and the downloaded pack again
    // (after the player changed the language).
    void clearStringMap();

    // Display-name text key <-> language code of the built-in table: "en" for
    // an unknown text key, "115000" for an unknown code.
    static std::string getLanguageCode(const std::string& textKey);
    static std::string getLanguageName(const std::string& languageCode);

    // The ".properties" line syntax: lines end at CR, LF or NUL; a line with
    // "=" is key (before the first "=") and value (the rest, "\n" pairs turned
    // into newlines); nothing is trimmed. Entries whose key the store already
    // holds are skipped. Any bytes are accepted.
    static void parseProperties(const char* data, std::size_t size, StringMap& store);
    static void parseProperties(const std::string& text, StringMap& store);

    // Platform code -> file language code, from "valid_languages".
    std::map<std::string, std::string> getLanguageAliases() const;

private:
    LanguageConfig();
    // Back to an empty store and no current language, aliases read again (engine reset).
    void resetWithEngine();
    // Adds the entries whose keys are still missing.
    void merge(const StringMap& entries);
    // Reads "valid_languages" unless already read; under the lock.
    void ensureAliasesLocked() const;

    mutable std::mutex mutex_;
    StringMap strings_;
    std::string currentLanguage_;
    // Read lazily after an engine reset, hence mutable.
    mutable std::map<std::string, std::string> aliases_;
    mutable bool aliasesRead_ = false;
    // Keys already logged as missing; a key is logged once however often it is asked.
    mutable std::unordered_set<std::string> reportedMissing_;
    // Texts of the store that were asked for as keys (names looked up twice).
    mutable std::unordered_set<std::string> passedThrough_;
};
