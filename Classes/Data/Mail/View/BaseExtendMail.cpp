/*
 * Gives the typed mail views their access to the mail's parameter map. The named reads go through
 * params(), which falls back to an empty map without a mail, so a view without one answers with
 * defaults. Nested maps and lists are returned by reference, and the static helpers turn such maps
 * into id tables and resource amounts.
 */
#include "Data/Mail/View/BaseExtendMail.h"

#include <string>

#include "Constants/CommonUtils.h"
#include "Constants/ValueMapUtils.h"

namespace {
// These must outlive every call: params, mapParam and listParam return references to them, and a
// local empty container would leave the caller with a dangling one.
const engine::ValueMap kNoMap;
const engine::ValueVector kNoList;
}  // namespace

bool BaseExtendMail::verify(const std::shared_ptr<MailData>& mail, int subType) {
    // The null test has to come first, as the subtype is read through the pointer.
    return mail != nullptr && mail->getSubType() == subType;
}

int BaseExtendMail::getBattleLocaleServerId(int defaultServerId) const {
    return intParam("battle_locale_sid", defaultServerId);
}

const engine::ValueMap& BaseExtendMail::params() const { return mailData != nullptr ? mailData->getParam() : kNoMap; }

int BaseExtendMail::intParam(const char* key, int defaultValue) const {
    return try_get_int_value(params(), key, defaultValue);
}

int64_t BaseExtendMail::longParam(const char* key, int64_t defaultValue) const {
    return try_get_longlong_value(params(), key, defaultValue);
}

double BaseExtendMail::doubleParam(const char* key, double defaultValue) const {
    return try_get_double_value(params(), key, defaultValue);
}

bool BaseExtendMail::boolParam(const char* key, bool defaultValue) const {
    return try_get_bool_value(params(), key, defaultValue);
}

std::string BaseExtendMail::stringParam(const char* key) const { return try_get_string_value(params(), key, ""); }

const engine::ValueMap& BaseExtendMail::mapParam(const char* key) const {
    return try_get_value_map(params(), key, kNoMap);
}

const engine::ValueVector& BaseExtendMail::listParam(const char* key) const {
    return try_get_value_vector(params(), key, kNoList);
}

void BaseExtendMail::readIdMap(const engine::ValueMap& map, MailIdMap& out) {
    // emplace never overwrites, so entries already in out win over those of the map. A caller that
    // wants only the map's contents passes an empty table.
    for (const auto& [key, value] : map) out.emplace(string_to_long(key), value.asInt());
}

ResourceInfo BaseExtendMail::readResources(const engine::ValueMap& map, const char* suffix, bool withItems) {
    ResourceInfo info;
    const std::string tail = suffix != nullptr ? suffix : "";
    const struct {
        const char* key;
        int64_t ResourceInfo::*field;
    } amounts[] = {{"food", &ResourceInfo::food},
                   {"gold", &ResourceInfo::gold},
                   {"wood", &ResourceInfo::wood},
                   {"iron", &ResourceInfo::iron},
                   {"stone", &ResourceInfo::stone}};
    // Each key is paired with the member it fills. With a suffix "_a" the food amount is read from
    // "food_a"; a missing key gives 0.
    for (const auto& amount : amounts) {
        info.*amount.field = try_get_longlong_value(map, amount.key + tail, 0);
    }
    // The suffix is not applied to "item".
    if (withItems) info.items = try_get_value_map(map, "item", kNoMap);
    return info;
}
