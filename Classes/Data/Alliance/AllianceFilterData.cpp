/*
 * Converts the recommended-alliance filter to and from a map, and a language choice to its code.
 */
#include "Data/Alliance/AllianceFilterData.h"

#include "Config/LanguageConfig.h"
#include "Constants/ValueMapUtils.h"

void AllianceFilterData::fromValueMap(const engine::ValueMap& map) {
    // The cast checks no range: a stored 7 stays 7 and later takes the default branch, giving "".
    languageFilter_ = static_cast<AllianceLanguageFilter>(try_get_int_value(map, "language", 0));
    preferenceFilter_ = static_cast<AlliancePreferenceFilter>(try_get_int_value(map, "preference", 0));
}

engine::ValueMap AllianceFilterData::toValueMap() const {
    return {{"language", static_cast<int>(getLanuageFilter())}, {"preference", static_cast<int>(getPreferenceFilter())}};
}

std::string AllianceFilterData::getAllianceLanguageFilterString(AllianceLanguageFilter filter) {
    switch (filter) {
        case AllianceLanguageFilterUser: {
            const LanguageConfig* languages = LanguageConfig::getInstance();
            // Without a language config the result is "", the same as for
            // AllianceLanguageFilterAll, which reaches default.
            return languages != nullptr ? languages->getUserLanguage() : std::string();
        }
        case AllianceLanguageFilterEnglish:
            return "en";
        default:
            return std::string();
    }
}
