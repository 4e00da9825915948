#pragma once
// Alliance answers handed to the response dispatcher under their codes, as
// the network delivers them, through the registrations the alliance manager
// made, with the journal of what was posted (AnswerJournalFixture); the
// player "u1" with empty alliance data.

#include <gtest/gtest.h>

#include "../AnswerJournalFixture.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/GameUser.h"
#include "Logic/Alliance/AllianceManager.h"

class AllianceDispatchFixture : public AnswerJournalFixture {
protected:
    void SetUp() override {
        AnswerJournalFixture::SetUp();
        ASSERT_NE(AllianceManager::getInstance(), nullptr);
        AllianceDataManager::getInstance()->resetAllData();
        GameUser::getInstance()->resetAllData();
        GameUser::getInstance()->setId("u1");
    }
    void TearDown() override {
        AnswerJournalFixture::TearDown();
        AllianceDataManager::getInstance()->resetAllData();
        GameUser::getInstance()->resetAllData();
    }
};
