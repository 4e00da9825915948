/*
 * Builds the two wire forms of an analytics event from the same stored fields. Both take their
 * values from getValuesList, which drops the keys and leaves only an ordered list of texts. A
 * value is therefore known by its position alone, and adding or renaming a key can move the
 * others.
 */
#include "Plugin/Kivo/AnalyticsEvent.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "Plugin/RapidJSONUtil.h"

namespace {

constexpr const char* kKey = "key";
constexpr const char* kCause1 = "cause1";
constexpr const char* kCause2 = "cause2";
constexpr const char* kCause3 = "cause3";
constexpr const char* kValues = "values";

}  // namespace

AnalyticsEvent::AnalyticsEvent(std::string name, const engine::ValueMap& values, std::string cause1,
                               std::string cause2, std::string cause3)
    : name_(std::move(name)),
      values_(values),
      cause1_(std::move(cause1)),
      cause2_(std::move(cause2)),
      cause3_(std::move(cause3)) {}

engine::ValueVector AnalyticsEvent::getValuesList() const {
    // Pointers into values_ spare copying the entries; they hold because this const method leaves
    // the map unchanged.
    std::vector<const engine::ValueMap::value_type*> entries;
    entries.reserve(values_.size());
    for (const auto& entry : values_) entries.push_back(&entry);
    // std::string compares as unsigned bytes: "Z" before "a", "a10" before "a9".
    std::sort(entries.begin(), entries.end(), [](const auto* a, const auto* b) { return a->first < b->first; });

    engine::ValueVector list;
    // The explicit size_t is needed: std::max cannot deduce one type from a size_t and an int.
    list.reserve(std::max<std::size_t>(entries.size(), kMinimumValueCount));
    for (const auto* entry : entries) {
        const engine::Value& value = entry->second;
        switch (value.getType()) {
            case engine::Value::Type::MAP:
            case engine::Value::Type::VECTOR:
                // Containers are nested as JSON text inside a string, so the result stays a flat
                // list of texts.
                list.emplace_back(RapidJSONUtil::getJsonString(value));
                break;
            // Adds no text, so the values after it move up one place. Ten entries with one such
            // map give 9 texts and 20 paddings, 29 in all.
            case engine::Value::Type::INT_KEY_MAP:
                break;
            default:
                list.emplace_back(value.asString());
                break;
        }
    }
    // The padding counts entries, not texts: an integer-keyed map still counts.
    for (std::size_t counted = entries.size(); counted < static_cast<std::size_t>(kMinimumValueCount); ++counted) {
        // With 28 entries this runs twice, with 30 or more not at all; longer lists are not cut.
        list.emplace_back(std::string());
    }
    return list;
}

engine::ValueMap AnalyticsEvent::getServerParams() const {
    // The name "login" is sent as "c_login", and the values stay a list inside the map.
    return engine::ValueMap{{kKey, engine::Value(kServerKeyPrefix + name_)},
                            {kCause1, engine::Value(cause1_)},
                            {kCause2, engine::Value(cause2_)},
                            {kCause3, engine::Value(cause3_)},
                            {kValues, engine::Value(getValuesList())}};
}

std::string AnalyticsEvent::getHttpBody(const DeviceContext& context) const {
    // Here the key is the bare name, without the server form's prefix, and "server_id" is the
    // constant 0.
    const engine::ValueMap body{{kKey, engine::Value(name_)},
                                {kCause1, engine::Value(cause1_)},
                                {kCause2, engine::Value(cause2_)},
                                {kCause3, engine::Value(cause3_)},
                                {kValues, engine::Value(getValuesList())},
                                {"server_id", engine::Value(0)},
                                {"uuid", engine::Value(context.uuid)},
                                {"language", engine::Value(context.language)},
                                {"region", engine::Value(context.region)},
                                {"channel", engine::Value(context.channel)},
                                {"cv", engine::Value(context.clientVersion)},
                                {"app_version", engine::Value(context.appVersion)}};
    return RapidJSONUtil::getJsonString(body);
}
