/*
 * Exercises the lord profiles and heroes that GameUser keeps by owner id. Records enter through
 * addLordInfo and addGeneral under their "target_id", and a lookup without an argument uses the
 * player's own id. A record for an id already held refills the same object, so the tests keep
 * earlier pointers and compare them after a second add.
 */
#include <gtest/gtest.h>

#include "GameUserFixture.h"

#include <memory>

#include "Data/GameUser.h"
#include "Data/Hero/General.h"
#include "Data/Lord/LordInfo.h"
#include "LogCapture.h"
#include "Plugin/RapidJSONUtil.h"

namespace {
class GameUserLordTest : public GameUserFixture {
protected:
    void SetUp() override {
        // The base has to run first, as it fetches the user pointer. The id is then set so that
        // records under "7" count as the player's own.
        GameUserFixture::SetUp();
        user->setId("7");
    }
};
}  // namespace

TEST_F(GameUserLordTest, BeforeAnOwnProfileTheNameIsEmptyAndCannotBeSet) {
    // Someone else's profile does not stand in for the own one. With no own profile the new name
    // is dropped, and it must not land on player 8 either.
    user->addLordInfo({{"target_id", "8"}, {"nickname", "Other"}});
    EXPECT_EQ(user->getLordInfo(), nullptr);
    EXPECT_EQ(user->getUserName(), "");
    user->setUserName("Lord");
    EXPECT_EQ(user->getUserName(), "");
    EXPECT_EQ(user->getLordInfo("8")->getNickname(), "Other");
}

TEST_F(GameUserLordTest, TheOwnProfileIsTheOneUnderThePlayersId) {
    // The id is a number here and text further down; both lead to the key "7".
    user->addLordInfo({{"target_id", 7}, {"nickname", "Lord"}});
    const std::shared_ptr<LordInfo> own = user->getLordInfo();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(user->getLordInfo("7"), own);
    EXPECT_EQ(user->getUserName(), "Lord");

    user->addLordInfo({{"target_id", "7"}, {"nickname", "Renamed"}});
    EXPECT_EQ(user->getLordInfo(), own);
    EXPECT_EQ(own->getNickname(), "Renamed");
    user->setUserName("Chosen");
    EXPECT_EQ(own->getNickname(), "Chosen");

    // A profile without "target_id" is ignored, not taken for the player's own.
    user->addLordInfo({{"nickname", "Nobody"}});
    EXPECT_EQ(user->getUserName(), "Chosen");
}

TEST_F(GameUserLordTest, HeroesAreKeptUnderTheOwnersIdText) {
    EXPECT_EQ(user->getGeneral("9"), nullptr);
    // The skill ids are the text keys of "skill_tree", the levels its values. The player is 7, so
    // hero 9 does not become the own hero.
    user->addGeneral({{"target_id", 9}, {"level", 3}, {"skill_tree", engine::ValueMap{{"11", 2}, {"12", 1}}}});
    const std::shared_ptr<General> hero = user->getGeneral("9");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->getLevel(), 3);
    EXPECT_EQ(hero->getSkillDatas().size(), 2u);
    EXPECT_EQ(user->getGeneral(), nullptr);

    user->addGeneral({{"target_id", "9"}, {"level", 4}});
    EXPECT_EQ(user->getGeneral("9"), hero);
    EXPECT_EQ(hero->getLevel(), 4);
    EXPECT_EQ(hero->getSkillDatas().size(), 2u);  // no "skill_tree": skills stay

    // A "skill_tree" that is sent replaces the skills and does not merge: 11 and 12 go, and only
    // 13 is left.
    user->addGeneral({{"target_id", "9"}, {"skill_tree", engine::ValueMap{{"13", 5}}}});
    EXPECT_EQ(hero->getSkillDatas().size(), 1u);
    EXPECT_NE(hero->getSkillData(13), nullptr);

    // Without an owner the hero is not stored, not even under the empty id.
    user->addGeneral({{"level", 1}});
    EXPECT_EQ(user->getGeneral(""), nullptr);
}

TEST_F(GameUserLordTest, TheOwnHeroFollowsThePlayersId) {
    user->addGeneral({{"target_id", "7"}, {"level", 2}});
    ASSERT_NE(user->getGeneral(), nullptr);
    EXPECT_EQ(user->getGeneral(), user->getGeneral("7"));

    // setGeneral files the hero under the id the player has at that moment. Changing the id to 8
    // does not take the hero along, so the own lookup finds nothing there. Back at 7, setting
    // nullptr leaves the player without a hero.
    auto replacement = std::make_shared<General>();
    user->setGeneral(replacement);
    EXPECT_EQ(user->getGeneral(), replacement);
    user->setId("8");
    EXPECT_EQ(user->getGeneral(), nullptr);
    user->setId("7");
    user->setGeneral(nullptr);
    EXPECT_EQ(user->getGeneral(), nullptr);
}

TEST_F(GameUserLordTest, IdsAndNamesHoldingANulAreRefusedNotCut) {
    user->addLordInfo({{"target_id", "7"}, {"nickname", "Lord"}});
    user->addGeneral({{"target_id", "7"}, {"level", 2}});
    // As the server's text reads them: cut at the NUL, each would pose as player 7.
    const engine::Value records = RapidJSONUtil::getValueFromJsonString(R"([
        {"target_id": "7\u0000", "nickname": "Impostor", "level": 9},
        {"target_id": "8", "nickname": "Ro\u0000ok"}
    ])");
    ASSERT_EQ(records.getType(), engine::Value::Type::VECTOR);
    const engine::ValueMap& impostor = records.asValueVector()[0].asValueMap();
    // Has to exist before the adds, since the refusals are looked up in what it captured.
    LogCapture log;
    user->addLordInfo(impostor);
    user->addGeneral(impostor);
    user->addLordInfo(records.asValueVector()[1].asValueMap());

    EXPECT_EQ(user->getUserName(), "Lord");
    EXPECT_EQ(user->getGeneral()->getLevel(), 2);
    // The length is given because a string built from the literal alone would end at the NUL and
    // ask for player 7.
    EXPECT_EQ(user->getLordInfo(std::string("7\0", 2)), nullptr);
    EXPECT_EQ(user->getGeneral(std::string("7\0", 2)), nullptr);
    ASSERT_NE(user->getLordInfo("8"), nullptr);
    // A bad nickname costs only the nickname: profile 8 is stored, with an empty name. A bad
    // "target_id" refuses the whole record.
    EXPECT_EQ(user->getLordInfo("8")->getNickname(), "");
    EXPECT_TRUE(log.contains("refused a name holding a NUL under \"target_id\""));
    EXPECT_TRUE(log.contains("refused a name holding a NUL under \"nickname\""));

    // The player's own id is a name too.
    user->fromValueMap({{"id", std::string("7\0x", 3)}});
    // The id becomes empty; cut at the NUL it would have read "7".
    EXPECT_EQ(user->getId(), "");
}

TEST_F(GameUserLordTest, ResetEmptiesProfilesAndHeroes) {
    user->addLordInfo({{"target_id", "7"}, {"nickname", "Lord"}});
    user->addGeneral({{"target_id", "7"}});
    user->resetAllData();
    EXPECT_EQ(user->getLordInfo(), nullptr);
    EXPECT_EQ(user->getGeneral(), nullptr);
    EXPECT_EQ(user->getUserName(), "");
}
