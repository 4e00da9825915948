#pragma once
// Downloadable language packs: "lang/<pack>-<language>.properties" in the
// writable directory, for the current language. A pack that arrives is
// loaded into the text store at once. Stateless; every operation is static.
//
// Use: LanguageDownloadController::getLanguageFileName("pack")
// GL thread: screens call it and the arrivals are posted there; no state of its own.

#include <string>

class LanguageDownloadController {
public:
    LanguageDownloadController() = delete;

    static std::string getLanguageFileName(const std::string& pack);
    // True when the pack or the key is empty, or the text store has the key;
    // else whether the pack's file is downloaded.
    static bool isLanguageDownloaded(const std::string& pack, const std::string& textKey);
};
