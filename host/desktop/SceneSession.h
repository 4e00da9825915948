#pragma once
// The city played as a player plays it, once the session holds: the
// stronghold upgraded, sped up with an item and finished for free, a building
// put on an empty lot, soldiers trained in the barracks and traps built at the
// wall, the wounded healed, the HUD's screens opened and closed, the world map
// and back, a trip to the background and back. Every tap goes through the GL
// view and the engine's touch chain, at the middle of the widget or on a
// point of the map that only the tapped building or lot claims.
//
// Each step prints what the player did and what came of it, and writes the
// scene's dump (NN-step.txt) and, when asked, its picture (NN-step.png) into
// the output folder. The launcher runs it in real time after the loading
// road; the road tests run it on a stepped clock against the scripted game
// server, step by step when they need to. GL thread only; the scene and the
// application are borrowed for the walk.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class Node;
class Widget;
}  // namespace engine

class BoostLayer;
class BoostTableViewWidget;
class Building;
class GameApplication;
class MailOverviewLayer;
class MainScene;
class NewAllianceLayer;
class NewAllianceListItemWidget;
class HeadsItemsLayer;
class ItemLayer;
class NewBuildingLayer;
class NewMailLayer;
class SettingLayer;
class TouchChainNode;
class WorldBattleLayer;

class SceneSession {
public:
    struct Settings {
        // Where the dumps (and pictures) go; nothing is written when empty.
        std::string outputFolder;
        bool pictures = true;
        // One frame of the game: the GL frame, with the worker pump and the
        // UI queue as the caller runs them.
        std::function<void()> frame;
        // The game seconds one frame stands for: the waits below count frames.
        float secondsPerFrame = 1.0f / 60;
        // Whether the hospital's step is part of run().
        bool heal = true;
        // Whether the world step goes on to the kingdom map and back to the
        // world map at the city's pin.
        bool kingdomMap = false;
        // Whether run() goes on, after the city, into the world and the
        // alliance (the marches, the city's move, the alliance's screens and
        // a lost connection while a march is out).
        bool worldAndAlliance = false;
        // Whether run() goes on, after the world and the alliance, into the
        // mail, the chat, the quests and the events.
        bool mailChatQuestsAndEvents = false;
        // Whether run() goes on to the lord, the hero, the smithy, the research
        // and the item bag.
        bool lordSmithyResearchAndItems = false;
        // Whether run() ends with the VIP screens, the shop and a purchase,
        // the leaderboards, the settings with the language changed and back,
        // and the switch to a new account with its tutorial.
        bool shopSettingsAndNewAccount = false;
    };

    SceneSession(Settings settings, MainScene* scene);
    SceneSession(const SceneSession&) = delete;
    SceneSession& operator=(const SceneSession&) = delete;
    ~SceneSession();

    // The whole walk, in the order of the steps below; false when a step did
    // not end as it should (the walk goes on with the next one). The walk
    // follows the main scene the game runs: a step in whose frames the game
    // let the main scene go says so in its line and the walk goes on in the
    // newest one once it has settled; when none settles, the walk ends there.
    bool run(GameApplication& app);

    // ---- The steps; each prints and records itself.
    bool city();
    // The stronghold's screen, its upgrade button, the requirement screen's
    // command: "bu" and its answer.
    bool upgradeStronghold();
    // The speed-up button of the running upgrade, the chooser, one speed-up
    // item: "ui" and the queue's end moved by the item's time; then the eight
    // hours' item bought and used ("bi"), past the upgrade's end.
    bool speedUpStronghold();
    // The upgrade ended by the queue panel's "bc": the new level, the builder idle.
    bool upgradeFinished();
    // An empty lot, the construction list, a resource building: "bnc".
    bool construct();
    // The barracks' running order cancelled ("cst"), then a batch of the
    // first soldier kind trained ("st").
    bool trainSoldiers();
    // A batch of the first trap kind at the wall ("tt").
    bool buildTraps();
    // The hospital's data ("op"), its running healing cancelled ("csr"),
    // the automatic plan healed ("sr").
    bool heal();
    // The bottom bar's tabs, each screen closed by the back key.
    bool hudScreens();
    bool worldAndBack();
    // From the world map the kingdom map with its pins; a tap on the city's
    // pin opens the world map at that tile.
    bool kingdomMapAndPin();
    bool backgroundAndForeground(GameApplication& app);

    // ---- The world and the alliance (SceneSessionWorld.cpp).
    // The world map dragged across an area's border and zoomed out and in:
    // the areas that come into view are asked for ("nlm").
    bool scrollAndZoomTheWorld();
    // A tap on a tile of each kind around the city, its popup each time.
    bool tileKinds();
    // A bookmark added from a tile's popup ("aumf"), renamed ("uumf") and
    // removed ("rumf").
    bool bookmarkAddedRenamedRemoved();
    // The resource field's popup, the march setup (troops filled, the hero
    // along), the march out ("m"), in the HUD's march list ("gmq"), its
    // speed-up chooser, arrived and gathering, sent home ("rt"), back with
    // its load ("pr").
    bool gatherMarch();
    // The iron mine's popup and its gather button: the march setup with its
    // troops typed in and the hero along; null (and why) when it did not open.
    WorldBattleLayer* gatherSetup(std::string& failure);
    // Another city scouted ("s") and a monster attacked from its popup ("m").
    bool scoutAndMonster();
    // A rally started on another city and the alliance's rally joined; an
    // ally's city reinforced ("m" each time).
    bool rallyAndReinforce();
    // The city moved to an empty tile with the relocation item ("mm").
    bool relocateCity();
    // The alliance's home, members, help, gifts, shop and war screens, each
    // opened from the home screen and closed.
    bool allianceScreens();
    // ---- The membership (SceneSessionAlliance.cpp).
    // The home's caravan row, the member list in its caravan mode ("gaml"), a
    // member's caravan button, the member's profile ("gu"), loads typed, the
    // send and its confirmation ("rh"): the caravan out and home again.
    bool allianceCaravan();
    // A running building upgrade's help button ("cah").
    bool allianceHelpAsked();
    // The alliance help screen's help for all ("dah").
    bool allianceHelpGiven();
    // The leadership handed to the first officer from the management menu,
    // the nickname typed ("atl"): a leader may not leave.
    bool leadershipHandedOver();
    // The home's leave row, its screen and both confirmations ("qa").
    bool allianceLeft(const std::string& step);
    // The join screen's search by a keyword ("gal"), the found alliance
    // joined ("ja", or "aja" when it is closed), the welcome, the home.
    bool allianceSearchedAndJoined();
    // The found alliance's comment board from its profile ("gacl"), its rows
    // sized to their texts.
    bool allianceCommentBoard(NewAllianceListItemWidget* row);
    // The join screen's creation form: the name and short name typed and
    // checked ("can", "casn"), a flag and a language, "ca", the welcome, the home.
    bool allianceFounded();
    // Help asked and given; the leadership handed over, left, searched and
    // joined, left again, founded: the player ends in an alliance.
    bool allianceMembership();
    // The home screen from the bottom bar, its menu built; null when it did not open.
    NewAllianceLayer* openAllianceHome();
    // The home menu's row of the title tapped (run as the scrolled tap runs
    // it when below the fold); false when the menu has no such row.
    bool tapHomeRow(NewAllianceLayer* home, const std::string& title);
    // A tap on a menu row within the screen's clear band, or else the row's
    // own action.
    void tapRowOrRun(engine::Widget* row, const std::function<void()>& action);
    // A rally out, its dismissal ("atd") cut off by the server's drop: after
    // the recovery the map is asked for again and the march is where the
    // server's new login says.
    bool dropWhileMarchOut();
    bool worldAndAlliance();

    // ---- Mail, chat, quests and events (SceneSessionMail.cpp).
    // The bottom bar's mail: the categories with their unread counts.
    bool mailCategories();
    // The inbox's first page ("glbnt"), then its "more" row: the page after
    // the oldest mail's cursor.
    bool mailPagedInbox();
    // The compose screen, a contact picked ("gcl"), subject and text typed,
    // sent ("wl"): the screen closes on the answer.
    bool mailWritten();
    // A report of the category opened from its list: its report screen.
    bool mailReportOpened(const std::string& step, int type, int mailId, const std::string& what);
    // The gather reports' own page.
    bool mailGatherReport();
    // The system box in its edit mode: the mails with rewards ticked and
    // collected ("lgara").
    bool mailAttachmentsCollected();
    // The inbox in its edit mode: two mails ticked and deleted ("ld").
    bool mailDeleted();
    // The chat from the bottom bar's preview: a message typed on the host's
    // box and sent ("scm"), the echo in the list.
    bool chatSent();
    // Another player's reply, pushed by the server.
    bool chatReplyReceived();
    // The reply's coordinates: its menu's map command, the world map at the
    // tile; then back to the city.
    bool chatLinkToTheMap();
    // The quest entrance from the bottom bar and the quest list ("gql"); its
    // completed quest claimed ("gcr").
    bool questList();
    // The daily tasks ("gdql"): the running one's time is up ("dqc"); its
    // reward claimed ("dqr").
    bool dailyTaskDoneAndClaimed();
    // The HUD's event panel: the event list ("gei"), the running event's
    // screen, its rank rewards' window; the history ("geh") and a past rank's
    // rewards.
    bool eventScreens();
    bool mailChatQuestsAndEvents();
    // The mail's category list from the bottom bar; null when it did not open.
    NewMailLayer* openMail();
    // The category's list opened from the mail screen, its first page in;
    // null when it did not open.
    MailOverviewLayer* openMailList(int type);

    // Into the world map at rest around the tile; false when it did not come.
    bool worldAt(int x, int y);
    // A tap through the view on the middle of the tile's part of the screen;
    // then the popup the tap opens, or null.
    engine::Widget* tapTile(int x, int y);
    // The middle of the tile's part of the screen within the band (design
    // points); false when none of it lies there.
    bool tileOnScreen(int x, int y, float& atX, float& atY, float bottom, float top, float margin);
    // Every popup of the map closed.
    void closeWorldWindows();
    // The world popup showing, or null.
    engine::Widget* worldWindow() const;
    // Frames until no march is out, or the game seconds pass.
    bool waitForMarchesHome(float seconds);
    // The number of marches out.
    static int marchesOut();
    // waitFor that also lasts the real seconds: for the server's timed pushes.
    bool waitForPush(const std::function<bool()>& condition, float seconds, const char* what = nullptr);
    // The world map's tutorial window closed by its button, when it shows.
    void closeTutorial();

    // ---- The lord, heroes, smithy, research and items (SceneSessionLord.cpp).
    // The HUD's profile block: the lord's profile ("gu").
    bool lordProfile();
    // The profile's comment wall ("gucl"), its rows sized to their texts.
    bool lordWall();
    // The own portrait changed through the item's window and the picker ("muh").
    bool lordPortrait();
    // The hero's portrait changed through its item in the bag and the picker ("mhh").
    bool heroPortrait(ItemLayer* bag);
    // Another portrait than the worn one chosen in a picker's grid and sent by
    // its command ("how" and the answer "code" make the step's line).
    bool portraitChanged(const std::string& step, const std::string& code, const std::string& how,
                         HeadsItemsLayer* grid, engine::Button* command, const std::function<int()>& worn);
    // Taps the popup host's price confirmation if the player's setting shows it.
    bool confirmPriceIfAsked();
    // The profile's hero button: the hero's screen ("ghi"), the equipment of
    // its worn slot, its skill tree and a skill point spent ("lsp").
    bool heroScreens();
    // The smithy's recipes, a weapon forged ("ef") and sped up with the
    // chooser's item ("ui") until its end ("efc"); a gem put into it ("eig").
    bool smithyForgeAndGem();
    // The academy's running research cancelled ("cr"), another started from
    // its tree ("r") and sped up with the chooser's item ("ui") until its end ("rc").
    bool researchStartedAndSpedUp();
    // The item bag: a wood pack used ("ui") and one bought in the shop tab ("bi").
    bool itemUsedAndBought();
    bool lordSmithyResearchAndItems();
    // The item's row in the chooser tapped once it lights; false when none came.
    bool useFromChooser(BoostLayer* chooser, int itemId);
    // ---- VIP, shop, rankings, settings and a new account (SceneSessionAccount.cpp).
    // The HUD's VIP badge: the overview ("gvi"), a level's privileges and the
    // VIP point items ("gil").
    bool vipScreens();
    // The HUD's shop button: the offers ("ones"), a pack bought with the
    // store answering ("ps"), the success window.
    bool shopAndPurchase();
    // The HUD's first-purchase gift: its window and the reward claimed ("fpr").
    bool firstPurchase();
    // The settings' rankings: the categories ("gfrl"), a player ranking and
    // an alliance ranking ("grl").
    bool leaderboards();
    // Every settings screen opened from the settings and closed.
    bool settingsScreens();
    // The language screen: another language picked (the game loads again in
    // it), then the first one again; a known label's text before and after.
    bool languageChangedAndBack();
    // From the settings, the game started again as a new account: its
    // tutorial from the first step to the end ("ugsu"), none of the first
    // account's city shown.
    bool newAccountAndTutorial();
    // The new player's tutorial begun (its first step in first), its step
    // recorded once its first word has come to rest; false when no tutorial
    // began.
    bool tutorialStart(int& first);
    bool shopSettingsAndNewAccount();
    // The settings screen from the bottom bar; null when it did not open.
    SettingLayer* openSettings();
    // The entry of the settings menu tapped; false without it.
    bool tapSettingsEntry(SettingLayer* settings, int type);
    // The step's own restart through the loading scene: `ask` taps what
    // restarts the game (false when it could not); then frames until the game
    // has let the old main scene go (its exit notice) and runs a new one with
    // the player logged in; the walk goes on in it. False when nothing was
    // asked or the old scene stayed; when it went and none came, the walk ends.
    bool waitForNewMainScene(const std::function<bool()>& ask, float seconds);

    // ---- For the steps and the road tests.
    // Frames until the world map's answer is in and its tiles and marches
    // are drawn, or the game seconds pass.
    bool waitForTheMap(float seconds);
    // Frames until the condition holds or the game seconds pass. A wait that
    // gives up is told in the next step's line, by what it waited for when
    // given.
    bool waitFor(const std::function<bool()>& condition, float seconds, const char* what = nullptr);
    void frames(int count);
    // The bottom bar's chat preview has its lines (no reload running) and
    // rests on the channel's page, no turn under way.
    bool chatPreviewAtRest(int channel) const;
    // The popup layer's tip while it turns in, holds or turns away (it stays
    // visible edge-on once out, so its turns tell).
    bool tipShowing() const;
    // The words of the tip while it shows; empty otherwise.
    std::string tipText() const;
    // A tap through the view at a design point (y up), then one frame.
    void tapAt(float x, float y);
    // A tap on the middle of the node; false for none.
    bool tapOn(engine::Node* node);
    // The speed-up chooser's row of an item, or null.
    static BoostTableViewWidget* boostRow(BoostLayer* chooser, int itemId);
    // A tap on the named widget under the root (and, when given, the panel);
    // false when there is none.
    bool tapWidget(engine::Widget* root, const std::string& panel, const std::string& name);
    // The taps of tapOn, count of them, all in one frame.
    bool tapRepeatedly(engine::Node* node, int count);
    // The city centred on the building and a tap on a point only it claims;
    // then its screen, once the flash has passed. Null when it did not open.
    NewBuildingLayer* openBuilding(int buildingId);
    // The first standing building of the type; null when none.
    static std::shared_ptr<Building> buildingOfType(int type);
    // The top screen of the stack, or null.
    TouchChainNode* topScreen() const;
    // Its class, or "no screen".
    std::string topName() const;
    // Dump, picture and the step's line.
    bool record(const std::string& step, bool ok, const std::string& outcome);
    // A line under the current step.
    void say(const std::string& text);
    // The notices of refusal and error posted since the walk began, in order.
    const std::vector<std::string>& notices() const { return notices_; }

    static constexpr int kStrongholdType = 100000;
    static constexpr int kBarracksType = 100400;
    static constexpr int kWallType = 101700;
    static constexpr int kHospitalType = 100800;
    // The building a lot gets: a farm outside the walls, a warehouse within.
    static constexpr int kOutsideBuildingType = 101800;
    static constexpr int kInsideBuildingType = 100200;
    // The speed-up item used on the stronghold's upgrade.
    static constexpr int kSpeedUpItemId = 200001;
    // The item bought to end it: eight hours, more than the upgrade's six.
    static constexpr int kFinishItemId = 200004;
    // How long a step waits for an answer, in game seconds.
    static constexpr float kAnswerSeconds = 5;
    // How long the game takes to load again after a restart, in game seconds.
    static constexpr float kReloadSeconds = 60;
    // The frames a followed main scene is let settle before the walk goes on.
    static constexpr int kSettleFrames = 30;
    // The band of the screen where a tap on the map reaches the city: clear
    // of the HUD's side widgets, its top block and queue panel, and the
    // bottom bar with its chat preview.
    static constexpr float kMapMargin = 110;
    static constexpr float kMapBottom = 380;
    static constexpr float kMapTop = 380;
    // The flash of a tapped building or lot before its screen opens.
    static constexpr float kFlashSeconds = 1;
    // How long the world steps wait for the server's timed pushes.
    static constexpr float kPushSeconds = 12;
    // The band of the world map's screen clear of the HUD's top block, its
    // side buttons and the bottom bar with the chat preview.
    static constexpr float kWorldBottom = 200;
    static constexpr float kWorldTop = 190;
    static constexpr float kWorldMargin = 60;

private:
    // What a wait for a new main scene saw: how many came, and whether the
    // last of them settled (the walk goes on in it).
    struct Followed {
        int came = 0;
        bool settled = false;
    };
    // Thrown out of a step by its frames once the game has let the main scene
    // go: nothing the step holds of it is read again. What came after it.
    struct SceneLeft {
        Followed followed;
    };
    // Thrown past the steps once the walk has no main scene to go on in.
    struct WalkEnded {};
    // The step; when the main scene went during it, its line (as the step
    // named) tells so, and the walk goes on in the new one or ends.
    bool runStep(const std::string& name, const std::function<bool()>& body);
    bool runStep(const std::string& name, bool (SceneSession::*body)());
    // One frame of the game; throws SceneLeft when the main scene went in it
    // and no step awaits that.
    void oneFrame();
    // Frames until the game runs a main scene with the player's city that
    // stays through its settling frames; the walk follows it from then on.
    // One that goes while it settles gives way to the newest, within what is
    // left of the seconds (the last one's settling may run past them). Not
    // settled when none did.
    Followed followMainScene(float seconds);
    // The frames of waitFor, telling nothing.
    bool framesUntil(const std::function<bool()>& condition, float seconds);
    void gaveUp(float seconds, const char* what);
    bool tapMapPoint(engine::Node* target);
    bool closeTop();
    // Every screen closed, as each step starts from the city.
    void backToTheCity();
    // "no answer to <code>", or its refusal with the notice the step saw.
    std::string unanswered(const std::string& code) const;
    bool confirmYes();

    Settings settings_;
    // The main scene the game runs; null from its exit notice on, until the
    // walk follows a new one.
    MainScene* scene_;
    // While a step awaits the restart it asked for.
    bool awaitingScene_ = false;
    int steps_ = 0;
    std::size_t noticesAtStart_ = 0;
    // The stronghold's level when its upgrade was sent, and the builder it took.
    int upgradedFrom_ = 0;
    int upgradeQueueId_ = 0;
    std::vector<std::string> notices_;
    // The waits given up since the last step's line.
    std::vector<std::string> gaveUp_;
    // The tip shown in the last step's picture, to keep it out of the next one.
    std::string tipAtLastPicture_;
    // Observer identity of the notices.
    std::unique_ptr<int> observer_ = std::make_unique<int>(0);
};
