#pragma once
// Answers of the world handed to the response dispatcher under their codes,
// as the network delivers them, with the journal of what the handlers posted
// (AnswerJournalFixture); the world manager's creation registers them.

#include <gtest/gtest.h>

#include "../../AnswerJournalFixture.h"
#include "Logic/World/WorldManager.h"

using SeenWorldPost = SeenAnswerPost;

class WorldAnswerFixture : public AnswerJournalFixture {
protected:
    void SetUp() override {
        AnswerJournalFixture::SetUp();
        ASSERT_NE(WorldManager::getInstance(), nullptr);
    }
};
