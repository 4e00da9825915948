#pragma once
// The tutorial's steps for a test: the step table "tutorialx" written as a
// one-table database, read by the table reader and then by the step table's
// own load. The reader keeps the first table of a name, so a test loads its
// steps once; the engine reset of every test drops the table again, the step
// table is the test's to clear.

#include <string>
#include "TableReset.h"
#include <utility>
#include <vector>

#include "../TableLoads.h"
#include "Config/ConfigController.h"
#include "Config/Tutorial/NewTutorialConfig.h"
#include "Tutorial/TutorialUIManager.h"

namespace tutorial_steps {

// A step's cells in order, "id" among them.
using Row = std::vector<std::pair<std::string, std::string>>;

// Writes and loads the steps in place of any in the step table; false when
// the reader holds a step table already (its rows would stay) or the
// database could not be written.
inline bool load(const std::vector<Row>& rows) {
    ConfigController* reader = ConfigController::getInstance();
    if (reader->getConfigDataMap(NewTutorialConfig::TABLE_NAME) != nullptr) return false;
    if (!readTables({tableXml(NewTutorialConfig::TABLE_NAME, rows)})) return false;
    emptyTablesAtTheEngineReset();
    NewTutorialConfig::loadNewTutorialConfig();
    return true;
}

// The one new-user step 1000: a player whose general is at level 2 or lower
// is in the new-user tutorial with it.
inline bool loadNewUserStep() { return load({{{"id", "1000"}}}); }

// Makes a loaded step current on the running scene's overlay as the guide's
// jump does: after no step, or after one of the same kind.
inline void play(int id) { TutorialUIManager::getInstance()->forceUpdateTutorial(id); }

// The id of the step that plays; 0 without one.
inline int playing() {
    const auto step = TutorialUIManager::getInstance()->getNewTutorialConfig();
    return step != nullptr ? step->getId() : 0;
}

// Finishes the playing step and each one after it until the chain ends, as
// the guide does step by step; a table whose chain loops stops it after a
// hundred steps.
inline void finishChain() {
    for (int i = 0; i < 100 && playing() != 0; ++i) TutorialUIManager::getInstance()->forceUpdateTutorial();
}

}  // namespace tutorial_steps
