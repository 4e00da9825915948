#include "Data/GlobalData.h"

#include <cstdlib>
#include <limits>

#include "core/ProcessInstance.h"
#include "platform/PlistDictionary.h"

namespace {

constexpr const char* kGlobalDataPath = "config/global_data.plist";

}  // namespace

// Each engine life reads the file of its own search paths: the engine's reset
// drops the instance and the next call reads the file again.
GlobalData* GlobalData::getInstance() {
    return engine::process_instance::once<GlobalData>([] { return new GlobalData(); });
}

void GlobalData::purge() { engine::process_instance::drop<GlobalData>(); }

GlobalData::GlobalData() : path_(kGlobalDataPath) {}

GlobalData::~GlobalData() {
    if (table_ != nullptr) table_->release();
}

bool GlobalData::init() {
    // Held with the one reference of its creation; never autoreleased, so the
    // table does not depend on a release pool of the calling thread.
    auto* table = new engine::PlistDictionary();
    table->initWithContentsOfFile(path_);
    if (table_ != nullptr) table_->release();
    table_ = table;
    return true;
}

std::string GlobalData::stringFromKey(const std::string& key) const {
    return table_ != nullptr ? table_->valueForKey(key) : std::string();
}

int GlobalData::intFromKey(const std::string& key) const {
    // atoi's reading (leading blanks, sign, digits, the rest ignored), with an
    // out-of-range number held at the int limits instead of overflowing.
    const long long value = std::strtoll(stringFromKey(key).c_str(), nullptr, 10);
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

float GlobalData::floatFromKey(const std::string& key) const {
    // Read straight as a float, so a huge number gives infinity, not an overflowing cast.
    return std::strtof(stringFromKey(key).c_str(), nullptr);
}

bool GlobalData::booleanFromKey(const std::string& key) const {
    const std::string text = stringFromKey(key);
    return !(text.empty() || text == "0" || text == "false");
}

engine::Vec2 GlobalData::pointFromKey(const std::string& key) const {
    return engine::PlistDictionary::pointFromString(stringFromKey(key));
}

engine::Rect GlobalData::rectFromKey(const std::string& key) const {
    return engine::PlistDictionary::rectFromString(stringFromKey(key));
}

engine::Size GlobalData::sizeFromKey(const std::string& key) const {
    return engine::PlistDictionary::sizeFromString(stringFromKey(key));
}
