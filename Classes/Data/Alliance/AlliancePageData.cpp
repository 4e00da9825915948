/*
 * Sets up two separate page lists of alliances that read the same list key, one for browsing and
 * one for search results, the latter also keeping its keyword.
 */
#include "Data/Alliance/AlliancePageData.h"

#include "Constants/ValueMapUtils.h"

AlliancePageData::AlliancePageData() : PageScrollData("alliance_list") {}
AlliancePageData::~AlliancePageData() = default;

engine::ValueMap AlliancePageData::toValueMap() const { return engine::ValueMap(); }

AllianceSearchPageData::AllianceSearchPageData() : PageScrollData("alliance_list") {}
AllianceSearchPageData::~AllianceSearchPageData() = default;

void AllianceSearchPageData::fromValueMap(const engine::ValueMap& answer) {
    // Replaced on every answer, so one without "keywords" clears the earlier keyword.
    setKeyword(try_get_string_value(answer, "keywords", ""));
    PageScrollData::fromValueMap(answer);
}

engine::ValueMap AllianceSearchPageData::toValueMap() const { return engine::ValueMap(); }

std::string AllianceSearchPageData::getKeyword() const { return keyword_; }
void AllianceSearchPageData::setKeyword(std::string keyword) { keyword_ = std::move(keyword); }
