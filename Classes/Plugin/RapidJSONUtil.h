#pragma once
// JSON text to and from the engine's variant values: server messages, request
// parameters, notification arguments from the host and stored JSON files.
// Stateless; every operation may run on any thread at once.

#include <string>
#include <utility>
#include <vector>

#include <rapidjson/document.h>

#include "base/Value.h"

// One file to look for: its name and whether it lives in the writable folder.
using JsonFileCandidate = std::pair<std::string, bool>;
using JsonFileCandidates = std::vector<JsonFileCandidate>;

class RapidJSONUtil {
public:
    RapidJSONUtil() = delete;

    // The value of a JSON text whose root is an object (a map) or an array (a
    // vector). Null, with a log line, for anything that does not parse. A text
    // value keeps an escaped NUL ("\u0000") whole, so a name that holds one is
    // refused where it is used as a name; a member whose own name holds one is
    // left out ("JSON member names holding a NUL refused: %zu", once a text).
    static engine::Value getValueFromJsonString(const std::string& json);

    // Compact JSON text: an object for a map, an array for a vector. Null members
    // and elements are left out.
    static std::string getJsonString(const engine::ValueMap& map);
    static std::string getJsonString(const engine::ValueVector& vector);
    // The text of a map or vector value; the empty text for every other kind.
    static std::string getJsonString(const engine::Value& value);

    // The value of a JSON file found by path; a path containing ".yy" holds
    // enciphered text. Null on any failure.
    static engine::Value getValueFromJsonFile(const std::string& path);
    // The same for a name relative to the writable folder.
    static engine::Value getValueFromWritableJsonFile(const std::string& name);
    // The value of the first candidate found (a ".yy" name is also tried with
    // ".json"), else null. A found file that does not parse gives null and ends
    // the search.
    static engine::Value getValueFromJsonFile(const JsonFileCandidates& candidates);

    // One parsed JSON value as a variant, recursively; NULs as above.
    static engine::Value parseValueFromJsonValue(const rapidjson::Value& value);

    // Fill target (made an object or an array) from the container; new values
    // are owned by the document's allocator. A null target does nothing.
    static void fromValueMapToJSONValue(rapidjson::Value* target, const engine::ValueMap& map,
                                        rapidjson::Document& document);
    static void fromValueVectorToJSONValue(rapidjson::Value* target, const engine::ValueVector& vector,
                                           rapidjson::Document& document);
    static void fromIntKeyMapToJSONValue(rapidjson::Value* target, const engine::IntKeyValueMap& map,
                                         rapidjson::Document& document);
};
