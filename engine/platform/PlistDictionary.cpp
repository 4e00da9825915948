/*
 * Wraps a property-list map in an autoreleased object with lookups by key, and reads points, sizes
 * and rectangles out of text. Each factory builds an object, fills map_ through an init method and
 * autoreleases it. The typed lookups all go through objectForKey, so a missing key takes the same
 * path as a present one. The geometry readers run a FormReader over the text and give a zero value
 * unless the whole text fits the form.
 */
#include "platform/PlistDictionary.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "platform/FileUtils.h"

namespace engine {
namespace {

// A cursor over a text form; every reader fails without moving on bad input.
class FormReader {
public:
    explicit FormReader(const std::string& text) : text_(text) {}

    // The cast matters: std::isspace is undefined for a negative char, which bytes of 0x80 and
    // above are where char is signed.
    void skipSpace() {
        while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
    }
    bool expect(char c) {
        skipSpace();
        if (at_ >= text_.size() || text_[at_] != c) return false;
        ++at_;
        return true;
    }
    // A finite decimal number.
    bool number(float& out) {
        skipSpace();
        if (at_ >= text_.size()) return false;
        char c = text_[at_];
        // Only plain decimal forms: no "inf", "nan" or hexadecimal.
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.')) return false;
        const char* start = text_.c_str() + at_;
        char* end = nullptr;
        // strtof takes more than plain decimals, so its result is checked again. "-inf" and "1e99"
        // come back infinite and are refused, and "0x10" is refused for its x.
        float v = std::strtof(start, &end);
        if (end == start || !std::isfinite(v)) return false;
        for (const char* p = start; p < end; ++p) {
            if (*p == 'x' || *p == 'X') return false;
        }
        at_ += static_cast<std::size_t>(end - start);
        out = v;
        return true;
    }
    // On failure first may already be set, as with "{1,b}", so callers use the outputs only after
    // true.
    bool pair(float& first, float& second) {
        return expect('{') && number(first) && expect(',') && number(second) && expect('}');
    }
    bool atEnd() {
        skipSpace();
        return at_ == text_.size();
    }

private:
    const std::string& text_;
    std::size_t at_ = 0;
};

}  // namespace

PlistDictionary* PlistDictionary::create() { return createAutoreleased<PlistDictionary>(); }

PlistDictionary* PlistDictionary::createWithContentsOfFile(const std::string& filename) {
    auto* dict = new PlistDictionary();
    dict->initWithContentsOfFile(filename);
    // Autoreleased, so a caller that keeps the object must retain it.
    dict->autorelease();
    return dict;
}

PlistDictionary* PlistDictionary::createWithValueMap(const ValueMap& map) {
    auto* dict = new PlistDictionary();
    dict->initWithValueMap(map);
    dict->autorelease();
    return dict;
}

bool PlistDictionary::init() {
    map_.clear();
    return true;
}

bool PlistDictionary::initWithContentsOfFile(const std::string& filename) {
    map_ = FileUtils::getInstance().getValueMapFromFile(filename);
    return true;
}

bool PlistDictionary::initWithValueMap(const ValueMap& map) {
    map_ = map;
    return true;
}

std::vector<std::string> PlistDictionary::allKeys() const {
    std::vector<std::string> keys;
    keys.reserve(map_.size());
    for (const auto& entry : map_) keys.push_back(entry.first);
    std::sort(keys.begin(), keys.end());
    return keys;
}

// The reference points into map_, so it must not be kept across an init call, which replaces the
// contents.
const Value& PlistDictionary::objectForKey(const std::string& key) const {
    auto it = map_.find(key);
    return it == map_.end() ? Value::Null : it->second;
}

std::string PlistDictionary::valueForKey(const std::string& key) const { return objectForKey(key).asString(); }

const ValueMap& PlistDictionary::mapForKey(const std::string& key) const { return objectForKey(key).asValueMap(); }

const ValueVector& PlistDictionary::arrayForKey(const std::string& key) const {
    return objectForKey(key).asValueVector();
}

PlistDictionary* PlistDictionary::dictionaryForKey(const std::string& key) const {
    const Value& entry = objectForKey(key);
    // Without this check a text or an array would yield an empty dictionary instead of null.
    if (entry.getType() != Value::Type::MAP) return nullptr;
    return createWithValueMap(entry.asValueMap());
}

Vec2 PlistDictionary::pointFromString(const std::string& text) {
    FormReader reader(text);
    float x = 0, y = 0;
    // atEnd refuses trailing text: "{1,2}" gives (1, 2), while "{1,2}3" gives the zero point
    // although both numbers were read.
    if (!reader.pair(x, y) || !reader.atEnd()) return Vec2();
    return Vec2(x, y);
}

// Width and height share the point form, so "{30,40}" becomes a size of 30 by 40.
Size PlistDictionary::sizeFromString(const std::string& text) {
    Vec2 p = pointFromString(text);
    return Size(p.x, p.y);
}

Rect PlistDictionary::rectFromString(const std::string& text) {
    FormReader reader(text);
    float x = 0, y = 0, w = 0, h = 0;
    // The order follows the nesting: for "{{1,2},{3,4}}" the outer brace, the pair 1 and 2, the
    // comma, the pair 3 and 4, then the outer brace's close.
    if (!reader.expect('{') || !reader.pair(x, y) || !reader.expect(',') || !reader.pair(w, h) ||
        !reader.expect('}') || !reader.atEnd()) {
        return Rect();
    }
    return Rect(x, y, w, h);
}

}  // namespace engine
