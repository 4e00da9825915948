#pragma once
// Reader of the enciphered table database: reads "config/Database.yy" once,
// deciphers and parses it, and keeps every table as rows of text values. It
// knows no table's columns; each table class asks for its rows by table name.
//
// Tables are shared, never copied or replaced: getConfigDataMap hands out the
// same table object every time. The table map is written only by loadConfig
// (on the table load's thread, inside the registry's step lock) and read
// without a lock once the load has been announced as finished.

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "Constants/RowTable.h"
#include "base/RefCounted.h"
#include "base/Value.h"

namespace rapidxml {
template <class Ch>
class xml_node;
}

class ConfigController : public engine::RefCounted {
public:
    // One table: record id (text) to the record, a compact row of attribute
    // name to text value. Read it with auto or ConfigDataPtr:
    //   if (auto table = ConfigController::getInstance()->getConfigDataMap("mail"))
    //       for (const auto& [id, record] : *table) ... record.asValueMap() ...
    using ConfigData = RowTable;
    using ConfigDataPtr = std::shared_ptr<ConfigData>;
    // Table name to table.
    using ConfigDataMap = std::unordered_map<std::string, ConfigDataPtr>;

    // The process-wide reader, made once (thread-safe) with an empty table map.
    static ConfigController* getInstance();

    ~ConfigController() override;

    // Creates the empty table map.
    bool init();

    // Reads, deciphers and parses the database and adds its tables; tables
    // already present keep their rows. A missing or empty file adds nothing.
    // A decipher or XML error is thrown to the caller, with no table added.
    void loadConfig();
    // Adds the table of one table element: named by its first attribute's
    // value; a name already present, or an element without attributes, adds
    // nothing. Records are filed by "id" (the empty text without one); the
    // first record of an id and the first attribute of a name win.
    void loadConfigData(rapidxml::xml_node<char>* node);

    // The table of that name, or an empty pointer when none was loaded.
    ConfigDataPtr getConfigDataMap(const std::string& name) const;
    // How many tables are held.
    std::size_t getTableCount() const;

private:
    ConfigController() = default;
    // Engine reset: back to an empty table map.
    void resetWithEngine();

    std::shared_ptr<ConfigDataMap> configDataMap_;
};
