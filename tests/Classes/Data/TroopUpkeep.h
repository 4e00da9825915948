#pragma once
// The player's troops as the city's food upkeep reads them: a table of one
// kind of soldier that eats one food an hour, and that many soldiers.

#include <gtest/gtest.h>

#include "../Config/TableDatabaseFile.h"
#include "Config/ConfigController.h"
#include "Data/GameUser.h"
#include "base/Value.h"

namespace upkeep_test {

// The player's troops eat `perHour` food an hour.
inline void troopsEat(int perHour) {
    TableDatabaseFile file;
    ASSERT_TRUE(file.write(R"(<?xml version="1.0" encoding="utf-8"?>
<database><table name="arms"><row id="1001" type="1" upkeep="1"/></table></database>)"));
    ConfigController::getInstance()->loadConfig();
    GameUser::getInstance()->addBarrackDatas(engine::ValueVector{engine::Value(engine::ValueMap{
        {"soldier_id", 1001}, {"soldier_nums", perHour}, {"military_nums", 0}, {"unlock", 1}})});
}

}  // namespace upkeep_test
