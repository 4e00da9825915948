#pragma once
// One table given to a test the way the game gets it: a database holding only
// that table, written as the shipped file is and read by the table reader,
// beside the tables read before (a table whose name was read already keeps its
// rows). The loads below then run the holder's own loader over it. The engine
// reset of every test drops the tables and what was loaded from them.

#include <string>
#include <utility>
#include <vector>

#include "Config/ConfigController.h"
#include "Config/Notice/SystemNoticeConfigManager.h"
#include "Config/World/KingdomWarTitleDesc.h"
#include "Config/World/MarchDesc.h"
#include "Config/World/WorldConfigManager.h"
#include "TableLoads.h"

namespace one_table {

// Rows of cells in order, "id" among them.
using Rows = std::vector<std::vector<std::pair<std::string, std::string>>>;

// Writes and reads the database of the one table; false when it could not be written.
inline bool read(const std::string& name, const Rows& rows) { return readTables({tableXml(name, rows)}); }

// The kingdom titles ("title_des"), the march animations ("march_des") and the
// system notice templates ("notice_des"), loaded by their managers.
inline bool loadKingdomTitles(const Rows& rows) {
    if (!read(KingdomWarTitleDesc::TABLE_NAME, rows)) return false;
    WorldConfigManager::getInstance()->loadKingdomWarTitleDescs();
    return true;
}

inline bool loadMarches(const Rows& rows) {
    if (!read(MarchDesc::TABLE_NAME, rows)) return false;
    WorldConfigManager::getInstance()->loadMarchDescs();
    return true;
}

inline bool loadSystemNotices(const Rows& rows) {
    if (!read(SystemNoticeConfigManager::TABLE_NAME, rows)) return false;
    SystemNoticeConfigManager::getInstance()->loadSystemNoticeDescs();
    return true;
}

}  // namespace one_table
