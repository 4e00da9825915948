// Every screen of the main scene's registry and every window of its popup
// hosts, over the sample account: opened the way its callers open it, its
// requests answered with the sample scenario's replies, then closed. Each
// opens, draws a body of its own beyond the shade and the top bar, more than
// buttons and tabs (or its row says why it stays empty), shows no text key
// where a text belongs, and
// leaves no live node and no running wait behind. One case per row of the shared table (EveryScreen.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../Main/SampleCityStage.h"
#include "2d/ScenePicture.h"
#include "2d/SpriteFrameCache.h"
#include "Config/LanguageConfig.h"
#include "EveryScreen.h"
#include "View/Main/PopupLayer.h"
#include "View/Menu/NewMenuLayer.h"
#include "View/Widget/RequestingSprite.h"
#include "RecordedStates.h"
#include "ScreenCheck.h"
#include "2d/ColorLayer.h"
#include "2d/Sprite.h"
#include "View/Menu/UIMenuTopLayer.h"
#include "View/Recharge/RechargeRichBagWindow.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"
#include "ui/Text.h"

namespace {

using every_screen::Outcome;
using every_screen::Row;

const std::vector<Row>& rows() { return every_screen::everyRowOnce(); }

std::vector<std::string> drawnFaults(engine::Node* scene) {
    std::vector<std::string> lines;
    for (const screen_check::Finding& finding : screen_check::checkScene(scene)) lines.push_back(finding.what);
    return lines;
}

// The lines of the second dump that the first lacks, in their order (each
// line of the first stands for one equal line of the second). The city's eagle
// flies on its own timer across the rows, so where it is says nothing of a row.
std::string linesAdded(const std::string& before, const std::string& after) {
    std::multiset<std::string> had;
    std::istringstream in(before);
    for (std::string line; std::getline(in, line);) had.insert(line);
    std::string added;
    std::istringstream out(after);
    for (std::string line; std::getline(out, line);) {
        if (line.find("images=[\"city_eagle\"]") != std::string::npos) continue;
        const auto found = had.find(line);
        if (found != had.end()) {
            had.erase(found);
        } else {
            added += line + "\n";
        }
    }
    return added;
}

class EveryScreenRoadTest : public village_test::SampleCityStage, public ::testing::WithParamInterface<std::size_t> {};

std::string caseName(const ::testing::TestParamInfo<std::size_t>& info) {
    return every_screen::caseNameOf(rows()[info.param].name);
}

TEST_P(EveryScreenRoadTest, OpensShowsNoKeyAndLeavesNothingBehind) {
    const Row& row = rows()[GetParam()];
    if (!row.skip.empty()) GTEST_SKIP() << row.name << ": " << row.skip;
    // The first opening makes what is made once (layout caches, the popup
    // layer's built-in windows, the stores the sample's answers fill).
    // The drawing check sees the scene before the row opens and as it shows
    // the row: what the opening added is kept to compare with the record.
    std::vector<std::string> dumps;
    // With KC_SWEEP_PICTURES naming a folder, each row's screen is pictured there for people to look at.
    const char* pictures = std::getenv("KC_SWEEP_PICTURES");
    const std::string picture = pictures != nullptr && *pictures != '\0'
                                    ? std::string(pictures) + "/" + every_screen::caseNameOf(row.name) + ".png"
                                    : std::string();
    const auto checkAndKeep = [&dumps, &picture](engine::Node* shown) {
        dumps.push_back(shown->dump());
        if (!picture.empty() && dumps.size() == 2) {
            EXPECT_TRUE(engine::writeScenePicture(shown, picture).written) << picture;
        }
        return drawnFaults(shown);
    };
    const Outcome first = every_screen::sweepOne(*scene, row, sample, transport, checkAndKeep);
    ASSERT_EQ(dumps.size(), 2u);
    recorded_states::expectOneAsRecorded(std::string(KC_TEST_FIXTURES) + "/screens/opened_screens.txt", row.name,
                                         linesAdded(dumps[0], dumps[1]));
    const Outcome second = every_screen::sweepOne(*scene, row, sample, transport);
    Outcome outcome = second;
    outcome.opened = first.opened && second.opened;
    outcome.keys = first.keys;
    outcome.errors = first.errors;
    outcome.waitingWhenAnswered = first.waitingWhenAnswered;
    outcome.drawn = first.drawn;
    outcome.content = first.content;
    outcome.body = first.body;
    if (outcome.failed()) std::cout << "sweep: " << row.name << ":" << outcome.why() << "\n";
    for (const std::string& code : first.unanswered) {
        std::cout << "sweep: " << row.name << ": the sample does not answer \"" << code << "\"\n";
    }
    EXPECT_TRUE(outcome.opened) << row.name << " did not open";
    // Shown means drawn: a body of its own beyond the shade and the top bar
    // (more than buttons and tabs), unless its row says why it stays empty.
    EXPECT_TRUE(outcome.contentAsSaid()) << row.name << outcome.why();
    EXPECT_TRUE(outcome.keys.empty()) << row.name << outcome.why();
    // As drawn: no text over another or cut at an edge, no empty button, no
    // window off the middle of the screen.
    EXPECT_TRUE(outcome.drawn.empty()) << row.name << outcome.why();
    EXPECT_EQ(outcome.nodesLeft, 0) << row.name << " left live nodes";
    EXPECT_FALSE(outcome.waitLeft) << row.name << " left a wait running";
    // Every wait ends on the sample's answer, not on its time-out.
    EXPECT_FALSE(first.waitingWhenAnswered) << row.name << " still waits once the sample answered";
    EXPECT_FALSE(scene->hasUILayers()) << row.name;
}

INSTANTIATE_TEST_SUITE_P(EveryRow, EveryScreenRoadTest, ::testing::Range<std::size_t>(0, rows().size()), caseName);

// The process ends with every screen and window of the table opened over
// the sample city and left shown: the director's end takes them all down, and
// each destructor still finds what it reaches.
TEST_F(EveryScreenRoadTest, TheProcessEndsCleanlyWithEveryScreenLeftShown) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            for (const Row& row : rows()) {
                if (!row.skip.empty()) continue;
                const std::size_t mark = transport.sent().size();
                row.open(*scene, sample);
                every_screen::SampleAnswers::stillFrames(2);
                sample.answerFrom(transport, mark);
            }
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

class EveryScreenSweepTest : public village_test::VillageStage {};

TEST_F(EveryScreenSweepTest, TheMainSceneItselfShowsNoKey) {
    LanguageConfig::getInstance()->loadPath(village_test::assetsFolder() + "/language/en.properties");
    step(1.0f / 60, 30);
    EXPECT_EQ(every_screen::keysShown(scene), std::vector<std::string>{});
}

// The sample city with no screen open, as drawn: the folded queue list
// shows its rows' names and times whole.
TEST_F(EveryScreenRoadTest, TheSampleCityIsDrawnClean) {
    every_screen::SampleAnswers::stillFrames(every_screen::kSettleFrames);
    EXPECT_EQ(drawnFaults(scene), std::vector<std::string>{});
}

// Rows that leave each fault behind on purpose: the sweep names each.
TEST_F(EveryScreenRoadTest, TheSweepFindsALeftNodeALeftWaitAndAShownKey) {
    engine::Node* kept = nullptr;
    engine::Text* label = nullptr;
    const auto always = [](MainScene&) { return true; };
    const Row leak{"leak", [&kept](MainScene&, every_screen::SampleAnswers&) {
                       kept = engine::Node::create();
                       kept->retain();
                   },
                   always, "", nullptr, nullptr, ""};
    const Row wait{"wait",
                   [](MainScene& s, every_screen::SampleAnswers&) {
                       RequestingSprite::addRequestingSprite(s.getMenuLayer(), "never_answered", "never_answered_ok",
                                                             "never_answered_error", "never_answered_error_ok",
                                                             "never_answered_timeout", nullptr, nullptr, true);
                   },
                   always, "", nullptr, nullptr, ""};
    const Row key{"key", [&label](MainScene& s, every_screen::SampleAnswers&) {
                      label = engine::Text::create("N999999", "", 20);
                      s.getMenuLayer()->addChild(label);
                  },
                  always, "", [&label](MainScene&) { label->removeFromParent(); }, nullptr, ""};
    const Outcome leaked = every_screen::sweepOne(*scene, leak, sample, transport);
    EXPECT_EQ(leaked.nodesLeft, 1);
    kept->release();
    const Outcome waited = every_screen::sweepOne(*scene, wait, sample, transport);
    EXPECT_TRUE(waited.waitingWhenAnswered);
    EXPECT_TRUE(waited.waitLeft);
    RequestingSprite::removeRequestingSprite(scene->getMenuLayer());
    const Outcome shown = every_screen::sweepOne(*scene, key, sample, transport);
    EXPECT_EQ(shown.keys, std::vector<std::string>{"N999999"});
    EXPECT_EQ(shown.nodesLeft, 0);
    for (const Outcome* outcome : {&leaked, &waited, &shown}) EXPECT_TRUE(outcome->failed());
}

// A button with its title, on a node of its own at that place.
engine::Node* titledButton(const char* title, const engine::Vec2& at) {
    engine::Node* holder = engine::Node::create();
    auto* button = engine::Button::create("common_button.png", "", "", engine::TextureResType::Plist);
    button->setTitleText(title);
    button->setContentSize(engine::Size(240, 60));
    button->setPosition(at);
    holder->addChild(button);
    return holder;
}

// Two tabs across the view under the top bar, each a panel with its ground and its name.
engine::Node* tabStrip(const std::function<engine::Node*(const char*)>& text) {
    engine::Node* strip = engine::Layout::create();
    strip->setContentSize(engine::Size(640, 60));
    strip->setPosition(engine::Vec2(0, 980));
    for (int i = 0; i < 2; ++i) {
        engine::Widget* tab = engine::Layout::create();
        tab->setContentSize(engine::Size(320, 60));
        tab->setPosition(engine::Vec2(320.0f * static_cast<float>(i), 0));
        auto* ground = engine::ImageView::create(i == 0 ? "tab_on.png" : "tab_off.png", engine::TextureResType::Plist);
        ground->setPosition(engine::Vec2(160, 30));
        ground->ignoreContentAdaptWithSize(false);
        ground->setContentSize(engine::Size(320, 60));
        tab->addChild(ground);
        engine::Node* name = text(i == 0 ? "Gems" : "Materials");
        name->setPosition(engine::Vec2(160, 30));
        tab->addChild(name);
        strip->addChild(tab);
    }
    return strip;
}

// Made-up rows, each adding one thing under a node of its own: what counts
// as the row's content is what a player would see drawn there, and its body
// what is more than buttons and tabs.
TEST_F(EveryScreenRoadTest, CountsAsContentWhatAPlayerSeesDrawnBeyondTheShade) {
    constexpr int kTag = 77001;
    const auto text = [](const char* shown) { return engine::Text::create(shown, "", 20); };
    struct Case {
        const char* what;
        std::function<engine::Node*()> make;
        bool content;
    };
    const Case cases[] = {
        {"a shade", [] { return engine::ColorLayer::create(engine::Color4B(0, 0, 0, 175)); }, false},
        {"a text", [&text] { return text("Gold"); }, true},
        {"a text of spaces", [&text] { return text("   "); }, false},
        {"a hidden text",
         [&text] {
             engine::Node* label = text("Gold");
             label->setVisible(false);
             return label;
         },
         false},
        {"a text of no opacity",
         [&text] {
             engine::Node* label = text("Gold");
             label->setOpacity(0);
             return label;
         },
         false},
        {"a text beside the view",
         [&text] {
             engine::Node* label = text("Gold");
             label->setPosition(engine::Vec2(-400, -400));
             return label;
         },
         false},
        {"a picture", [] { return engine::Sprite::createWithSpriteFrameName("common_button.png"); }, true},
        // Buttons and tabs with nothing for them to act on.
        {"a titled button", [] { return titledButton("Use", engine::Vec2(320, 200)); }, false},
        {"a strip of tabs", [&text] { return tabStrip(text); }, false},
        {"a picture filling its panel",
         [] {
             engine::Widget* panel = engine::Layout::create();
             panel->setContentSize(engine::Size(640, 330));
             auto* ground = engine::ImageView::create("list_bg.png", engine::TextureResType::Plist);
             ground->setAnchorPoint(engine::Vec2(0, 0));
             ground->ignoreContentAdaptWithSize(false);
             ground->setContentSize(engine::Size(640, 330));
             panel->addChild(ground);
             return panel;
         },
         false},
        {"tabs over a text",
         [&text] {
             engine::Node* holder = tabStrip(text);
             engine::Node* line = text("Sword");
             // Under the strip, in the screen's middle.
             line->setPosition(engine::Vec2(320, -400));
             holder->addChild(line);
             return holder;
         },
         true},
        {"a button beside an icon",
         [] {
             engine::Node* holder = titledButton("Use", engine::Vec2(320, 200));
             engine::Node* icon = engine::Sprite::createWithSpriteFrameName("common_button.png");
             icon->setPosition(engine::Vec2(320, 600));
             holder->addChild(icon);
             return holder;
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Row row{c.what,
                      [&c](MainScene& s, every_screen::SampleAnswers&) {
                          engine::Node* holder = engine::Node::create();
                          holder->setTag(kTag);
                          holder->addChild(c.make());
                          s.addChild(holder);
                      },
                      [](MainScene&) { return true; },
                      "",
                      [](MainScene& s) { s.removeChildByTag(kTag); },
                      every_screen::childAt(kTag),
                      ""};
        const Outcome outcome = every_screen::sweepOne(*scene, row, sample, transport);
        EXPECT_EQ(!outcome.body.empty(), c.content) << ::testing::PrintToString(outcome.content);
        EXPECT_EQ(outcome.failed(), !c.content) << outcome.why();
    }
}

// The top bar is the scene's: a row that shows its title over a shade draws
// nothing of its own, which passes only where the row says why.
TEST_F(EveryScreenRoadTest, ATitleOverAShadeIsNoContent) {
    const auto titled = [](std::string why) {
        return Row{"titled",
                   [](MainScene& s, every_screen::SampleAnswers&) {
                       s.addChild(engine::ColorLayer::create(engine::Color4B(0, 0, 0, 175)), 0, 77002);
                       UIMenuTopLayer::addUIMenu("135012", true, false);
                   },
                   [](MainScene&) { return true; },
                   "",
                   [](MainScene& s) {
                       s.removeChildByTag(77002);
                       if (auto* bar = dynamic_cast<UIMenuTopLayer*>(s.getChildByTag(UIMenuTopLayer::kTag))) bar->goBack();
                   },
                   nullptr,
                   std::move(why)};
    };
    const Outcome unsaid = every_screen::sweepOne(*scene, titled(""), sample, transport);
    EXPECT_EQ(unsaid.content, std::vector<std::string>{});
    EXPECT_TRUE(unsaid.failed());
    const Outcome said = every_screen::sweepOne(*scene, titled("it waits for a later step"), sample, transport);
    EXPECT_FALSE(said.failed()) << said.why();
}

// The sample's packs end three days after the sample world's moment, and
// their countdowns run from the game's now, which the sample's login stamps:
// a pack's window counts down days from there, not from 1970.
TEST_F(EveryScreenRoadTest, APacksCountdownRunsFromTheSampleWorldsMoment) {
    sample.deliver("ones");
    every_screen::SampleAnswers::stillFrames(2);
    RechargeRichBagWindow* window = RechargeRichBagWindow::create();
    ASSERT_NE(window, nullptr);
    scene->addChild(window);
    window->updateBagWindowImmediately(33000);
    const std::string shown = window->dump();
    window->removeFromParent();
    const std::regex countdown(R"re(texts=\["(?:[^"]*: )?(\d+)d \d\d:\d\d:\d\d"\])re");
    int countdowns = 0;
    for (auto it = std::sregex_iterator(shown.begin(), shown.end(), countdown); it != std::sregex_iterator(); ++it) {
        ++countdowns;
        EXPECT_LE(std::stoi((*it)[1]), 3) << it->str();
    }
    EXPECT_GT(countdowns, 0) << shown;
}

TEST(EveryScreenKeyCheck, TellsKeysFromTexts) {
    struct Case {
        const char* text;
        bool key;
    };
    const Case cases[] = {
        {"N200005", true}, {"IG0001", true},  {"UI_title", true}, {"tile_name_3", true}, {"Dawn Wardens", false},
        {"DWN", false},    {"1000042", false}, {"12:30", false},  {"", false},           {"lord-2", false},
        {"TODO", true},    {"_Mail_", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(every_screen::isKeyShown(c.text, {}), c.key);
    }
    // A key asked for without a text counts whatever its form.
    EXPECT_TRUE(every_screen::isKeyShown("910001", {"910001"}));
}

}  // namespace
