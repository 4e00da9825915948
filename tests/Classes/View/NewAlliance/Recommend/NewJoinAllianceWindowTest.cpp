// The recommended-alliance window of the new join flow: its starter, rows,
// join and apply waits, and the stored filter, on a running main scene.

#include "../Join/AllianceJoinStage.h"

#include <functional>

#include "Data/Alliance/AllianceFilterData.h"
#include "Data/LocalDataManager.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "View/NewAlliance/Recommend/NewJoinAllianceWindow.h"
#include "View/NewAlliance/Recommend/NewJoinAllianceWindowHelper.h"
#include "View/Widget/RequestingSprite.h"
#include "ui/LayoutReader.h"

namespace {

// Depth-first walk that tests the node itself before its children, so a window nested inside
// another one is found too, and a parent comes before its descendants in the result.
void collect(engine::Node* node, std::vector<NewJoinAllianceWindow*>* out) {
    if (auto* window = dynamic_cast<NewJoinAllianceWindow*>(node)) out->push_back(window);
    for (engine::Node* child : node->getChildren()) collect(child, out);
}

// Row data for one alliance. "r1" gets an empty short name, so its row shows the plain "Name r1",
// while "r2" gets "Sr2" and reads "(Sr2)Name r2". A non-zero open makes the row offer joining,
// zero makes it offer applying.
engine::ValueMap alliance(const std::string& id, int open) {
    return {{"id", id}, {"name", "Name " + id}, {"short_name", id == "r1" ? "" : "S" + id},
            {"leader_name", "Lead " + id}, {"is_open", open}, {"power", 1234567}, {"kills", 1000},
            {"language", "fr"}};
}

}  // namespace

// Plays the server's part by hand: the windows send requests that takeSent() collects, and a test
// answers by filling AllianceDataManager and then posting the notification the window waits for.
// Windows are found by searching the scene, since the starter hands none back.
class NewJoinAllianceWindowTest : public AllianceJoinStage {
protected:
    void SetUp() override {
        AllianceJoinStage::SetUp();
        ASSERT_NO_FATAL_FAILURE();
        // The player has no alliance here.
        AllianceDataManager::getInstance()->resetAllData();
        // The filter sits in a singleton and would outlive the test, and one test below changes
        // it. A fresh one is stored before and after each test, so the default ticks can be relied
        // on.
        LocalDataManager::getInstance()->setAllianceFilterData(std::make_shared<AllianceFilterData>());
    }
    void TearDown() override {
        LocalDataManager::getInstance()->setAllianceFilterData(std::make_shared<AllianceFilterData>());
        AllianceJoinStage::TearDown();
    }

    // Ids count from 1 and i % 2 sets is_open, so r1 is open, r2 closed, r3 open. This only fills
    // the data: a window changes its rows once a notification is posted. A count of 0 gives an
    // empty list.
    static void recommend(int count) {
        engine::ValueVector list;
        for (int i = 1; i <= count; ++i) list.emplace_back(alliance("r" + std::to_string(i), i % 2));
        AllianceDataManager::getInstance()->addRecommendList({{"alliance_list", engine::Value(list)}});
    }
    // Searches the scene anew on each call, so a closed window drops out of the result. Pointers
    // from an earlier call must not be used once their window has closed.
    std::vector<NewJoinAllianceWindow*> windows() const {
        std::vector<NewJoinAllianceWindow*> out;
        collect(scene, &out);
        return out;
    }
    // The sprite sheet is there: the windows build their content.
    void sheetLoaded() {
        engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT);
        frames();
    }
    // Sends a non-null but empty map as the payload, so the receivers have to take their data from
    // AllianceDataManager. The map is a local and its address is good only during this call.
    static void post(const std::string& name) {
        engine::ValueMap empty;
        engine::NotificationCenter::getInstance().postNotification(name, &empty);
    }
    // Starts the flow under the scene and lets the recommendations arrive.
    NewJoinAllianceWindow* openList(int count, bool filterButton) {
        // The order matters: the request is sent and dropped from the record, the data is put in
        // place, and only then is the answer announced, because the notification itself carries no
        // alliances. The sheet comes last, as the content is built on it.
        NewJoinAllianceWindowHelper::start(scene, true, filterButton);
        takeSent();
        recommend(count);
        post("ui_get_recommend_alliance_list");
        frames();
        sheetLoaded();
        auto open = windows();
        // Null unless exactly one window is open, so a window left over from an earlier step makes
        // the caller's assertion fail instead of the wrong window being tested.
        return open.size() == 1 ? open.front() : nullptr;
    }
    static std::vector<std::string> codes(const std::vector<std::pair<std::string, engine::ValueMap>>& sent) {
        std::vector<std::string> out;
        // The forced operation logs travel as "glog"; checked where they matter.
        for (const auto& request : sent) {
            if (request.first != "glog") out.push_back(request.first);
        }
        return out;
    }
};

TEST_F(NewJoinAllianceWindowTest, LanguageCodesNameTheirTexts) {
    // Aliases share a text: "zh-CHS" and "cn" both give 115001. The empty code, the unknown "xx"
    // and the upper-case "EN" all give 115000, the same text as "en".
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"en", "115000"}, {"zh-CHS", "115001"}, {"cn", "115001"}, {"zh-hk", "115002"}, {"es", "115003"},
        {"it", "115009"}, {"cs", "115010"}, {"pl", "115018"}, {"ro", "115019"}, {"ms", "115029"},
        {"", "115000"},   {"xx", "115000"}, {"EN", "115000"}};
    for (const auto& [code, key] : cases) EXPECT_EQ(get_translation_language_id(code), key) << code;
}

TEST_F(NewJoinAllianceWindowTest, StarterAsksThenOpensTheListOnceTheAnswerArrives) {
    NewJoinAllianceWindowHelper::start(nullptr, true, false);
    NewJoinAllianceWindowHelper::start(scene, true, false);
    // Two starts but one request: the start with a null parent sends nothing.
    EXPECT_EQ(codes(takeSent()), std::vector<std::string>{"gral"});
    EXPECT_TRUE(RequestingSprite::hasRequestingSprite(scene));
    EXPECT_TRUE(windows().empty());
    int opened = 0;
    // Counting begins before the answer is posted, so the notice sent on opening cannot be missed.
    count("ui_join_alliance_window_open", &opened);
    recommend(5);
    post("ui_get_recommend_alliance_list");
    frames();
    EXPECT_FALSE(RequestingSprite::hasRequestingSprite(scene));
    // The window is in the scene before the sprite sheet is announced. Its rows and layout are
    // looked at only after sheetLoaded(), once isBuilt() holds.
    ASSERT_EQ(windows().size(), 1u);
    EXPECT_EQ(opened, 1);
    sheetLoaded();
    NewJoinAllianceWindow* window = windows().front();
    ASSERT_TRUE(window->isBuilt());
    // 1136 / 640 >= 1.5: three rows of five, the first highest.
    ASSERT_EQ(window->getRows().size(), 3u);
    EXPECT_EQ(window->getRows()[0]->getAllianceId(), "r1");
    EXPECT_GT(window->getRows()[0]->getPositionY(), window->getRows()[2]->getPositionY());
    EXPECT_FALSE(ui_is_visible(window->getLayout(), "Button_sx"));
    // The starter is gone: a later answer opens nothing more.
    post("ui_get_recommend_alliance_update");
    frames();
    EXPECT_EQ(windows().size(), 1u);
}

TEST_F(NewJoinAllianceWindowTest, StarterWithoutAnswerOpensNothingAfterTheTimeOutOrARefusal) {
    // Both endings run in the same scene, the time-out first. The second round therefore also
    // shows that a start works again after an earlier one has run out.
    for (bool refused : {false, true}) {
        NewJoinAllianceWindowHelper::start(scene, true, false);
        ASSERT_TRUE(RequestingSprite::hasRequestingSprite(scene));
        if (refused) {
            post("ui_get_recommend_alliance_list_error");
        } else {
            // Advancing the clock by 31 s only moves the time. The frames that follow let the
            // waiting starter notice it and take its sprite away.
            engine::Clock::advance(31000);
        }
        frames();
        EXPECT_FALSE(RequestingSprite::hasRequestingSprite(scene)) << refused;
        EXPECT_TRUE(windows().empty()) << refused;
    }
}

TEST_F(NewJoinAllianceWindowTest, RowsShowTheAllianceAndTheEmptyListKeepsTheBareWindow) {
    NewJoinAllianceWindow* window = openList(2, false);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->getRows().size(), 2u);
    engine::Widget* first = window->getRows()[0]->getLayout();
    engine::Widget* second = window->getRows()[1]->getLayout();
    EXPECT_EQ(ui_get_child_text(first, "Label_name")->getString(), "Name r1");
    EXPECT_EQ(ui_get_child_text(second, "Label_name")->getString(), "(Sr2)Name r2");
    EXPECT_EQ(ui_get_child_text(first, "Label_power")->getString(), "1,234,567");
    EXPECT_EQ(ui_get_child_text(first, "Label_en")->getString(), "fr");
    // The button text follows is_open: r1 is open and gets B100061, r2 is closed and gets B100062.
    EXPECT_EQ(ui_get_child_button(first, "Button_ok")->getTitleText(), text("B100061"));
    EXPECT_EQ(ui_get_child_button(second, "Button_ok")->getTitleText(), text("B100062"));
    const float rowHeight = window->getRows()[0]->getContentSize().height;
    // Taking both rows off the height leaves that of the window without rows. The window must
    // return to exactly this height when the list becomes empty, so each row may add its own
    // height and nothing more.
    const float bare = window->getContentSize().height - 2 * rowHeight;

    recommend(0);
    // A different notification from the one that opened the window. The checks follow without a
    // frame in between, so the rows have to be rebuilt inside the notification.
    post("ui_get_recommend_alliance_with_filter_update");
    EXPECT_TRUE(window->getRows().empty());
    EXPECT_FLOAT_EQ(window->getContentSize().height, bare);
    // Looks in the layout as well as in getRows(): the row nodes themselves must be gone, not just
    // the list that refers to them.
    EXPECT_TRUE(window->getLayout()->getChildByTag(NewJoinAllianceWindow::kRowTag) == nullptr);
}

TEST_F(NewJoinAllianceWindowTest, EmptyListWithTheFilterButtonMakesRoomForIt) {
    NewJoinAllianceWindow* window = openList(0, true);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->getRows().empty());
    EXPECT_TRUE(ui_is_visible(window->getLayout(), "Button_sx"));
    // A second copy of the layout, never added to the scene, serves as the measure of the
    // untouched height. With no rows, the window may differ from it only by the 60 units added for
    // the filter button.
    engine::Widget* bare = engine::LayoutReader::load(NewJoinAllianceWindow::kLayout);
    ASSERT_NE(bare, nullptr);
    EXPECT_FLOAT_EQ(window->getContentSize().height, bare->getContentSize().height + 60);
}

// Join (open) or apply (closed) from a row: success closes the window,
// a refusal or the time-out gives the button back and keeps the window.
TEST_F(NewJoinAllianceWindowTest, JoinOrApplyWaitsForItsAnswer) {
    struct Case {
        int row;
        std::string code, ending;
        bool closes, asksForHome;
    };
    // Row 0 is the open r1 and sends "ja", row 1 is the closed r2 and sends "aja". An empty ending
    // stands for the time-out. Only a successful join also asks for the alliance layer.
    const std::vector<Case> cases = {
        {0, "ja", "ui_join_alliance_ok", true, true},
        {1, "aja", "ui_apply_join_alliance_ok", true, false},
        {0, "ja", "ui_join_alliance_error", false, false},
        {1, "aja", "ui_apply_join_alliance_error", false, false},
        {0, "ja", "", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code + " " + c.ending);
        NewJoinAllianceWindow* window = openList(2, false);
        ASSERT_NE(window, nullptr);
        int home = 0;
        // Counts only notices whose map holds show_join_alliance_window set to false; a null map
        // or a missing key is ignored. The lambda refers to the local counter, so the observer is
        // removed at the end of each round.
        engine::NotificationCenter::getInstance().addObserver(
            this,
            [&home](const engine::Notice& object) {
                auto* options = object.map();
                if (options != nullptr && options->count("show_join_alliance_window") &&
                    !options->at("show_join_alliance_window").asBool()) {
                    ++home;
                }
            },
            "ui_open_alliance_layer");
        engine::Widget* button = ui_get_child_widget(window->getRows()[c.row]->getLayout(), "Button_ok");
        tap(window->getRows()[c.row]->getLayout(), "Button_ok");
        auto sent = takeSent();
        ASSERT_EQ(codes(sent), std::vector<std::string>{c.code});
        EXPECT_EQ(sent[0].second.at("alliance_id").asString(), c.row == 0 ? "r1" : "r2");
        // The log request is filtered out by codes(), so the raw list is checked too: the join or
        // apply request first, then one "glog".
        ASSERT_EQ(sent.size(), 2u);
        EXPECT_EQ(sent[1].first, "glog");
        EXPECT_TRUE(RequestingSprite::hasRequestingSprite(button));
        // A second tap while waiting sends no second request of its kind.
        tap(window->getRows()[c.row]->getLayout(), "Button_ok");
        // Other requests would be let through here; only a repeat of the same code fails.
        for (const std::string& code : codes(takeSent())) EXPECT_NE(code, c.code);
        if (c.ending.empty()) {
            engine::Clock::advance(31000);
        } else {
            post(c.ending);
        }
        frames();
        EXPECT_EQ(windows().empty(), c.closes);
        EXPECT_EQ(home, c.asksForHome ? 1 : 0);
        // The button belongs to the window, so it is touched again only when the window has stayed
        // open.
        if (!c.closes) {
            // The button works again; the window stays until it is closed.
            EXPECT_FALSE(RequestingSprite::hasRequestingSprite(button));
            EXPECT_TRUE(static_cast<engine::Button*>(button)->isBright());
            // Closed by hand so that the next case starts with no window; otherwise openList()
            // would find two and return null.
            window->doCloseWindow();
            frames();
            EXPECT_TRUE(windows().empty());
        }
        engine::NotificationCenter::getInstance().removeAllObservers(this);
    }
}

TEST_F(NewJoinAllianceWindowTest, FilterChoiceIsStoredAndConfirmingAsksWithIt) {
    NewJoinAllianceWindow* list = openList(3, true);
    ASSERT_NE(list, nullptr);
    tap(list->getLayout(), "Button_sx");
    // The filter window also builds its content on the sheet notification, so it has to be posted
    // again after the tap that opens it.
    sheetLoaded();
    ASSERT_EQ(windows().size(), 2u);
    // The order of the two windows in the scene is not relied on: whichever is not the list is the
    // filter.
    NewJoinAllianceWindow* filterWindow = windows()[0] == list ? windows()[1] : windows()[0];
    ASSERT_EQ(filterWindow->getMode(), NewJoinAllianceWindow::kFilterMode);
    ASSERT_NE(filterWindow->getFilterWidget(), nullptr);
    engine::Widget* panel = filterWindow->getFilterWidget()->getLayout();
    // Image_cn, Image_power and the like are the ticks, and the names ending in 1 take the taps. A
    // fresh filter starts with cn and power ticked.
    EXPECT_TRUE(ui_is_visible(panel, "Image_cn"));
    EXPECT_TRUE(ui_is_visible(panel, "Image_power"));
    EXPECT_FALSE(ui_is_visible(panel, "Image_kills"));
    // English is offered to every player but an English one.
    const bool english = LanguageConfig::getInstance()->getUserLanguage() == "en";
    EXPECT_EQ(ui_is_visible(panel, "Image_en1"), !english);

    // Each tap stores its choice at once, before Button_ok is touched, and moves the tick within
    // its own group only. No request goes out until the choice is confirmed.
    tap(panel, "Image_all1");
    tap(panel, "Image_kills1");
    std::shared_ptr<AllianceFilterData> stored = LocalDataManager::getInstance()->getAllianceFilterData();
    EXPECT_EQ(stored->getLanuageFilter(), AllianceLanguageFilterAll);
    EXPECT_EQ(stored->getPreferenceFilter(), AlliancePreferenceFilterKills);
    EXPECT_TRUE(ui_is_visible(panel, "Image_all"));
    EXPECT_FALSE(ui_is_visible(panel, "Image_cn"));
    EXPECT_TRUE(ui_is_visible(panel, "Image_kills"));
    EXPECT_FALSE(ui_is_visible(panel, "Image_power"));
    // The value already ticked changes nothing.
    tap(panel, "Image_kills1");
    EXPECT_EQ(LocalDataManager::getInstance()->getAllianceFilterData()->getPreferenceFilter(),
              AlliancePreferenceFilterKills);
    EXPECT_TRUE(takeSent().empty());

    tap(panel, "Button_ok");
    auto sent = takeSent();
    ASSERT_EQ(codes(sent), std::vector<std::string>{"gralbf"});
    // Confirming closes the filter window at once, without a frame, and the waiting sprite goes
    // onto the list window underneath.
    ASSERT_EQ(windows().size(), 1u);
    EXPECT_EQ(windows().front(), list);
    EXPECT_TRUE(RequestingSprite::hasRequestingSprite(list));
    recommend(1);
    // The filtered request is answered by the same notification as the first one. The open list is
    // refilled from three rows to one, and no second window appears.
    post("ui_get_recommend_alliance_list");
    frames();
    EXPECT_FALSE(RequestingSprite::hasRequestingSprite(list));
    ASSERT_EQ(list->getRows().size(), 1u);
}

TEST_F(NewJoinAllianceWindowTest, RowTapOutsideItsButtonHidesTheJoinWindows) {
    NewJoinAllianceWindow* window = openList(2, false);
    ASSERT_NE(window, nullptr);
    tap(window->getRows()[0]->getLayout(), "Label_name");
    // The profile opens on the row's alliance and fetches it.
    const auto sent = takeSent();
    ASSERT_EQ(codes(sent), std::vector<std::string>{"gai"});
    EXPECT_EQ(sent[0].second.at("alliance_id").asString(), "r1");
    // The window is hidden, not closed, so its rows are still there when the profile goes.
    EXPECT_FALSE(window->isVisible());
    // The profile's going brings the window back.
    scene->closeAllianceManageProfileLayer();
    frames();
    EXPECT_TRUE(window->isVisible());
}
