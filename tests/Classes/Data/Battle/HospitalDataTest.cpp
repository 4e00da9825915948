/*
 * Checks how the hospital record takes its capacity and its injured soldiers from a server map,
 * and which of them stay when a key is missing.
 */
#include <gtest/gtest.h>

#include "Data/Battle/BarrackData.h"
#include "Data/Battle/HospitalData.h"
#include "LogCapture.h"
#include "base/Value.h"

// Each "content" replaces the whole list of injured, so 1001 and 1002 of the first read are gone.
// Kinds with a count of 0 or less are left out: {1003: 7, 1004: 0, 1005: -2} leaves 1003 alone and
// a total of 7.
TEST(HospitalDataTest, ReplacesTheInjuredAndSkipsEmptyCounts) {
    HospitalData hospital;
    hospital.fromValueMap({{"store_max", 500}, {"content", engine::ValueMap{{"1001", 3}, {"1002", 4}}}});
    hospital.fromValueMap({{"store_max", 800}, {"content", engine::ValueMap{{"1003", 7}, {"1004", 0}, {"1005", -2}}}});
    EXPECT_EQ(hospital.getMax(), 800);
    ASSERT_EQ(hospital.getInjuredSoldiers().size(), 1u);
    const auto& soldier = hospital.getInjuredSoldiers().at(1003);
    EXPECT_EQ(soldier->getSoldierId(), 1003);
    EXPECT_EQ(soldier->getSoldierNums(), 7);
    EXPECT_EQ(soldier->getUnlock(), 1);
    EXPECT_EQ(hospital.getInjuredCount(), 7);
    EXPECT_TRUE(hospital.hasInjuredSoldiers());
    // Only the capacity is written, under "max" and not under the "store_max" it was read from.
    EXPECT_EQ(hospital.toValueMap(), (engine::ValueMap{{"max", 800}}));
    // Only zero counts: nobody is injured.
    hospital.fromValueMap({{"store_max", 800}, {"content", engine::ValueMap{{"1001", 0}}}});
    EXPECT_FALSE(hospital.hasInjuredSoldiers());
    EXPECT_FALSE(HospitalData().hasInjuredSoldiers());
}

TEST(HospitalDataTest, ANegativeCapacityReadsAsZero) {
    HospitalData hospital;
    hospital.fromValueMap({{"store_max", -500}, {"content", engine::ValueMap{{"1001", 3}}}});
    EXPECT_EQ(hospital.getMax(), 0);
}

TEST(HospitalDataTest, MissingPartsAreLoggedAndKept) {
    HospitalData hospital;
    hospital.fromValueMap({{"store_max", 500}, {"content", engine::ValueMap{{"1001", 3}}}});
    // Starts capturing after the first, complete read, so the two errors counted belong to the
    // empty map, which lacks both "store_max" and "content".
    LogCapture log;
    hospital.fromValueMap({});
    EXPECT_EQ(log.errorCount(), 2u);
    EXPECT_EQ(hospital.getMax(), 500);
    EXPECT_EQ(hospital.getInjuredSoldiers().size(), 1u);
}
