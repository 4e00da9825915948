#pragma once
// Every screen of the main scene's registry and every window its popup hosts
// show, each with the one way of opening it over the sample account, and the
// sweep that opens and closes one: the road test and the screen benchmark
// walk the same table. Requests a screen sends on opening are answered with
// the sample scenario's replies, as the scripted server would answer them.
// No test framework in it, so the benchmark target takes it through its
// include path, with the table's source (EveryScreen.cpp), compiled once for
// a program: the rows' openers are most of the code. GL thread only; the caller has the main scene
// running over the sample account, the sample language files loaded and a
// logged-in recording transport installed as the client's platform client.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "../Classes/Plugin/RecordingPlatformClient.h"
#include "2d/Action.h"
#include "2d/Node.h"
#include "2d/SpriteFrameCache.h"
#include "CityScreens.h"
#include "Config/Casino/CasinoDesc.h"
#include "Config/Building/BuildingConfigManager.h"
#include "Config/ConfigManager.h"
#include "Config/Item/ItemConfig.h"
#include "Config/IdleGuide/IdleGuideDesc.h"
#include "Config/Item/ItemDesc.h"
#include "Config/LanguageConfig.h"
#include "Config/Rank/RankDesc.h"
#include "Controller/BuildingController.h"
#include "Controller/HeroController.h"
#include "Controller/ResearchController.h"
#include "Controller/WindowController.h"
#include "Controller/WorldController.h"
#include "core/Clock.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceMember.h"
#include "Data/Alliance/AllianceWarData.h"
#include "Data/Building/BattleDataManager.h"
#include "Data/Building/Building.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/Event/EventDataManager.h"
#include "Data/Event/EventMemberScore.h"
#include "Data/User/OnlinePrizeData.h"
#include "Data/Building/SentryAlarmPageData.h"
#include "Data/GameUser.h"
#include "Data/LocalDataManager.h"
#include "Data/Mail/MailData.h"
#include "Data/Mail/MailDataManager.h"
#include "Data/Mail/MailListData.h"
#include "Data/Queue/BuildingQueue.h"
#include "Data/Quest/QuestDataManager.h"
#include "Data/World/MarchQueue.h"
#include "Data/World/TileData.h"
#include "Data/User/UserDataManager.h"
#include "Data/World/WorldDataManager.h"
#include "Logic/World/WorldManager.h"
#include "LineTemplate.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Logic/Building/BuildingManager.h"
#include "Logic/Equipment/EquipmentManager.h"
#include "Logic/Event/EventManager.h"
#include "Logic/Mail/MailManager.h"
#include "Logic/User/UserManager.h"
#include "Plugin/ExtensionHandler.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "Plugin/DeviceAndroidUtil.h"
#include "Plugin/DevicePlatformUtil.h"
#include "Plugin/RapidJSONUtil.h"
#include "PlatformStandIn.h"
#include "Scenario.h"
#include "ScreenCheck.h"
#include "View/Account/JUXAccountLayer.h"
#include "View/Account/JUXAccountPinCodeLayer.h"
#include "View/Account/ModifyEmailLayer.h"
#include "View/Building/Barrack/SoldierDismissLayer.h"
#include "View/Building/Casino/CasinoLotteryLayer.h"
#include "View/Building/Construction/BuildingConstructionListLayer.h"
#include "View/Building/Detail/NewBuildingDetailPopupLayer.h"
#include "View/Building/Grave/GraveLayer.h"
#include "View/Building/Headquarters/BuildingHeadquartersBuffLayer.h"
#include "View/Building/NewBuildingLayer.h"
#include "View/Building/NewBuildingUpgradeLayer.h"
#include "View/Building/NewIronSmith/CombineLayer.h"
#include "View/Building/NewIronSmith/EquipmentLayer.h"
#include "View/Building/NewIronSmith/GemMaterialInventoryLayer.h"
#include "View/Building/NewIronSmith/InventoryLayer.h"
#include "View/Building/NewIronSmith/IronSimithPopupLayer.h"
#include "View/Building/NewIronSmith/NewEquipmentForgeLayer.h"
#include "View/Building/NewIronSmith/NewPlaceInfoLayer.h"
#include "View/Building/NewIronSmith/RecipeCategoryLayer.h"
#include "View/Building/NewIronSmith/RecipeLayer.h"
#include "View/Building/NewIronSmith/SpecialRecipeLayer.h"
#include "View/Building/Prison/NewBuildingPrisonInfoLayer.h"
#include "View/Building/Research/BuildingResearchLayer.h"
#include "View/Building/Tower/NewBuildingTowerInfoLayer.h"
#include "View/Chat/ChatLayer.h"
#include "View/Common/BoostLayer.h"
#include "View/Common/ChangeNameLayer.h"
#include "View/CommonPopupLayer.h"
#include "View/Dialog/NewEventAllianceMemberInfoDialog.h"
#include "View/Dialog/OnlinePrizeRegisterDialog.h"
#include "View/Dialog/OnlinePrizeRewardDialog.h"
#include "View/Dialog/VipBoxRewardDialog.h"
#include "View/Dialog/WorldMapGoDialog.h"
#include "View/Event/NewEventAllianceMemberLayer.h"
#include "View/Event/NewEventEntranceLayer.h"
#include "View/Event/NewEventLayer.h"
#include "View/Item/Gift/GiftModeLayer.h"
#include "View/Item/ItemLayer.h"
#include "View/Item/ItemPurchaseLayer.h"
#include "View/Item/ItemResourceLayer.h"
#include "View/Item/ResourceShopLayer.h"
#include "View/Item/GemAndUpgrade/RemoveGemLayer.h"
#include "View/Item/GemAndUpgrade/UpgradeBuildingShopLayer.h"
#include "View/Lord/LordBoostsLayer.h"
#include "View/Lord/LordHeadsLayer.h"
#include "View/Lord/NewLordInfoLayer.h"
#include "View/Lord/UserComment/UserCommentLayer.h"
#include "View/Lord/UserComment/WriteUserCommentLayer.h"
#include "View/Mail/Alliance/MailAllianceInvitationLayer.h"
#include "View/Mail/Inbox/MailAddLordLayer.h"
#include "View/Mail/Inbox/MailDetailLayer.h"
#include "View/Mail/Inbox/MailWriteAttachmentLayer.h"
#include "View/Mail/Inbox/MailWriteLayer.h"
#include "View/Mail/MailCommands.h"
#include "View/Mail/MailOverviewLayer.h"
#include "View/Mail/MailReplyOverviewLayer.h"
#include "View/Mail/NewMailLayer.h"
#include "View/Mail/Report/MailReportResourceGatherLayer.h"
#include "View/Mail/Report/NewMailReportLayer.h"
#include "View/Mail/System/MailSystemRewardLayer.h"
#include "View/Mail/Tutorial/MailTutorialLayer.h"
#include "View/Menu/MarchQueueLayer.h"
#include "View/NewAlliance/Comment/NewAllianceCommentLayer.h"
#include "View/NewAlliance/Comment/NewAllianceCommentWriteLayer.h"
#include "View/NewAlliance/Gift/NewAllianceGiftLayer.h"
#include "View/NewAlliance/Help/NewAllianceHelpLayer.h"
#include "View/NewAlliance/Invitation/NewAllianceInvitationLayer.h"
#include "View/NewAlliance/Join/NewAllianceFlagConfirmLayer.h"
#include "View/NewAlliance/Join/NewAllianceFlagLayer.h"
#include "View/NewAlliance/Join/NewAllianceLanguageLayer.h"
#include "View/NewAlliance/Join/NewAllianceSearchLayer.h"
#include "View/NewAlliance/Join/NewJoinAllianceLayer.h"
#include "View/NewAlliance/Manage/AllianceManageDescLayer.h"
#include "View/NewAlliance/Manage/AllianceManageDismissLayer.h"
#include "View/NewAlliance/Manage/AllianceManageFlagLayer.h"
#include "View/NewAlliance/Manage/AllianceManageInfoLayer.h"
#include "View/NewAlliance/Manage/AllianceManageLanguageLayer.h"
#include "View/NewAlliance/Manage/AllianceManageMemberLayer.h"
#include "View/NewAlliance/Manage/AllianceManageNewsAnnouncementLayer.h"
#include "View/NewAlliance/Manage/AllianceManageProfileLayer.h"
#include "View/NewAlliance/Manage/AllianceManageQuitLayer.h"
#include "View/NewAlliance/Manage/AllianceManageRecruitLayer.h"
#include "View/NewAlliance/Manage/AllianceManageTransferLayer.h"
#include "View/NewAlliance/Manage/Blacklist/AllianceBlacklistLayer.h"
#include "View/NewAlliance/Manage/Blacklist/AllianceBlacklistSearchLayer.h"
#include "View/NewAlliance/Manage/NewAllianceManageLayer.h"
#include "View/NewAlliance/Manage/Rank/NewAllianceRankLayer.h"
#include "View/NewAlliance/Member/NewAllianceCaravanLayer.h"
#include "View/NewAlliance/Member/NewAllianceMemberLayer.h"
#include "View/NewAlliance/NewAllianceLayer.h"
#include "View/NewAlliance/NewAlliancePopupLayer.h"
#include "View/NewAlliance/News/AllianceNewsLayer.h"
#include "View/NewAlliance/Shop/NewAllianceRackLayer.h"
#include "View/NewAlliance/Shop/NewAllianceShopHistoryLayer.h"
#include "View/NewAlliance/Shop/NewAllianceShopLayer.h"
#include "View/NewAlliance/Summary/NewAllianceSummaryLayer.h"
#include "View/NewAlliance/War/NewAllianceWarDetailLayer.h"
#include "View/NewAlliance/War/NewAllianceWarLayer.h"
#include "View/Rank/RankCategoryLayer.h"
#include "View/Rank/RankLayer.h"
#include "View/Recharge/RechargeLayer.h"
#include "View/Setting/Search/SettingSearchLayer.h"
#include "View/Setting/SettingBlacklistLayer.h"
#include "View/Setting/SettingChangeServerLayer.h"
#include "View/Setting/SettingHelpLayer.h"
#include "View/Setting/SettingLanguageLayer.h"
#include "View/Setting/SettingLayer.h"
#include "View/Setting/SettingPushLayer.h"
#include "View/Setting/SettingSocialLayer.h"
#include "View/Setting/SettingSoundLayer.h"
#include "View/Setting/SettingTranslationLayer.h"
#include "View/Task/TaskDetailLayer.h"
#include "View/Task/TaskLayer.h"
#include "View/Task/TickTaskLayer.h"
#include "View/Vip/VipInfoPageLayer.h"
#include "View/Vip/VipItemLayer.h"
#include "View/Vip/VipLayer.h"
#include "View/World/Battle/WorldBattleLayer.h"
#include "View/World/Bookmark/WorldBookmarkLayer.h"
#include "View/World/KingdomCity/WorldKingdomCityLayer.h"
#include "View/World/KingdomCity/WorldKingdomTitleLayer.h"
#include "View/Main/BuildingPositionSprite.h"
#include "View/Main/PopupLayer.h"
#include "View/Main/VillageLayer.h"
#include "View/Menu/UIMenuTopLayer.h"
#include "View/NewAlliance/Shop/AllianceShopMode.h"
#include "View/Widget/RequestingSprite.h"
#include "View/Building/BuildingUpdateRewardWindow.h"
#include "View/Building/BuildingUpdateWindow.h"
#include "View/Building/Casino/CasinoChestWindows.h"
#include "View/Building/GoldStoreLockedWindow.h"
#include "View/Building/NewIronSmith/ForgeRequirementsWindow.h"
#include "View/Guide/IdleGuideWindow.h"
#include "View/Item/Gift/GiftModeWindow.h"
#include "View/Item/Gift/GoToGoldStoreWindow.h"
#include "View/Item/ItemMultipleChoiceWindow.h"
#include "View/Item/ItemUseAllSuccessWindow.h"
#include "View/Lord/Hero/HeroScreenLayer.h"
#include "View/Lord/Hero/HeroUpdateWindow.h"
#include "View/Lord/Hero/OtherHeroEquipmentWindow.h"
#include "View/Lord/Hero/ReviveHeroWindowWidget.h"
#include "View/Menu/Side/FacebookLikeWindow.h"
#include "View/NewAlliance/Recommend/NewJoinAllianceWindow.h"
#include "View/Recharge/FirstPurchaseWindowWidget.h"
#include "View/Recharge/RechargeRichBagWindow.h"
#include "View/ServerMap/ServerMapGoWindow.h"
#include "View/Widget/Mail/MailReportBattleDetailWindow.h"
#include "View/Window/NetworkReconnectWindow.h"
#include "View/Window/TutorialWindowWidget.h"
#include "View/World/Battle/GatherGoldTipWindow.h"
#include "View/World/Battle/TakeHeroWindow.h"
#include "View/World/KingdomCity/WorldGrantKingdomTitleWindow.h"
#include "View/World/KingdomCity/WorldKingdomCityDetailInfoWindow.h"
#include "View/World/KingdomCity/WorldRevokeKingdomTitleWindow.h"
#include "View/Window/AbstractWindowWidget.h"
#include "base/Log.h"
#include "core/ActionManager.h"
#include "core/Director.h"
#include "core/GlView.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/PageView.h"
#include "ui/ScrollView.h"
#include "ui/Widget.h"
#include "ui/ZoomScrollView.h"

namespace every_screen {

// The sample scenario's replies, delivered as the game server's answers.
class SampleAnswers {
public:
    // False (with the reason) when the scenario cannot be read.
    bool load(const std::string& path, std::string& error) { return scenario_.loadFile(path, error); }

    // The immediate replies of the scenario to the command, as if the request
    // (with its parameters) had gone to the server; pushes scripted for later
    // stay out. False for a command the scenario does not know.
    bool deliver(const std::string& code, const engine::ValueMap& params = {}) {
        return answer(code, params, "", false);
    }

    // The command's replies with that command that the scenario scripts for
    // later (a push the answer leads to), handed over at once. False for a
    // command the scenario does not know.
    bool deliverLater(const std::string& code, const std::string& cmd, const engine::ValueMap& params = {}) {
        return answer(code, params, cmd, true);
    }

    // Answers for a state of the sample account that the scenario does not
    // script (its hero held captive, say), in the scenario's own form: the
    // commands they know are answered from them ahead of the scenario until
    // dropState(). False (with the reason) when the text cannot be read.
    bool takeState(const std::string& scenarioText, std::string& error) {
        auto state = std::make_shared<host::Scenario>();
        if (!state->loadText(scenarioText, error)) return false;
        state_ = std::move(state);
        return true;
    }
    void dropState() { state_.reset(); }

    // The messages of the sample's login reply with that command, as the
    // login hands them over (the mail boxes, "eglbnt").
    void deliverFromLogin(const std::string& cmd) {
        // The mail answers reach the store through the mail manager's handlers: they must be in place.
        MailManager::getInstance();
        host::LineTemplate::Context context;
        context.user = GameUser::getInstance()->getId();
        context.clockMs = scenario_.clockStartMs() >= 0 ? scenario_.clockStartMs() : 0;
        handle(scenario_.loginReply(), context, cmd, false);
    }

    // Answers every request sent from the mark on, and the requests those
    // answers lead to, for a bounded number of rounds; the frames between
    // hand each answer to the GL thread. Gives the commands no reply knows.
    std::set<std::string> answerFrom(RecordingPlatformClient& transport, std::size_t mark) {
        std::set<std::string> unknown;
        for (int round = 0; round < kRounds; ++round) {
            const std::vector<SFSExtensionRequest> sent = transport.sent();
            if (sent.size() <= mark) break;
            for (std::size_t i = mark; i < sent.size(); ++i) {
                if (!deliver(sent[i].getCommand(), sent[i].getParams())) unknown.insert(sent[i].getCommand());
            }
            mark = sent.size();
            stillFrames(2);
        }
        return unknown;
    }

    // From now on the answers carry the scenario's clock as it runs: its
    // start at this moment of the engine's clock, moved on as that moves (a
    // day let pass, a stamp a day past). Until then, and after
    // stopClock(), its start.
    void startClock() { clockStartedAt_ = engine::Clock::nowMillis(); }
    void stopClock() { clockStartedAt_ = -1; }

    // Frames without length: the HUD's and the city's own timers, which add
    // and drop nodes of their own, stand still.
    static void stillFrames(int frames) {
        for (int i = 0; i < frames; ++i) engine::Director::getInstance().step(0);
    }

private:
    bool answer(const std::string& code, const engine::ValueMap& params, const std::string& cmd, bool withLater) {
        const host::Scenario::Command* command = state_ != nullptr ? state_->command(code) : nullptr;
        if (command == nullptr) command = scenario_.command(code);
        if (command == nullptr) return false;
        rapidjson::Document request;
        request.Parse(RapidJSONUtil::getJsonString(params).c_str());
        host::LineTemplate::Context context;
        if (!request.HasParseError()) context.params = &request;
        context.user = GameUser::getInstance()->getId();
        // The sample world's own moment, as the scripted server's clock reads at its start.
        context.clockMs = scenario_.clockStartMs() >= 0 ? scenario_.clockStartMs() : 0;
        if (clockStartedAt_ >= 0) context.clockMs += engine::Clock::nowMillis() - clockStartedAt_;
        // The case the request's parameters pick, as the server picks it.
        const host::Scenario::Answer& picked = command->answerTo(request.HasParseError() ? nullptr : &request);
        handle(picked.reply, context, cmd, withLater);
        return true;
    }

    // Hands the immediate messages of the lines (with the later ones too,
    // when asked; those with the command only, when one is given) to the
    // game's handler.
    static void handle(const std::vector<host::LineTemplate>& lines, const host::LineTemplate::Context& context,
                       const std::string& cmd, bool withLater) {
        for (const host::LineTemplate& line : lines) {
            if ((line.delayMs() != 0 && !withLater) || line.kind() != host::LineTemplate::Kind::Message) continue;
            const engine::Value wire = RapidJSONUtil::getValueFromJsonString(line.render(context));
            if (wire.getType() != engine::Value::Type::MAP) continue;
            const auto message = wire.asValueMap().find("message");
            if (message == wire.asValueMap().end() || message->second.getType() != engine::Value::Type::MAP) continue;
            const engine::ValueMap& body = message->second.asValueMap();
            const auto code = body.find("cmd");
            if (!cmd.empty() && (code == body.end() || code->second.getType() != engine::Value::Type::STRING ||
                                 code->second.asString() != cmd)) {
                continue;
            }
            ExtensionHandler::getInstance()->handle(body);
        }
    }

    static constexpr int kRounds = 4;
    host::Scenario scenario_;
    std::shared_ptr<host::Scenario> state_;
    int64_t clockStartedAt_ = -1;
};

// What a sweep over the sample stands on: its English texts (the loading's
// pack first, then the main file, as the game reads them), the interface
// sheet with the waiting screens' spinner, and the scenario's replies. False
// (with the reason) when the scenario cannot be read.
inline bool loadSample(const std::string& assets, SampleAnswers& sample, std::string& error) {
    LanguageConfig::getInstance()->loadPath(assets + "/language/loading-en.properties");
    LanguageConfig::getInstance()->loadPath(assets + "/language/en.properties");
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("plist/ui-8888-0.plist", "plist/ui-8888-0.pvr.ccz");
    if (!sample.load(assets + "/server/scenario.json", error)) return false;
    SampleAnswers::stillFrames(2);
    return true;
}

// Opens the detail of the sample city's building of that type, as a tap on
// it does, and lets its pictures land; false when the city has none.
inline bool openBuildingOfType(MainScene& scene, int type) {
    std::shared_ptr<Building> found;
    for (const std::shared_ptr<Building>& building : city_screens::oneOfEachType()) {
        if (building->getItemId() == type) found = building;
    }
    if (found == nullptr) return false;
    scene.showNewBuildingLayer(found);
    SampleAnswers::stillFrames(2);
    engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT, nullptr);
    return true;
}

// What the sweep found for one row.
struct Outcome {
    // The screen or window stood shown after opening.
    bool opened = false;
    // The text keys its labels showed, once each.
    std::vector<std::string> keys;
    // Error lines logged while it was open.
    std::vector<std::string> errors;
    // Commands it sent that the sample scenario does not answer.
    std::set<std::string> unanswered;
    // Still waiting once the sample answered everything it asked.
    bool waitingWhenAnswered = false;
    // Live nodes left once closed (the live-node count after less before).
    long nodesLeft = 0;
    // A spinner or a waiting chain node left once closed.
    bool waitLeft = false;
    // What the drawing check found on the open screen that the scene did not
    // show before (when the sweep was given a check).
    std::vector<std::string> drawn;
    // What the row drew of its own (texts and pictures the scene did not
    // draw before), one line each.
    std::vector<std::string> content;
    // Of that, its body: what is not its buttons and tabs or on them, nor a
    // bare ground (a picture that fills its panel).
    std::vector<std::string> body;
    // The row's reason for showing no body of its own (empty: it must show one).
    std::string blankWhy;
    // Shows a body where its row says it does, or none where its row says why.
    bool contentAsSaid() const { return body.empty() != blankWhy.empty(); }
    // Any check failed; why() names each failure and the lines logged.
    bool failed() const {
        return !opened || !keys.empty() || nodesLeft != 0 || waitLeft || waitingWhenAnswered || !drawn.empty() ||
               !contentAsSaid();
    }
    std::string why() const {
        std::string text;
        if (!opened) text += " did not open;";
        if (content.empty() && blankWhy.empty()) text += " draws nothing of its own beyond the shade and the top bar;";
        if (!content.empty() && body.empty() && blankWhy.empty()) text += " shows buttons or tabs over no body;";
        if (!body.empty() && !blankWhy.empty()) text += " draws content though its row says why it stays empty;";
        for (const std::string& key : keys) text += " shows the key " + key + ";";
        if (nodesLeft != 0) text += " left " + std::to_string(nodesLeft) + " live nodes;";
        if (waitLeft) text += " left a wait running;";
        if (waitingWhenAnswered) text += " still waits once the sample answered;";
        for (const std::string& line : drawn) text += " drawn: " + line + ";";
        for (const std::string& line : errors) text += " logged \"" + line + "\";";
        return text;
    }
};

// One row of the sweep: a name for traces, how it opens, whether it stands
// shown, and, for the few that truly cannot open standalone, why.
struct Row {
    std::string name;
    std::function<void(MainScene&, SampleAnswers&)> open;
    std::function<bool(MainScene&)> shown;
    std::string skip;
    // What ends it besides the closing every row gets (may be empty).
    std::function<void(MainScene&)> close;
    // The node that holds what the row shows (null, or empty: the scene).
    std::function<engine::Node*(MainScene&)> node;
    // Why the row shows no body of its own (nothing, or only its buttons and
    // tabs), for one that stays empty by the sample's state; empty for a row
    // that draws content.
    std::string blankWhy;
};

// ---- The key check: the screen check's (a text key shown where its text belongs).

using screen_check::isKeyShown;
using screen_check::keysShown;
using screen_check::looksLikeKey;

// ---- The content check.

// One thing drawn for a player: the node and what it shows.
struct DrawnThing {
    engine::Node* node = nullptr;
    std::string what;
    bool operator<(const DrawnThing& other) const {
        return node != other.node ? std::less<engine::Node*>()(node, other.node) : what < other.what;
    }
};

inline bool isBlankText(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// The node's box in the world meets the view (a box of no area: its corner
// lies in it).
inline bool meetsView(const engine::Node* node, const engine::Size& view) {
    const engine::Rect box = node->getNodeToWorldTransform().apply(
        engine::Rect(0, 0, node->getContentSize().width, node->getContentSize().height));
    const float x0 = box.origin.x, y0 = box.origin.y;
    const float x1 = x0 + box.size.width, y1 = y0 + box.size.height;
    if (box.size.width <= 0 || box.size.height <= 0) return x0 >= 0 && x0 <= view.width && y0 >= 0 && y0 <= view.height;
    return x1 > 0 && x0 < view.width && y1 > 0 && y0 < view.height;
}

// What the tree under the node draws for a player: the texts that are not
// white space alone and the pictures (a control's among them) of the nodes
// shown there, of some opacity, whose boxes meet the view. A shade (a colour
// layer) draws neither; the top bar is the scene's, and it is left out with
// its title and buttons.
inline void drawnThings(engine::Node* node, const engine::Size& view, std::vector<DrawnThing>& out) {
    if (node == nullptr || !node->isVisible() || node->getDisplayedOpacity() == 0) return;
    if (dynamic_cast<UIMenuTopLayer*>(node) != nullptr) return;
    if (meetsView(node, view)) {
        engine::NodeDescription description;
        node->describe(description);
        for (const std::string& text : description.texts) {
            if (!isBlankText(text)) out.push_back({node, "text \"" + text + "\""});
        }
        for (const std::string& image : description.images) {
            if (!image.empty()) out.push_back({node, "picture " + image});
        }
    }
    for (engine::Node* child : node->getChildren()) drawnThings(child, view, out);
}

inline engine::Size sceneView() {
    const engine::ViewSize size = engine::Director::getInstance().getWinSize();
    return engine::Size(size.width, size.height);
}

inline std::set<DrawnThing> drawnThings(engine::Node* root) {
    std::vector<DrawnThing> things;
    drawnThings(root, sceneView(), things);
    return std::set<DrawnThing>(things.begin(), things.end());
}

// What the node draws of its own: what it draws, seen in the scene (itself
// and every node above it visible), that the scene did not draw before.
inline std::vector<DrawnThing> ownThings(engine::Node* node, const std::set<DrawnThing>& before) {
    for (engine::Node* above = node; above != nullptr; above = above->getParent()) {
        if (!above->isVisible()) return {};
    }
    std::vector<DrawnThing> things;
    drawnThings(node, sceneView(), things);
    std::vector<DrawnThing> own;
    for (const DrawnThing& thing : things) {
        if (before.count(thing) == 0) own.push_back(thing);
    }
    return own;
}

inline std::vector<std::string> linesOf(const std::vector<DrawnThing>& things) {
    std::vector<std::string> lines;
    for (const DrawnThing& thing : things) lines.push_back(thing.node->getName() + ": " + thing.what);
    return lines;
}

// ---- The body check.

// A node's box in the world.
inline engine::Rect worldBox(const engine::Node* node) {
    return node->getNodeToWorldTransform().apply(
        engine::Rect(0, 0, node->getContentSize().width, node->getContentSize().height));
}

inline bool boxWithin(const engine::Rect& inner, const engine::Rect& outer) {
    constexpr float kSlack = 1;
    return inner.origin.x >= outer.origin.x - kSlack && inner.origin.y >= outer.origin.y - kSlack &&
           inner.origin.x + inner.size.width <= outer.origin.x + outer.size.width + kSlack &&
           inner.origin.y + inner.size.height <= outer.origin.y + outer.size.height + kSlack;
}

// A tab is no higher than a bar.
inline constexpr float kTabHeight = 80;

// The boxes of what a player taps to choose rather than reads, in the shown
// tree under the node: its buttons, and its tabs (two or more like panels of
// one parent side by side, no higher than a bar, across most of the view).
inline void chromeBoxes(engine::Node* node, const engine::Size& view, std::vector<engine::Rect>& out) {
    if (node == nullptr || !node->isVisible()) return;
    if (dynamic_cast<engine::Button*>(node) != nullptr) out.push_back(worldBox(node));
    std::vector<engine::Rect> panels;
    for (engine::Node* child : node->getChildren()) {
        const engine::Size size = child->getContentSize();
        if (child->isVisible() && dynamic_cast<engine::Widget*>(child) != nullptr && size.width > 0 &&
            size.height > 0 && size.height <= kTabHeight) {
            panels.push_back(worldBox(child));
        }
    }
    for (const engine::Rect& panel : panels) {
        // The like panels in its row, side by side.
        float left = panel.origin.x;
        float right = panel.origin.x + panel.size.width;
        int alike = 0;
        for (const engine::Rect& other : panels) {
            const bool like = std::abs(other.size.width - panel.size.width) < 1 &&
                              std::abs(other.size.height - panel.size.height) < 1 &&
                              std::abs(other.origin.y - panel.origin.y) < 1;
            if (!like) continue;
            ++alike;
            left = std::min(left, other.origin.x);
            right = std::max(right, other.origin.x + other.size.width);
        }
        const bool sideBySide = right - left >= static_cast<float>(alike) * panel.size.width - 1;
        if (alike >= 2 && sideBySide && right - left >= 0.9f * view.width) out.push_back(panel);
    }
    for (engine::Node* child : node->getChildren()) chromeBoxes(child, view, out);
}

// The node lies in a button (its title, its frame).
inline bool inButton(const engine::Node* node) {
    for (; node != nullptr; node = node->getParent()) {
        if (dynamic_cast<const engine::Button*>(node) != nullptr) return true;
    }
    return false;
}

// The node is a row of a list or a page of a pager: a body, buttons or not.
inline bool inList(const engine::Node* node) {
    for (node = node->getParent(); node != nullptr; node = node->getParent()) {
        if (dynamic_cast<const engine::ScrollView*>(node) != nullptr ||
            dynamic_cast<const engine::ZoomScrollView*>(node) != nullptr ||
            dynamic_cast<const engine::PageView*>(node) != nullptr) {
            return true;
        }
    }
    return false;
}

// A picture that fills the panel it is in: the panel's ground.
inline bool isBareGround(const DrawnThing& thing) {
    if (thing.what.rfind("picture ", 0) != 0) return false;
    const engine::Node* parent = thing.node->getParent();
    if (parent == nullptr || parent->getContentSize().width <= 0 || parent->getContentSize().height <= 0) return false;
    const engine::Rect box = worldBox(thing.node);
    const engine::Rect ground = worldBox(parent);
    return boxWithin(box, ground) && boxWithin(ground, box);
}

// Of what the node draws of its own, its body, one line each: the rows of
// its lists, and what is not in a button or wholly within a button's or a
// tab's box, nor a bare ground.
inline std::vector<std::string> ownBody(engine::Node* node, const std::vector<DrawnThing>& own) {
    std::vector<engine::Rect> chrome;
    chromeBoxes(node, sceneView(), chrome);
    std::vector<DrawnThing> body;
    for (const DrawnThing& thing : own) {
        if (inList(thing.node)) {
            body.push_back(thing);
            continue;
        }
        if (inButton(thing.node) || isBareGround(thing)) continue;
        const engine::Rect box = worldBox(thing.node);
        const bool onChrome = std::any_of(chrome.begin(), chrome.end(),
                                          [&box](const engine::Rect& c) { return boxWithin(box, c); });
        if (!onChrome) body.push_back(thing);
    }
    return linesOf(body);
}

// ---- The wait check.

// The spinner every wait helper turns while its request is out.
inline constexpr const char* kSpinnerFrame = "33567.png";

// The waits running in the tree: request spinners (shown or hidden, they
// still await their answer) and the shown spinner pictures of the other wait
// helpers.
inline std::size_t spinners(engine::Node* node, bool shownAbove = true) {
    if (node == nullptr) return 0;
    const bool shown = shownAbove && node->isVisible();
    std::size_t count = 0;
    if (dynamic_cast<RequestingSprite*>(node) != nullptr) {
        ++count;
    } else if (shown) {
        engine::NodeDescription description;
        node->describe(description);
        for (const std::string& image : description.images) {
            const std::string frame(kSpinnerFrame);
            if (image.size() >= frame.size() && image.compare(image.size() - frame.size(), frame.size(), frame) == 0) {
                ++count;
                break;
            }
        }
    }
    for (engine::Node* child : node->getChildren()) count += spinners(child, shown);
    return count;
}

// The waits of the scene: its spinners, and one more while a node of its
// chain says it waits for an answer.
inline std::size_t waitsRunning(MainScene& scene) { return spinners(&scene) + (scene.isChildRequesting() ? 1 : 0); }

// ---- Opening and closing.

// The tags of the scene's direct children.
inline std::set<int> sceneTags(MainScene& scene) { return city_screens::sceneTags(scene); }

// Closes what the row opened: the screens of the stack together, then every
// child of the scene that came with it by its tag (windows and dialogs apart
// from the stack, the popup hosts), and the popup layer's stacked windows.
inline void closeAll(MainScene& scene, const std::set<int>& before) {
    scene.closeUILayers();
    std::vector<int> apart;
    for (engine::Node* child : scene.getChildren()) {
        if (before.count(child->getTag()) == 0) apart.push_back(child->getTag());
    }
    for (int tag : apart) scene.doCloseLayer(tag);
    if (auto* common = dynamic_cast<CommonPopupLayer*>(scene.getChildByTag(CommonPopupLayer::kTag))) {
        common->closeLayer();
    }
    if (auto* popups = dynamic_cast<PopupLayer*>(scene.getChildByTag(PopupLayer::kLayerTag))) {
        popups->closeAllWindows();
        // The confirm and back windows go as the player sends them away: a
        // tap beside them, in the view's top corner.
        const auto showing = [](engine::Widget* window) { return window != nullptr && window->isVisible(); };
        engine::GlView* view = engine::Director::getInstance().getGlView();
        for (int i = 0; i < 2 && view != nullptr && (showing(popups->getConfirmWindow()) || showing(popups->getBackWindow())); ++i) {
            view->tap(engine::ViewPoint{2, 2});
            SampleAnswers::stillFrames(1);
        }
    }
    SampleAnswers::stillFrames(2);
}

inline constexpr int kSettleFrames = 12;

// The pictures asked for so far land: the texture cache's notice, twice (a
// screen that fills on the first may ask for one more sheet).
inline void landPictures() {
    for (int i = 0; i < 2; ++i) {
        SampleAnswers::stillFrames(1);
        engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT, nullptr);
        SampleAnswers::stillFrames(1);
    }
}

// A check of the scene as drawn: one line for each thing found.
using DrawCheck = std::function<std::vector<std::string>(engine::Node*)>;

// Opens the row, lets the sample answer what it asks, checks what it shows
// (with the drawing check, when given one), closes it and checks what it left.
inline Outcome sweepOne(MainScene& scene, const Row& row, SampleAnswers& sample, RecordingPlatformClient& transport,
                        const DrawCheck& drawCheck = nullptr) {
    Outcome outcome;
    // The HUD takes in what the last row's answers changed (most of its work
    // runs every tenth frame) before anything is counted.
    SampleAnswers::stillFrames(kSettleFrames);
    const std::set<int> tags = sceneTags(scene);
    const std::size_t waitsBefore = waitsRunning(scene);
    const std::vector<std::string> keysBefore = keysShown(&scene);
    const std::vector<std::string> drawnBefore = drawCheck ? drawCheck(&scene) : std::vector<std::string>{};
    const std::set<DrawnThing> thingsBefore = drawnThings(&scene);
    const std::size_t nodesBefore = engine::Node::liveNodeCount();
    std::vector<std::string> errors;
    const engine::LogSink previous = engine::Log::setSink([&errors](engine::LogLevel level, const std::string& line) {
        if (level == engine::LogLevel::Error) errors.push_back(line);
    });
    const std::size_t mark = transport.sent().size();
    row.open(scene, sample);
    SampleAnswers::stillFrames(2);
    // A window that flips or zooms in shows little or nothing of itself at
    // first (the message window, for 0.3 s): it is judged once it has opened,
    // its actions run on by that time while the rest of the scene stays put.
    for (const screen_check::OpeningWindow& opening : screen_check::windowsOpening(&scene)) {
        engine::ActionManager& actions = engine::Director::getInstance().getActionManager();
        for (engine::Action* action : actions.getActionsOfTarget(opening.window)) {
            action->step(static_cast<float>(opening.secondsLeft));
        }
    }
    outcome.unanswered = sample.answerFrom(transport, mark);
    outcome.opened = row.shown(scene);
    const auto content = [&row, &scene, &thingsBefore, &outcome] {
        engine::Node* rowNode = row.node ? row.node(scene) : nullptr;
        if (rowNode == nullptr) rowNode = &scene;
        const std::vector<DrawnThing> own = ownThings(rowNode, thingsBefore);
        outcome.content = linesOf(own);
        outcome.body = ownBody(rowNode, own);
    };
    content();
    if (outcome.body.empty()) {
        // A screen that fills once its sheets are read: they land, as the
        // texture cache tells, and what it asks then is answered too.
        landPictures();
        for (const std::string& code : sample.answerFrom(transport, mark)) outcome.unanswered.insert(code);
        outcome.opened = row.shown(scene);
        content();
    }
    outcome.blankWhy = row.blankWhy;
    // The keys the scene showed before (the HUD's) are the scene's own row.
    for (const std::string& key : keysShown(&scene)) {
        if (std::find(keysBefore.begin(), keysBefore.end(), key) == keysBefore.end()) outcome.keys.push_back(key);
    }
    if (drawCheck) {
        for (const std::string& line : drawCheck(&scene)) {
            if (std::find(drawnBefore.begin(), drawnBefore.end(), line) == drawnBefore.end()) outcome.drawn.push_back(line);
        }
    }
    outcome.waitingWhenAnswered = waitsRunning(scene) > waitsBefore;
    if (row.close) row.close(scene);
    closeAll(scene, tags);
    engine::Log::setSink(previous);
    outcome.errors = errors;
    outcome.nodesLeft = static_cast<long>(engine::Node::liveNodeCount()) - static_cast<long>(nodesBefore);
    outcome.waitLeft = waitsRunning(scene) > waitsBefore;
    return outcome;
}

// ---- The sample device.

// The device facts a phone's host tells (its UID, its build), for the screens
// that show them; every other fact as the Android platform tells it.
class SampleDevice : public DevicePlatformUtil {
public:
    std::string getDeviceUID() override { return "sample-device-0001"; }
    std::string newDeviceUID() override { return getDeviceUID(); }
    void setDeviceUID(const std::string& uid, bool toHost) override { host()->setDeviceUID(uid, toHost); }
    std::string getDeviceModel() override { return "Sample Phone"; }
    void getDeviceInfo(engine::ValueMap* info) override {
        if (info != nullptr) (*info)["app_build"] = engine::Value("1.0.5");
    }
    int32_t getPerformanceLevel() override { return host()->getPerformanceLevel(); }
    void exitGame() override { host()->exitGame(); }
    int32_t getLocalHour() override { return host()->getLocalHour(); }

private:
    static DevicePlatformUtil* host() { return DeviceAndroidUtil::getInstance(); }
};

inline SampleDevice& sampleDevice() {
    static SampleDevice device;
    return device;
}
inline PlatformStandIn<DevicePlatformUtil>& sampleDeviceSlot() {
    static PlatformStandIn<DevicePlatformUtil> slot;
    return slot;
}

// The scene's child of that tag.
inline std::function<engine::Node*(MainScene&)> childAt(int tag) {
    return [tag](MainScene& s) { return s.getChildByTag(tag); };
}

// ---- The table (EveryScreen.cpp).

// Every row: the registry's screens, then the popup hosts' windows, made anew,
// then the screens no registry tag keeps (the quest entrance).
std::vector<Row> everyRow();

// The table, made once for a test program.
inline const std::vector<Row>& everyRowOnce() {
    static const std::vector<Row> table = everyRow();
    return table;
}

// A row's name as a test's name: what is not a letter or digit becomes '_'.
inline std::string caseNameOf(const std::string& rowName) {
    std::string name;
    for (char c : rowName) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

}  // namespace every_screen
