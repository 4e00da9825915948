/*
 * Builds the file name of a text pack for the current language and tells whether its texts are at
 * hand, asking the text store before the download controller.
 */
#include "Controller/LanguageDownloadController.h"

#include "Config/LanguageConfig.h"
#include "Controller/DownloadController.h"

std::string LanguageDownloadController::getLanguageFileName(const std::string& pack) {
    return "lang/" + pack + "-" + LanguageConfig::getInstance()->getCurrentLanguage() + ".properties";
}

bool LanguageDownloadController::isLanguageDownloaded(const std::string& pack, const std::string& textKey) {
    if (pack.empty() || textKey.empty()) return true;
    if (LanguageConfig::getInstance()->hasString(textKey)) return true;
    return DownloadController::getInstance()->isFileDownloaded(getLanguageFileName(pack));
}
