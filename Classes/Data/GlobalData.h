#pragma once
// Read-only access to the global settings file "config/global_data.plist"
// (build mode, server addresses, feature switches), loaded once on the first
// getInstance() and kept until purge(). Every getter reads the entry's text;
// a missing entry, a nested dictionary and an array read as "".
//
// Use: GlobalData::getInstance()->stringFromKey("production_mode")
// Any thread: made once per engine life (thread-safe), then only read.

#include <string>

#include "base/Geometry.h"
#include "base/RefCounted.h"

namespace engine {
class PlistDictionary;
}

class GlobalData : public engine::RefCounted {
public:
    // Made (constructor, then init) on the first call.
    static GlobalData* getInstance();
    // Drops the instance; the next getInstance() reads the file again.
    static void purge();

    ~GlobalData() override;
    virtual std::string getGlobalDataPath() const { return path_; }

    // Loads the table from the path (a missing file gives an empty one). True.
    bool init();

    std::string stringFromKey(const std::string& key) const;
    // Leading decimal integer of the text (as atoi); 0 for "".
    int intFromKey(const std::string& key) const;
    float floatFromKey(const std::string& key) const;
    // False for "", "0" and "false"; true for any other text.
    bool booleanFromKey(const std::string& key) const;
    // "{x,y}", "{{x,y},{w,h}}" and "{w,h}"; zeros when the text does not parse.
    engine::Vec2 pointFromKey(const std::string& key) const;
    engine::Rect rectFromKey(const std::string& key) const;
    engine::Size sizeFromKey(const std::string& key) const;

private:
    GlobalData();

    std::string path_;
    engine::PlistDictionary* table_ = nullptr;
};
