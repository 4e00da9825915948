#pragma once
// The player's filter of the recommended alliances, kept on the device: the
// language of the alliances and the order they come in.
// GL thread only; no lock.

#include <cstdint>
#include <string>

#include "base/Value.h"

enum AllianceLanguageFilter : int32_t {
    AllianceLanguageFilterUser = 0,
    AllianceLanguageFilterAll = 1,
    AllianceLanguageFilterEnglish = 2,
};

enum AlliancePreferenceFilter : int32_t {
    AlliancePreferenceFilterPower = 0,
    AlliancePreferenceFilterKills = 1,
    AlliancePreferenceFilterGifts = 2,
    AlliancePreferenceFilterTalk = 3,
};

class AllianceFilterData {
public:
    virtual ~AllianceFilterData() = default;

    virtual AllianceLanguageFilter getLanuageFilter() const { return languageFilter_; }
    virtual void setLanuageFilter(AllianceLanguageFilter value) { languageFilter_ = value; }
    virtual AlliancePreferenceFilter getPreferenceFilter() const { return preferenceFilter_; }
    virtual void setPreferenceFilter(AlliancePreferenceFilter value) { preferenceFilter_ = value; }

    // "language" and "preference" as integers, 0 when absent.
    void fromValueMap(const engine::ValueMap& map);
    // {"language": ..., "preference": ...}, read back unchanged by fromValueMap.
    engine::ValueMap toValueMap() const;

    // The language code sent for a choice: the player's own for 0, "en" for 2,
    // "" for every language and for any other value.
    static std::string getAllianceLanguageFilterString(AllianceLanguageFilter filter);

private:
    AllianceLanguageFilter languageFilter_ = AllianceLanguageFilterUser;
    AlliancePreferenceFilter preferenceFilter_ = AlliancePreferenceFilterPower;
};
