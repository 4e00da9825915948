#pragma once
// A reference-counted, string-keyed dictionary read from a property list:
// leaves are texts, nested dictionaries and arrays keep their shape. Also the
// readers of the text forms "{x,y}", "{w,h}" and "{{x,y},{w,h}}".
// No lock: a dictionary is one thread's at a time (its reference count is
// atomic).

#include <string>
#include <vector>

#include "base/Geometry.h"
#include "base/RefCounted.h"
#include "base/Value.h"

namespace engine {

class PlistDictionary : public RefCounted {
public:
    // Autoreleased. The file form is never null: a missing or malformed file
    // gives an empty dictionary (the reader logs the malformed one).
    static PlistDictionary* create();
    static PlistDictionary* createWithContentsOfFile(const std::string& filename);
    static PlistDictionary* createWithValueMap(const ValueMap& map);

    bool init();
    bool initWithContentsOfFile(const std::string& filename);
    bool initWithValueMap(const ValueMap& map);

    std::size_t count() const { return map_.size(); }
    bool hasKey(const std::string& key) const { return map_.count(key) != 0; }
    // Sorted, so that callers see a stable order.
    std::vector<std::string> allKeys() const;

    // The entry itself; Value::Null when absent.
    const Value& objectForKey(const std::string& key) const;
    // The entry's text; "" when absent or a dictionary or an array.
    std::string valueForKey(const std::string& key) const;
    // A nested dictionary or array; empty when absent or of another kind.
    const ValueMap& mapForKey(const std::string& key) const;
    const ValueVector& arrayForKey(const std::string& key) const;
    // A nested dictionary as its own (autoreleased) object; null when absent or
    // not a dictionary.
    PlistDictionary* dictionaryForKey(const std::string& key) const;

    // The entry's text read as a point, size or rectangle (zeros when unparsable).
    Vec2 pointForKey(const std::string& key) const { return pointFromString(valueForKey(key)); }
    Size sizeForKey(const std::string& key) const { return sizeFromString(valueForKey(key)); }
    Rect rectForKey(const std::string& key) const { return rectFromString(valueForKey(key)); }

    const ValueMap& getValueMap() const { return map_; }

    // "{x,y}", "{w,h}" and "{{x,y},{w,h}}": decimal numbers, white space allowed
    // around every part, nothing else. Zero values for any other text.
    static Vec2 pointFromString(const std::string& text);
    static Size sizeFromString(const std::string& text);
    static Rect rectFromString(const std::string& text);

private:
    ValueMap map_;
};

}  // namespace engine
