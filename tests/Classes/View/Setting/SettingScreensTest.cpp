// The settings screens behind the menu and the main scene: sound, chat
// translation, language, server switch, help, social links, the blog and
// the player and alliance search.

#include <string>
#include <vector>

#include "AlertWindows.h"
#include "../Recharge/ShopStage.h"
#include "2d/WebView.h"
#include "Config/BlogConfig.h"
#include "Constants/ui/text.h"
#include "Controller/WindowController.h"
#include "Data/GlobalData.h"
#include "Data/LocalDataManager.h"
#include "Data/Mail/MailDataManager.h"
#include "Logic/ErrorAnswer.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "View/Recharge/RechargeRichBagWidget.h"
#include "View/Setting/Search/SettingSearchLayer.h"
#include "View/Setting/Search/SettingSearchTableViewLayer.h"
#include "View/Setting/SettingBlogLayer.h"
#include "View/Setting/SettingChangeServerLayer.h"
#include "View/Setting/SettingHelpLayer.h"
#include "View/Setting/SettingLanguageLayer.h"
#include "View/Setting/SettingSocialLayer.h"
#include "View/Setting/SettingSoundLayer.h"
#include "View/Setting/SettingTranslationLayer.h"
#include "View/Widget/RequestingSprite.h"
#include "platform/UserStore.h"
#include "ui/Button.h"
#include "ui/TextField.h"

namespace setting_test {
namespace {

// Fixture shared by the smaller settings screens and, through SettingSearchTest, by the search. It
// records alerts as title and message, without a button text.
class SettingScreensTest : public recharge_test::ShopStage {
protected:
    void SetUp() override {
        ShopStage::SetUp();
        alerts.attach(std::string(KC_TEST_FIXTURES) + "/alerts");
    }
    void TearDown() override {
        alerts.detach();
        // The stored language outlives the screens, so it is overwritten here to keep one test's
        // choice from marking a row in the next.
        engine::UserStore::getInstance().setStringForKey(SettingLanguageListLayer::kLanguageKey, "");
        ShopStage::TearDown();
    }
    // Creates any of the screens and adds it to the scene. A failed creation is reported and null
    // is returned without touching the scene.
    template <typename T>
    T* open() {
        T* screen = T::create();
        EXPECT_NE(screen, nullptr);
        if (screen != nullptr) scene_->addChild(screen);
        return screen;
    }
    static bool bright(engine::Widget* root, const char* name) { return ui_get_child_widget(root, name)->isBright(); }
    AlertTexts alerts{AlertWindows::Form::TitleMessage};
};

TEST_F(SettingScreensTest, SoundSwitchesStoreAndShowTheirState) {
    SettingSoundLayer* screen = open<SettingSoundLayer>();
    engine::Widget* panel = screen->getSoundPanel();
    ASSERT_NE(panel, nullptr);
    LocalDataManager* local = LocalDataManager::getInstance();
    // The starting state is read instead of assumed, and the expectations are written relative to
    // it.
    const bool music = local->isUserMusicOn();
    EXPECT_EQ(shown(panel, "Image_s1"), music);
    EXPECT_EQ(textOf(panel, "Label_music"), text("202501"));
    EXPECT_TRUE(screen->onClick(tapOn(panel, "Panel_up")));
    EXPECT_EQ(local->isUserMusicOn(), !music);
    EXPECT_EQ(shown(panel, "Image_s1"), !music);
    // The second tap brings the music back to the state found at the start.
    EXPECT_TRUE(screen->onClick(tapOn(panel, "Panel_up")));
    EXPECT_EQ(local->isUserMusicOn(), music);
    const bool effects = local->isUserMusicEffectOn();
    // The lower half of the panel switches the effects and Image_s2 shows them, as the upper half
    // and Image_s1 do for the music.
    EXPECT_TRUE(screen->onClick(tapOn(panel, "Panel_down")));
    EXPECT_EQ(local->isUserMusicEffectOn(), !effects);
    EXPECT_EQ(shown(panel, "Image_s2"), !effects);
    // Switches the effects back by a direct call, which undoes the tap above.
    screen->toggleUserEffect();
    EXPECT_FALSE(screen->onClick(tapOn(panel, "Label_top")));
}

TEST_F(SettingScreensTest, TranslationSwitchesSendTheirNewState) {
    // Set before the screen opens, so that the English switch starts off and the first tap has to
    // turn it on.
    GameUser::getInstance()->setTranslateLanguageStatus("en", 0);
    auto* screen = open<SettingTranslationLayer>();
    SettingTranslationListLayer* list = screen->getList();
    ASSERT_EQ(list->getSwitches().size(), 2u);
    engine::Widget* english = list->getSwitches().at("en");
    engine::Widget* russian = list->getSwitches().at("ru");
    EXPECT_EQ(textOf(english, "Label_18"), text("115000"));
    EXPECT_EQ(textOf(russian, "Label_18_0"), text("115007"));
    EXPECT_FALSE(shown(russian, "Image_on"));
    // The tap goes to the picture that is showing: Image_off while the switch is off, Image_on
    // once it is on.
    ASSERT_TRUE(list->onClick(tapOn(english, "Image_off")));
    EXPECT_TRUE(shown(english, "Image_on"));
    EXPECT_EQ(GameUser::getInstance()->getTranslateLanguageStatus("en"), 1);
    ASSERT_EQ(sentCount("setting"), 1u);
    // The request carries the state after the tap, keyed by language: 1 when switched on here, 0
    // when switched off below.
    EXPECT_EQ(transport_.sent().back().getParams().at("translate").asValueMap().at("en").asInt(), 1);
    ASSERT_TRUE(list->onClick(tapOn(english, "Image_on")));
    EXPECT_EQ(GameUser::getInstance()->getTranslateLanguageStatus("en"), 0);
    EXPECT_EQ(transport_.sent().back().getParams().at("translate").asValueMap().at("en").asInt(), 0);
    EXPECT_FALSE(list->onClick(tapOn(english, "Label_18")));
}

TEST_F(SettingScreensTest, TheLanguageInUseIsMarked) {
    struct Case {
        const char* stored;
        std::vector<std::string> captions;
    };
    const std::string use = text("B100155");
    const std::string inUse = text("B100156");
    // The captions follow the order of the rows. "zh-TW" marks the second row and "ru" the fourth,
    // while "de" has no row, so none is marked.
    for (const Case& c : {Case{"zh-TW", {use, inUse, use, use}}, Case{"ru", {use, use, use, inUse}},
                          Case{"de", {use, use, use, use}}}) {
        // The language is stored before each screen is opened, and each case opens a new one, so
        // the captions come from the value just written.
        engine::UserStore::getInstance().setStringForKey(SettingLanguageListLayer::kLanguageKey, c.stored);
        auto* screen = open<SettingLanguageLayer>();
        std::vector<std::string> captions;
        for (const auto& [index, row] : screen->getList()->getRows()) {
            engine::Widget* panel = ui_get_child_widget(row, "panel_Language");
            captions.push_back(ui_get_child_button(panel, "Button_Binding")->getTitleText());
            // Each row also holds a mail panel, which has to stay hidden in the language list.
            EXPECT_FALSE(shown(row, "panel_mail"));
        }
        EXPECT_EQ(captions, c.captions) << c.stored;
    }
}

TEST_F(SettingScreensTest, TheServerSwitchOffersOnlyTheOtherEnvironment) {
    // With type 1 the label names the production server. Button_1, which leads to the other
    // environment, is bright, and Button_2, the one in use, is dimmed. Type 2 turns the two
    // around.
    LocalDataManager::getInstance()->setServerType(1);
    auto* production = open<SettingChangeServerLayer>();
    engine::Widget* panel = production->getPanel();
    ASSERT_NE(panel, nullptr);
    GameUser* user = GameUser::getInstance();
    // The world server's id follows the caption directly, with no space, so it is read from the
    // player instead of being fixed here.
    EXPECT_EQ(textOf(panel, "Label_text"), "当前服：正式服" + std::to_string(user->getWorldServerId()));
    EXPECT_TRUE(bright(panel, "Button_1"));
    EXPECT_FALSE(bright(panel, "Button_2"));
    EXPECT_FALSE(shown(panel, "Button_3"));
    // The dimmed button of the environment in use takes no tap.
    EXPECT_FALSE(production->onClick(tapOn(panel, "Button_2")));
    LocalDataManager::getInstance()->setServerType(2);
    auto* test = open<SettingChangeServerLayer>();
    EXPECT_FALSE(bright(test->getPanel(), "Button_1"));
    EXPECT_TRUE(bright(test->getPanel(), "Button_2"));
    // The type is kept in the user store, so the key is removed to keep the choice from reaching
    // later tests.
    engine::UserStore::getInstance().deleteValueForKey("server_type");
}

TEST_F(SettingScreensTest, HelpShowsTheServerTimeOnATwelveHourClock) {
    struct Case {
        int64_t seconds;
        int64_t diffMs;
        const char* text;
    };
    // 2023-11-14 13:05:09 and 00:30:00 UTC.
    for (const Case& c : {Case{1699967109, 0, "2023-11-14 01:05:09"}, Case{1699921800, 0, "2023-11-14 12:30:00"},
                          Case{1699967109, -1500, "2023-11-14 01:05:08"}}) {
        EXPECT_EQ(SettingHelpLayer::serverTimeText(c.seconds, c.diffMs), c.text);
    }
    auto* help = open<SettingHelpLayer>();
    engine::Widget* panel = help->getPanel();
    ASSERT_NE(panel, nullptr);
    // Only the caption is searched for, as the exact texts are already covered by the static
    // function above.
    EXPECT_NE(textOf(panel, "Label_18").find("Server time: "), std::string::npos);
    EXPECT_FALSE(shown(panel, "Button_25"));
    EXPECT_TRUE(help->onClick(tapOn(panel, "Button_23")));
    EXPECT_TRUE(help->onClick(tapOn(panel, "Button_24")));
    EXPECT_FALSE(help->onClick(tapOn(panel, "Label_19")));
}

TEST_F(SettingScreensTest, SocialLinksListTheFacebookPage) {
    auto* social = open<SettingSocialLayer>();
    SettingSocialListLayer* list = social->getList();
    ASSERT_EQ(list->getEntries().size(), 1u);
    engine::Widget* row = list->getEntries().at(SettingSocialListLayer::Facebook);
    // The row holds a binding panel and a language panel; a social link shows the first and hides
    // the second.
    EXPECT_TRUE(shown(row, "panel_Binding"));
    EXPECT_FALSE(shown(row, "panel_Language"));
    engine::Widget* panel = ui_get_child_widget(row, "panel_Binding");
    EXPECT_EQ(textOf(panel, "text_Binding_name"), text("110126"));
    EXPECT_TRUE(list->onClick(tapOn(panel, "Button_Binding")));
    // The name beside the button belongs to the same panel but takes no tap.
    EXPECT_FALSE(list->onClick(tapOn(panel, "text_Binding_name")));
}

TEST_F(SettingScreensTest, TheBlogLoadsOnlyPlainWebAddresses) {
    struct Case {
        const char* url;
        bool loads;
    };
    for (const Case& c : {Case{"https://blog.example/en", true}, Case{"http://blog.example", true},
                          Case{"javascript:alert(1)", false}, Case{"file:///etc/passwd", false},
                          Case{"https://", false}, Case{"https:///path", false}, Case{"https://a b.example/", false},
                          Case{"https://blog.example/\n", false}, Case{"ftp://blog.example/", false}}) {
        EXPECT_EQ(SettingBlogLayer::isLoadableUrl(c.url), c.loads) << c.url;
    }
    // The same rule must hold for an address from the configuration. The web view is still
    // created, but it is given nothing to load, and no spinner is left waiting for an end that
    // cannot come.
    BlogConfig::addBlogConfig({{"language", "default"}, {"url", "javascript:alert(1)"}});
    auto* refused = open<SettingBlogLayer>();
    ASSERT_NE(refused->getWebView(), nullptr);
    EXPECT_TRUE(refused->getWebView()->getLoadHistory().empty());
    EXPECT_FALSE(RequestingSprite::hasRequestingSprite(refused));
}

// The page is visible only when it has finished loading and the pack window is not open; the test
// moves through the two conditions in turn.
TEST_F(SettingScreensTest, TheBlogHidesUnderTheRichPackWindowAndShowsOnceLoaded) {
    BlogConfig::addBlogConfig({{"language", "default"}, {"url", "https://blog.example/"}});
    auto* blog = open<SettingBlogLayer>();
    engine::WebView* view = blog->getWebView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getURL(), "https://blog.example/");
    EXPECT_FALSE(view->isVisible());
    // Closing the pack window while loading shows nothing early.
    engine::NotificationCenter::getInstance().postNotification(RechargeRichBagWidget::kClosedEvent, nullptr);
    EXPECT_FALSE(view->isVisible());
    // Ends the load by hand, as nothing is fetched here; this shows the page and takes the spinner
    // away.
    view->finishLoading();
    frames(1);
    EXPECT_TRUE(view->isVisible());
    EXPECT_FALSE(RequestingSprite::hasRequestingSprite(blog));
    // Opening the pack window hides the page at once, with no frame run, and closing it brings the
    // page back without a second load.
    engine::NotificationCenter::getInstance().postNotification(RechargeRichBagWidget::kOpenedEvent, nullptr);
    EXPECT_FALSE(view->isVisible());
    engine::NotificationCenter::getInstance().postNotification(RechargeRichBagWidget::kClosedEvent, nullptr);
    EXPECT_TRUE(view->isVisible());
}

// Adds the search screen to the fixture above. The player and alliance tabs each have their own
// field, button and widget, and a request's spinner sits on the button that sent it.
class SettingSearchTest : public SettingScreensTest {
protected:
    SettingSearchLayer* openSearch() {
        SettingSearchLayer* screen = open<SettingSearchLayer>();
        // The event is posted by hand before the search field is first asked for; the tests use
        // the fields right after this call.
        engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT, nullptr);
        EXPECT_NE(screen->getUserSearchTextField(), nullptr);
        return screen;
    }
};

TEST_F(SettingSearchTest, ShortKeywordsAreRefusedAndALongerOneIsSentOnce) {
    SettingSearchLayer* screen = openSearch();
    engine::TextField* field = screen->getUserSearchTextField();
    EXPECT_EQ(field->getMaxLength(), 20);
    struct Case {
        const char* typed;
        bool sent;
    };
    // Blanks at the ends do not count, so "   a" and " ab " come to one and two letters and are
    // refused. The last case is a single character of three bytes in UTF-8 and is sent, so the
    // length is measured in bytes.
    for (const Case& c : {Case{"   a", false}, Case{" ab ", false}, Case{"\xe4\xb8\xad", true}}) {
        alerts.clear();
        // Clears a spinner left on the button, since one would swallow the tap of the next case.
        // The last case leaves its spinner on, which the tap after the loop needs.
        RequestingSprite::removeRequestingSprite(screen->getUserSearchButton());
        const std::size_t before = sentCount("subn");
        field->setString(c.typed);
        EXPECT_TRUE(screen->onClick(tapOn(screen->getUserSearchWidget(), "Button_3")));
        EXPECT_EQ(sentCount("subn"), before + (c.sent ? 1 : 0)) << c.typed;
        // Exactly one of the two must happen: a refused keyword raises an alert, and a sent one
        // raises none.
        EXPECT_EQ(alerts.empty(), c.sent) << c.typed;
    }
    // While the spinner is on another tap sends nothing.
    EXPECT_TRUE(screen->onClick(tapOn(screen->getUserSearchWidget(), "Button_3")));
    // The count is still 1: the refused keywords sent nothing, and neither did the tap under the
    // spinner.
    EXPECT_EQ(sentCount("subn"), 1u);
    EXPECT_EQ(transport_.sent().back().getParams().at("nickname").asString(), "\xe4\xb8\xad");
}

TEST_F(SettingSearchTest, ASearchThatFindsNothingSaysSoWithTheKeywordWhole) {
    SettingSearchLayer* screen = openSearch();
    // The bar in the keyword is there on purpose: the tip must show "a|bc" complete and not take
    // it for two values.
    screen->getUserSearchTextField()->setString("a|bc");
    ASSERT_TRUE(screen->onClick(tapOn(screen->getUserSearchWidget(), "Button_3")));
    // Stands in for the answer to the search; no player was put into the results, so the list is
    // empty.
    engine::NotificationCenter::getInstance().postNotification("ui_search_user_by_nickname_ok", nullptr);
    frames(1);
    SettingSearchUserTableViewLayer* list = screen->getUserList();
    ASSERT_NE(list->getEmptyTip(), nullptr);
    EXPECT_TRUE(list->getEmptyTip()->isVisible());
    EXPECT_EQ(textOf(list->getEmptyTip(), "Label_4"), game::ui::getText("135113", std::vector<std::string>{"a|bc"}));
    EXPECT_FALSE(RequestingSprite::hasRequestingSprite(screen->getUserSearchButton()));
    // The other tab and back: the keyword is forgotten, the tip hidden.
    EXPECT_TRUE(screen->onClick(tapOn(screen->getTabWidget(), "Panel_5")));
    EXPECT_TRUE(screen->getAllianceSearchWidget()->isVisible());
    EXPECT_FALSE(screen->getUserSearchWidget()->isVisible());
    EXPECT_TRUE(screen->onClick(tapOn(screen->getTabWidget(), "Panel_4")));
    EXPECT_FALSE(list->getEmptyTip()->isVisible());
}

TEST_F(SettingSearchTest, ARefusedSearchGivesTheButtonBack) {
    SettingSearchLayer* screen = openSearch();
    // The screen opens on the player search, so the alliance tab has to be chosen before its field
    // and button are used.
    ASSERT_TRUE(screen->onClick(tapOn(screen->getTabWidget(), "Panel_5")));
    screen->getAllianceSearchTextField()->setString("Pact");
    ASSERT_TRUE(screen->onClick(tapOn(screen->getAllianceSearchWidget(), "Button_3")));
    ASSERT_EQ(sentCount("gal"), 1u);
    // A copy, so the values checked below do not depend on what happens to the transport's record
    // afterwards.
    const engine::ValueMap params = transport_.sent().back().getParams();
    EXPECT_EQ(params.at("keywords").asString(), "Pact");
    EXPECT_EQ(params.at("lang").asString(), "en");
    EXPECT_TRUE(RequestingSprite::hasRequestingSprite(screen->getAllianceSearchButton()));
    // The code "egal" is the refusal of the alliance search. As in the blacklist tests, the notice
    // carries the address of this local map.
    engine::ValueMap refusal{{"response_status", 400}, {error_answer::kAnswerCodeKey, "egal"}};
    engine::NotificationCenter::getInstance().postNotification("logic_error_message", &refusal);
    frames(1);
    EXPECT_FALSE(RequestingSprite::hasRequestingSprite(screen->getAllianceSearchButton()));
    // The keyword is not typed again: it must have survived the refusal, and the button must send
    // it a second time.
    ASSERT_TRUE(screen->onClick(tapOn(screen->getAllianceSearchWidget(), "Button_3")));
    EXPECT_EQ(sentCount("gal"), 2u);
}

}  // namespace
}  // namespace setting_test
