// The table of every screen and window the sweep opens (EveryScreen.h).
#include "EveryScreen.h"

#include <fstream>
#include <iterator>

#include "Config/Equipment/EquipmentConfig.h"
#include "Data/Recharge/GiftBagData.h"
#include "Data/Recharge/RechargeDataManager.h"
#include "Data/User/VipData.h"
#include "Logic/User/VipManager.h"
#include "View/Menu/MenuBottomWidget.h"
#include "Plugin/ZUBFileUtil.h"
#include "Controller/TaskController.h"
#include "View/Task/TaskEntranceLayer.h"
#include "ui/PageView.h"

namespace every_screen {

namespace {

// The sample shop's packs of each type the game opens a pack window for.
constexpr int kSamplePackOfType1 = 34001;
constexpr int kSamplePackOfType2 = 34002;
constexpr int kSamplePackOfType3 = 34003;

// The smithy's state (the lord's pieces, the released recipes, the
// materials and gems), as the smithy and the hero screen ask for it before
// any of their own screens opens.
void smithyAtHand(SampleAnswers& sample) {
    EquipmentManager::getInstance();
    sample.deliver("ob");
    SampleAnswers::stillFrames(2);
}

// The lord's pieces, as the hero screen asks for them, and the first slot
// some of them fit (its pieces in infos; none when no slot has any).
EquipmentPos firstHeldSlot(SampleAnswers& sample, NewPlaceInfoLayer::Infos& infos) {
    smithyAtHand(sample);
    for (int slot = 1; slot <= 7; ++slot) {
        const auto pos = static_cast<EquipmentPos>(slot);
        infos = NewPlaceInfoLayer::getInfos(pos);
        if (!infos.empty()) return pos;
    }
    return static_cast<EquipmentPos>(1);
}

// The pack's pictures on the device, as the sample's configuration service
// hands them out once fetched (the game opens a pack's window with its
// pictures fetched or fetching them).
void packPicturesFetched(int packId) {
    RechargeDataManager* shop = RechargeDataManager::getInstance();
    const std::shared_ptr<GiftBagData> pack = shop != nullptr ? shop->getGiftBagData(packId) : nullptr;
    if (pack == nullptr) return;
    const std::string served = KC_SAMPLE_HTTP_ROOT;
    for (const std::string& name : {pack->getImage1(), pack->getImage2()}) {
        if (name.empty()) continue;
        const std::string file = "image/" + name + ".png";
        std::ifstream in(served + file, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!bytes.empty()) ZUBFileUtil::saveFile(file, bytes);
    }
}

// The recipe list's first category, as the smithy lists it first (the
// lowest tab type of the equipment table); 0 without one.
int firstRecipeTab() {
    int first = 0;
    bool found = false;
    for (const auto& entry : EquipmentConfig::getEquipmentConfigs()) {
        if (entry.second == nullptr) continue;
        if (!found || entry.second->getTabType() < first) first = entry.second->getTabType();
        found = true;
    }
    return first;
}

template <typename Screen>
std::function<bool(MainScene&)> shownAt(int tag) {
    return [tag](MainScene& s) {
        auto* screen = dynamic_cast<Screen*>(s.getChildByTag(tag));
        return screen != nullptr && screen->isVisible();
    };
}

template <typename Screen>
Row screen(const char* name, int tag, std::function<void(MainScene&, SampleAnswers&)> open) {
    return Row{name, std::move(open), shownAt<Screen>(tag), "", nullptr, childAt(tag), ""};
}

// A screen opened by its opener alone.
template <typename Screen>
Row screen(const char* name, int tag, void (MainScene::*opener)()) {
    return screen<Screen>(name, tag, [opener](MainScene& s, SampleAnswers&) { (s.*opener)(); });
}

// A screen the registry only gets (its caller shows it).
template <typename Screen>
Row gotten(const char* name, int tag, Screen* (MainScene::*getter)()) {
    return screen<Screen>(name, tag, [getter](MainScene& s, SampleAnswers&) {
        if (Screen* found = (s.*getter)()) {
            found->setVisible(true);
            found->setTouchChainEnabled(true);
            found->onShow();
        }
    });
}

// A window of the common popup host, of its kind.
inline Row commonWindow(const char* name, int32_t kind, std::function<void(SampleAnswers&)> open) {
    return Row{name, [open](MainScene&, SampleAnswers& sample) { open(sample); },
               [kind](MainScene& s) {
                   auto* host = dynamic_cast<CommonPopupLayer*>(s.getChildByTag(CommonPopupLayer::kTag));
                   return host != nullptr && host->isVisible() && host->getWindowKind() == kind &&
                          host->isWindowShowing();
               },
               "", nullptr, childAt(CommonPopupLayer::kTag), ""};
}

// The top window of the scene's popup layer (null without one).
inline engine::Node* topWindow(MainScene& s) {
    auto* layer = dynamic_cast<PopupLayer*>(s.getChildByTag(PopupLayer::kLayerTag));
    return layer != nullptr && !layer->getWindows().empty() ? layer->getWindows().back() : nullptr;
}

// A window of the scene's popup layer.
inline Row popupWindow(const char* name, std::function<void(PopupLayer&)> open,
                       std::function<bool(PopupLayer&)> shown) {
    return Row{name,
               [open](MainScene& s, SampleAnswers&) {
                   if (auto* layer = dynamic_cast<PopupLayer*>(s.getChildByTag(PopupLayer::kLayerTag))) open(*layer);
               },
               [shown](MainScene& s) {
                   auto* layer = dynamic_cast<PopupLayer*>(s.getChildByTag(PopupLayer::kLayerTag));
                   return layer != nullptr && shown(*layer);
               },
               "", nullptr, childAt(PopupLayer::kLayerTag), ""};
}


// The store's record of a tile of the sample world (its map answer delivered
// first), as the map hands it to the tile's popup; an empty record when the
// world has none there.
inline std::shared_ptr<TileData> sampleTile(SampleAnswers& sample, float x, float y) {
    // The world's answers have their handlers once the world's manager is up.
    WorldManager::getInstance();
    sample.deliver("nlm");
    WorldDataManager* store = WorldDataManager::getInstance();
    std::shared_ptr<TileData> tile = store != nullptr ? store->getTileData(WorldPoint{x, y, 1}) : nullptr;
    return tile ? tile : std::make_shared<TileData>();
}

// The piece the sample's hero wears and the gem in its first socket.
inline constexpr int kSampleWornPiece = 7001;
inline constexpr int kSampleWornGem = 60101;

// The player's alliance as its home has it at hand (its information
// delivered); empty without one.
inline std::string sampleAllianceAtHand(SampleAnswers& sample) {
    AllianceManager::getInstance();
    const auto member = AllianceDataManager::getInstance()->getMemberInfo();
    if (member == nullptr) return "";
    // Delivered once: an answer that came with nothing asked would answer
    // the screen's own earlier request.
    if (AllianceDataManager::getInstance()->getAllianceData(member->getAllianceId()) == nullptr) {
        sample.deliver("gai", {{"alliance_id", engine::Value(member->getAllianceId())}});
        SampleAnswers::stillFrames(2);
    }
    return member->getAllianceId();
}

// The first lot of the sample city open to build on (0 without one), as the
// city shows its lots.
inline int sampleEmptyLot(MainScene& scene) {
    VillageLayer* city = scene.getVillageLayer();
    if (city == nullptr) return 0;
    std::vector<int> ids;
    for (const auto& entry : city->getLotSprites()) ids.push_back(entry.first);
    std::sort(ids.begin(), ids.end());
    for (int id : ids) {
        BuildingPositionSprite* lot = city->getLotSprites().at(id);
        const auto row = BuildingConfigManager::getInstance()->getBuildingPosition(id);
        // Lock 0 is a closed lot.
        if (lot != nullptr && row != nullptr && lot->isEmpty() && row->getLock() != 0 &&
            BuildingPositionSprite::canBuildBuildingOnPosition(row)) {
            return id;
        }
    }
    return 0;
}

// The alliance war hall's type.
inline constexpr int kSampleWarHallType = 101300;

// The equipment the sample's heroes wear.
inline constexpr int kSampleEquipment = 70001;

// The chest of the sample's bag whose rewards the player chooses from.
inline constexpr int kSampleChooseOneChest = 220101;

// The sample's casino list, then the answer to the casino command, each
// handed to the GL thread.
inline void sampleCasinoAfter(SampleAnswers& sample, const char* command) {
    BuildingManager::getInstance();
    sample.deliver("gcin");
    sample.deliver(command);
    SampleAnswers::stillFrames(2);
}

// The sample world's monster and the monster's leavings.
inline constexpr float kMonsterX = 259, kMonsterY = 501;
inline constexpr float kMonsterResourceX = 253, kMonsterResourceY = 499;

// Where a window's callers put it: the stack's place, or the middle of the screen.
enum class Placing { Stacked, Middle };

// A window of the popup layer's stack, made and placed as its callers make and
// place it; the fill (may be empty) gives it the sample's data first, and the
// answers before (may be empty) come ahead of its making, for a window that
// reads its data as it is made; what comes once it is placed (may be empty)
// moves it on or gives it data its callers give after.
template <typename Window>
Row stackedWindow(const char* name, std::function<void(Window&, SampleAnswers&)> fill = nullptr,
                  std::function<void(SampleAnswers&)> before = nullptr, Placing placing = Placing::Stacked,
                  std::function<void(Window&, SampleAnswers&)> placed = nullptr) {
    Row row = popupWindow(name, nullptr, [](PopupLayer& p) {
        return !p.getWindows().empty() && dynamic_cast<Window*>(p.getWindows().back()) != nullptr &&
               p.getWindows().back()->isVisible();
    });
    row.node = topWindow;
    row.open = [fill, before, placing, placed](MainScene& s, SampleAnswers& sample) {
        auto* layer = dynamic_cast<PopupLayer*>(s.getChildByTag(PopupLayer::kLayerTag));
        if (layer == nullptr) return;
        if (before) before(sample);
        if (Window* window = Window::create()) {
            if (fill) fill(*window, sample);
            if (placing == Placing::Middle) {
                WindowController::getInstance()->showWindowInMiddle(window);
            } else {
                layer->showWindow(window);
            }
            if (placed) placed(*window, sample);
        }
    };
    return row;
}

// The stronghold level-up push of the sample's stronghold (level 5): the
// level reached and what it granted.
inline engine::ValueMap sampleStrongholdLevelup() {
    return engine::ValueMap{
        {"level", engine::Value(5)},
        {"reward_content",
         engine::Value(engine::ValueMap{
             {"wood", engine::Value(5000)},
             {"food", engine::Value(5000)},
             {"item_array", engine::Value(engine::ValueVector{engine::Value(engine::ValueMap{
                                {"id", engine::Value(210001)}, {"nums", engine::Value(2)}})})}})}};
}

// The hero level push of the sample's hero (level 3 to 4), as its handler
// reads it into the hero and hands it on.
inline engine::ValueMap sampleHeroLevelup() {
    return engine::ValueMap{{"level", engine::Value(4)},       {"hero_head", engine::Value(1)},
                            {"add_power", engine::Value(1200)}, {"add_skill_point", engine::Value(1)},
                            {"add_monster_point", engine::Value(0)}};
}

// A window that a controller shows for a notice: the notice posted with the
// map its push carries, as the push's handler posts it.
template <typename Window>
Row noticedWindow(const char* name, std::function<void()> observer, const char* notice,
                  std::function<engine::ValueMap()> push) {
    Row row = stackedWindow<Window>(name);
    row.open = [observer, notice, push](MainScene&, SampleAnswers&) {
        observer();
        engine::ValueMap map = push();
        engine::NotificationCenter::getInstance().postNotification(notice, &map);
        SampleAnswers::stillFrames(2);
    };
    return row;
}

// A window that a screen of the game shows for a server answer: the answers
// delivered, and the game's own caller shows it.
template <typename Window>
Row answeredWindow(const char* name, std::function<void(SampleAnswers&)> answers) {
    Row row = stackedWindow<Window>(name);
    row.open = [answers](MainScene&, SampleAnswers& sample) {
        answers(sample);
        SampleAnswers::stillFrames(2);
    };
    return row;
}

// The first mail of the sample's boxes (the login's answer delivered first)
// that the test wants, with its box; null without one.
inline std::pair<std::shared_ptr<MailData>, MailType> firstSampleMail(
    SampleAnswers& sample, const std::function<bool(const MailData&)>& wanted) {
    sample.deliverFromLogin("eglbnt");
    SampleAnswers::stillFrames(2);
    MailDataManager* store = MailDataManager::getInstance();
    if (store == nullptr) return {nullptr, kMailTypeInbox};
    for (int box = kMailTypeInbox; box <= kMailTypeGatherReport; ++box) {
        const std::shared_ptr<MailListData> list = store->getMailListData(static_cast<MailType>(box));
        if (list == nullptr) continue;
        for (const std::shared_ptr<MailData>& mail : list->getMails()) {
            if (mail != nullptr && wanted(*mail)) return {mail, static_cast<MailType>(box)};
        }
    }
    return {nullptr, kMailTypeInbox};
}

// The first mail of the sample's boxes whose sub-type the screen shows,
// opened as a tap on its row in the box opens it; nothing without one.
inline void openSampleMail(SampleAnswers& sample, std::initializer_list<int> subTypes) {
    const auto& opens = MailCommands::openMailCommands();
    const auto found = firstSampleMail(sample, [&subTypes, &opens](const MailData& mail) {
        return std::find(subTypes.begin(), subTypes.end(), mail.getSubType()) != subTypes.end() &&
               opens.find(mail.getSubType()) != opens.end();
    });
    if (found.first == nullptr) return;
    opens.at(found.first->getSubType())(found.first, found.second, kMailDataPlaceList);
}

// The id of the sample's first battle report (0 without one).
inline constexpr int kBattleReportSubType = 12;
inline int sampleBattleReportId(SampleAnswers& sample) {
    const auto found =
        firstSampleMail(sample, [](const MailData& mail) { return mail.getSubType() == kBattleReportSubType; });
    return found.first != nullptr ? found.first->getId() : 0;
}

// Every screen of the main scene's registry, by its tag, opened the way its
// callers open it, with the sample's data where the opener takes some.
inline std::vector<Row> registryRows() {
    using S = MainScene;
    using A = SampleAnswers;
    return {
        screen<ItemLayer>("ItemLayer", 30, &S::showItemLayer),
        screen<NewBuildingLayer>("NewBuildingLayer", 51,
                                 [](S& s, A&) {
                                     const auto buildings = city_screens::oneOfEachType();
                                     if (!buildings.empty()) s.showNewBuildingLayer(buildings.front());
                                 }),
        screen<BuildingHeadquartersBuffLayer>("BuildingHeadquartersBuffLayer", 52,
                                              [](S& s, A&) { s.showBuildingHeadquartersBuffLayer(); }),
        // As the world menu opens it: the bookmarks asked for first.
        screen<WorldBookmarkLayer>("WorldBookmarkLayer", 160,
                                   [](S& s, A&) {
                                       WorldBookmarkLayer::showBookmarks();
                                       s.showWorldBookmarkLayer();
                                   }),
        screen<RechargeLayer>("RechargeLayer", 170, [](S& s, A&) { s.showRechargeLayer(); }),
        [] {
            Row row = screen<MarchQueueLayer>("MarchQueueLayer", 180, &S::showMarchQueueLayer);
            row.blankWhy =
                "the sample player has no march out at the login (its \"gmq\" answers an empty list); the walk "
                "pictures the list with its march";
            return row;
        }(),
        // As the HUD's quest button opens it.
        screen<TaskLayer>("TaskLayer", 190,
                          [](S& s, A&) {
                              if (TaskLayer* tasks = s.getTaskLayer()) tasks->updateTask();
                              s.showTaskLayer();
                          }),
        // The detail of a quest of the sample's quest list.
        screen<TaskDetailLayer>("TaskDetailLayer", 200,
                                [](S& s, A& sample) {
                                    sample.deliver("gql");
                                    A::stillFrames(2);
                                    s.showTaskDetailLayer(1004);
                                }),
        // The kingdom's channel, as a tap on the HUD's chat bar opens it once
        // the bar has the channel's last lines (its "gcml" answered).
        screen<ChatLayer>("ChatLayer", 210,
                          [](S& s, A& sample) {
                              sample.deliver("gcml", {{"chat_channel", engine::Value(MenuBottomWidget::kWorldChannel)}});
                              A::stillFrames(2);
                              if (ChatLayer* chat = s.getChatLayer()) chat->updateChannel(MenuBottomWidget::kWorldChannel);
                              s.showChatLayer();
                          }),
        screen<SettingLayer>("SettingLayer", 220, &S::showSettingLayer),
        // A march to the sample world's monster, as the tile's popup sets it up.
        screen<WorldBattleLayer>("WorldBattleLayer", 290,
                                 [](S& s, A& sample) {
                                     const std::shared_ptr<TileData> monster = sampleTile(sample, kMonsterX, kMonsterY);
                                     if (WorldBattleLayer* setup = s.getBattleLayer()) {
                                         setup->lazyUpdateTileData(monster, WorldPoint{kMonsterX, kMonsterY, 1});
                                     }
                                     s.showBattleLayer();
                                 }),
        // The sample's first recipe, as its forge button in the recipe list opens it.
        screen<NewEquipmentForgeLayer>("NewEquipmentForgeLayer", 300,
                                       [](S& s, A&) {
                                           if (NewEquipmentForgeLayer* forge = s.getNewEquipmentForgeLayer()) {
                                               forge->updateForge(70001);
                                           }
                                           s.showNewEquipmentForgeLayer();
                                       }),
        // The first slot the lord holds equipment for, as a tap on that slot of the hero screen opens it.
        screen<NewPlaceInfoLayer>("NewPlaceInfoLayer", 320,
                                  [](S& s, A& sample) {
                                      NewPlaceInfoLayer::Infos infos;
                                      const EquipmentPos pos = firstHeldSlot(sample, infos);
                                      if (!infos.empty()) {
                                          if (NewPlaceInfoLayer* place = s.getNewPlaceInfoLayer()) place->updatePlace(pos);
                                      }
                                      s.showNewPlaceInfoLayer();
                                  }),
        // The categories, as the bottom menu's mail button builds and shows them.
        screen<NewMailLayer>("NewMailLayer", 420,
                             [](S& s, A&) {
                                 if (NewMailLayer* mail = s.getNewMailLayer()) mail->updateMail();
                                 s.showNewMailLayer();
                             }),
        // The sample's first report, as a tap on its row in its box opens it.
        screen<NewMailReportLayer>("NewMailReportLayer", 430,
                                   [](S&, A& sample) { openSampleMail(sample, {5, 6, 7, 9, 10, 11, 12, 16, 24}); }),
        screen<ResourceShopLayer>("ResourceShopLayer", 470,
                                  [](S& s, A&) { s.showResourceShopLayer({ResourceType::WOOD}); }),
        screen<NewAllianceWarLayer>("NewAllianceWarLayer", 540, &S::showNewAllianceWarLayer),
        // The first ranking of the category list's first tab, as its row opens it.
        screen<RankLayer>("RankLayer", 660,
                          [](S& s, A&) {
                              ConfigManager* config = ConfigManager::getInstance();
                              const std::vector<RankDesc*> ranks =
                                  config != nullptr ? RankDesc::getRankDescsOfTab(config->getRankDescs(), 0)
                                                    : std::vector<RankDesc*>{};
                              RankLayer* ranking = s.getRankLayer();
                              if (ranking != nullptr && !ranks.empty() && ranks.front() != nullptr) {
                                  ranking->updateRank(0, ranks.front()->getType(), ranks.front()->getName());
                              }
                              s.showRankLayer();
                          }),
        // The hero's purchase of energy, as the hero screen opens it.
        screen<ItemPurchaseLayer>("ItemPurchaseLayer", 700,
                                  [](S& s, A&) {
                                      if (ItemPurchaseLayer* purchase = s.getItemPurchaseLayer()) {
                                          purchase->updatePurchaseItems(WorldController::kHeroEnergyPurchase);
                                      }
                                      s.showItemPurchaseLayer();
                                  }),
        // The speed-up item the sample's tables sell, one of it.
        screen<UpgradeBuildingShopLayer>("UpgradeBuildingShopLayer", 710,
                                         [](S& s, A&) { s.showUpgradeBuildingShopLayer(200001, 1); }),
        // The scout research tab, as the research controller opens it.
        screen<BuildingResearchLayer>("BuildingResearchLayer", 780,
                                      [](S& s, A&) {
                                          if (BuildingResearchLayer* research = s.getBuildingResearchLayer()) {
                                              research->updateResearch(ResearchController::kScoutResearchCategory,
                                                                       nullptr);
                                          }
                                          s.showBuildingResearchLayer();
                                      }),
        screen<SettingLanguageLayer>("SettingLanguageLayer", 800, &S::showSettingLanguageLayer),
        screen<SettingPushLayer>("SettingPushLayer", 820, &S::showSettingPushLayer),
        screen<SettingTranslationLayer>("SettingTranslationLayer", 810, &S::showSettingTranslationLayer),
        // Over a device that tells its UID and build, as a phone's host does.
        [] {
            Row row = screen<SettingHelpLayer>("SettingHelpLayer", 840, [](S& s, A&) {
                sampleDeviceSlot().put(&sampleDevice());
                s.showSettingHelpLayer();
            });
            row.close = [](S&) { sampleDeviceSlot().end(); };
            return row;
        }(),
        screen<SettingSoundLayer>("SettingSoundLayer", 850, &S::showSettingSoundLayer),
        // The blacklist asked for as the settings list asks for it.
        screen<SettingBlacklistLayer>("SettingBlacklistLayer", 860,
                                      [](S& s, A&) {
                                          s.showSettingBlacklistLayer();
                                          if (SettingBlacklistLayer* blacklist = s.getSettingBlacklistLayer()) {
                                              blacklist->updateBlackList();
                                          }
                                      }),
        screen<SettingSocialLayer>("SettingSocialLayer", 870, &S::showSettingSocialLayer),
        // The sample alliance's first war, as a tap on its row of the war list opens it.
        screen<NewAllianceWarDetailLayer>("NewAllianceWarDetailLayer", 880,
                                          [](S& s, A& sample) {
                                              AllianceManager::getInstance();
                                              sample.deliver("gawl");
                                              A::stillFrames(2);
                                              if (NewAllianceWarDetailLayer* detail = s.getNewAllianceWarDetailLayer()) {
                                                  detail->updateWarDetail(951);
                                              }
                                              s.showNewAllianceWarDetailLayer();
                                          }),
        // The gem of the piece the sample's hero wears, as its remove button on the equipment screen opens it.
        screen<RemoveGemLayer>("RemoveGemLayer", 900,
                               [](S& s, A& sample) {
                                   EquipmentManager::getInstance();
                                   sample.deliver("ob");
                                   A::stillFrames(2);
                                   if (RemoveGemLayer* removal = s.getRemoveGemLayer()) {
                                       removal->updateItems(kSampleWornPiece, 1, kSampleWornGem);
                                   }
                                   s.showRemoveGemLayer();
                               }),
        // The first empty lot of the sample city, as a tap on it opens the list.
        screen<BuildingConstructionListLayer>("BuildingConstructionListLayer", 950,
                                              [](S& s, A&) {
                                                  BuildingConstructionListLayer* list =
                                                      s.getBuildingConstructionListLayer();
                                                  const int lot = sampleEmptyLot(s);
                                                  if (list != nullptr && lot != 0) list->updateBuildingItems(lot);
                                                  s.showBuildingConstructionListLayer();
                                              }),
        // The sample stronghold's next level, as the upgrade button of its screen opens it.
        screen<NewBuildingUpgradeLayer>("NewBuildingUpgradeLayer", 970,
                                        [](S& s, A&) {
                                            const std::shared_ptr<Building> stronghold =
                                                Building::getHighestLevelBuilding(Building::TYPE_STRONGHOLD);
                                            NewBuildingUpgradeLayer* upgrade = s.getNewBuildingUpgradeLayer();
                                            if (upgrade != nullptr && stronghold != nullptr) {
                                                upgrade->updateUpgrade(stronghold->getId());
                                            }
                                            s.showNewBuildingUpgradeLayer();
                                        }),
        // The inbox, as the mail screen's box list opens it.
        screen<MailOverviewLayer>("MailOverviewLayer", 1000,
                                  [](S& s, A& sample) {
                                      sample.deliverFromLogin("eglbnt");
                                      A::stillFrames(2);
                                      if (MailOverviewLayer* overview = s.getMailOverviewLayer()) {
                                          overview->setMailType(kMailTypeInbox);
                                          overview->updateMails();
                                      }
                                      s.showMailOverviewLayer();
                                  }),
        screen<MailAllianceInvitationLayer>("MailAllianceInvitationLayer", 1010,
                                            [](S&, A& sample) { openSampleMail(sample, {3}); }),
        screen<MailTutorialLayer>("MailTutorialLayer", 1020,
                                  [](S&, A& sample) { openSampleMail(sample, {2, 27, 28, 29, 30}); }),
        screen<MailSystemRewardLayer>("MailSystemRewardLayer", 1030,
                                      [](S&, A& sample) {
                                          openSampleMail(sample, {13, 14, 19, 20, 21, 22, 25, 26, 31, 32, 33, 34});
                                      }),
        // A new mail, as the write button of the mail screen opens it.
        screen<MailWriteLayer>("MailWriteLayer", 1050,
                               [](S& s, A&) {
                                   if (MailWriteLayer* compose = s.getMailWriteLayer()) {
                                       compose->setOriginalMail(MailWriteLayer::NEW_MAIL, 0);
                                   }
                                   s.showMailWriteLayer();
                               }),
        // The gather box, as its row of the mail categories opens it.
        screen<MailReportResourceGatherLayer>("MailReportResourceGatherLayer", 1060,
                                              [](S& s, A& sample) {
                                                  sample.deliverFromLogin("eglbnt");
                                                  A::stillFrames(2);
                                                  if (MailReportResourceGatherLayer* gather =
                                                          s.getMailReportResourceGatherLayer()) {
                                                      gather->updateMail();
                                                  }
                                                  s.showMailReportResourceGatherLayer();
                                              }),
        screen<MailAddLordLayer>("MailAddLordLayer", 1080, &S::showMailAddLordLayer),
        screen<MailDetailLayer>("MailDetailLayer", 1090, [](S&, A& sample) { openSampleMail(sample, {1, 23}); }),
        screen<MailWriteAttachmentLayer>("MailWriteAttachmentLayer", 1100, &S::showMailWriteAttachmentLayer),
        // The thread of the sample's inbox letter with replies, as a tap on its row in the inbox opens it.
        screen<MailReplyOverviewLayer>("MailReplyOverviewLayer", 1110,
                                       [](S& s, A& sample) {
                                           sample.deliverFromLogin("eglbnt");
                                           sample.deliverFromLogin("eglg");
                                           A::stillFrames(2);
                                           const std::shared_ptr<MailListData> inbox =
                                               MailDataManager::getInstance()->getMailListData(kMailTypeInbox);
                                           std::shared_ptr<MailData> letter;
                                           for (const std::shared_ptr<MailData>& mail :
                                                inbox != nullptr ? inbox->getMails() : MailListData::Mails{}) {
                                               if (letter == nullptr && mail != nullptr && mail->getMessageSize() >= 2) {
                                                   letter = mail;
                                               }
                                           }
                                           MailReplyOverviewLayer* thread = s.getMailReplyOverviewLayer();
                                           if (thread != nullptr && letter != nullptr) {
                                               thread->setMailType(kMailTypeInbox);
                                               thread->setReplyId(letter->getReplyId());
                                               thread->updateMails();
                                           }
                                           s.showMailReplyOverviewLayer();
                                       }),
        screen<NewAllianceLayer>("NewAllianceLayer", 1130, &S::showNewAllianceLayer),
        screen<NewAllianceCommentLayer>("NewAllianceCommentLayer", 1132,
                                        [](S& s, A&) {
                                            s.showNewAllianceCommentLayer(
                                                AllianceDataManager::getInstance()->getAllianceId());
                                        }),
        screen<NewAllianceCommentWriteLayer>("NewAllianceCommentWriteLayer", 1133,
                                             [](S& s, A&) {
                                                 s.showNewAllianceCommentWriteLayer(
                                                     AllianceDataManager::getInstance()->getAllianceId());
                                             }),
        screen<NewAllianceGiftLayer>("NewAllianceGiftLayer", 1134, &S::showNewAllianceGiftLayer),
        screen<NewAllianceHelpLayer>("NewAllianceHelpLayer", 1135, &S::showNewAllianceHelpLayer),
        // The sample alliance's members, as the members entry of the alliance home opens them.
        screen<NewAllianceMemberLayer>("NewAllianceMemberLayer", 1140,
                                       [](S& s, A& sample) {
                                           const std::string id = sampleAllianceAtHand(sample);
                                           NewAllianceMemberLayer* members = s.getNewAllianceMemberLayer();
                                           if (!id.empty() && members != nullptr) members->updateMembers(id);
                                           s.showNewAllianceMemberLayer();
                                       }),
        // A caravan to the sample alliance's second member.
        screen<NewAllianceCaravanLayer>("NewAllianceCaravanLayer", 1150,
                                        [](S& s, A&) { s.showNewAllianceCaravanLayer("1000051"); }),
        screen<NewAllianceSummaryLayer>("NewAllianceSummaryLayer", 1155,
                                        [](S& s, A&) {
                                            s.showNewAllianceSummaryLayer(
                                                AllianceDataManager::getInstance()->getAllianceId());
                                        }),
        screen<NewAllianceManageLayer>("NewAllianceManageLayer", 1156, &S::showNewAllianceManageLayer),
        screen<NewAllianceSearchLayer>("NewAllianceSearchLayer", 1160, &S::showNewAllianceSearchLayer),
        screen<NewJoinAllianceLayer>("NewJoinAllianceLayer", 1161, [](S& s, A&) { s.showNewJoinAllianceLayer(true); }),
        screen<NewAllianceLanguageLayer>("NewAllianceLanguageLayer", 1170, &S::showNewAllianceLanguageLayer),
        screen<NewAllianceFlagLayer>("NewAllianceFlagLayer", 1180, &S::showNewAllianceFlagLayer),
        screen<NewAllianceShopLayer>("NewAllianceShopLayer", 1190, &S::showNewAllianceShopLayer),
        screen<NewAllianceRackLayer>("NewAllianceRackLayer", 1200,
                                     [](S& s, A&) {
                                         if (NewAllianceRackLayer* rack = s.getNewAllianceRackLayer()) {
                                             rack->updateRack(ALLIANCE_SHOP_MODE_PURCHASE);
                                         }
                                         s.showNewAllianceRackLayer();
                                     }),
        screen<NewAllianceShopHistoryLayer>("NewAllianceShopHistoryLayer", 1230, &S::showNewAllianceShopHistoryLayer),
        screen<NewAllianceInvitationLayer>("NewAllianceInvitationLayer", 1240, &S::showNewAllianceInvitationLayer),
        // The sample's own alliance, as its row of a list opens its profile.
        screen<AllianceManageProfileLayer>("AllianceManageProfileLayer", 1250,
                                           [](S& s, A& sample) {
                                               const std::string id = sampleAllianceAtHand(sample);
                                               if (AllianceManageProfileLayer* profile = s.getAllianceManageProfileLayer()) {
                                                   profile->updateAllianceProfile(id);
                                               }
                                               s.showAllianceManageProfileLayer();
                                           }),
        // The lord's own profile, as the HUD's portrait opens it.
        screen<NewLordInfoLayer>("NewLordInfoLayer", 1260,
                                 [](S& s, A&) {
                                     if (NewLordInfoLayer* profile = s.getNewLordInfoLayer()) {
                                         profile->updateLordInfo(GameUser::getInstance()->getId());
                                     }
                                     s.showNewLordInfoLayer();
                                 }),
        screen<NewAllianceRankLayer>("NewAllianceRankLayer", 1270, &S::showAllianceManageRankLayer),
        screen<AllianceBlacklistLayer>("AllianceBlacklistLayer", 1280, &S::showAllianceBlacklistLayer),
        screen<AllianceBlacklistSearchLayer>("AllianceBlacklistSearchLayer", 1290, &S::showAllianceBlacklistSearchLayer),
        screen<AllianceManageDescLayer>("AllianceManageDescLayer", 1300, &S::showAllianceManageDescLayer),
        // The sample alliance's members, as its profile's members button opens them.
        screen<AllianceManageMemberLayer>("AllianceManageMemberLayer", 1310,
                                          [](S& s, A& sample) {
                                              const std::string id = sampleAllianceAtHand(sample);
                                              if (AllianceManageMemberLayer* members = s.getAllianceManageMemberLayer()) {
                                                  members->updateMembers(id);
                                              }
                                              s.showAllianceManageMemberLayer();
                                          }),
        screen<AllianceManageLanguageLayer>("AllianceManageLanguageLayer", 1320, &S::showAllianceManageLanguageLayer),
        screen<AllianceManageFlagLayer>("AllianceManageFlagLayer", 1330, &S::showAllianceManageFlagLayer),
        // Reached from the alliance home, which has the player's alliance at hand.
        screen<AllianceManageInfoLayer>("AllianceManageInfoLayer", 1340,
                                        [](S& s, A& sample) {
                                            const auto member = AllianceDataManager::getInstance()->getMemberInfo();
                                            if (member != nullptr) {
                                                sample.deliver("gai", {{"alliance_id",
                                                                        engine::Value(member->getAllianceId())}});
                                            }
                                            A::stillFrames(2);
                                            s.showAllianceManageInfoLayer();
                                        }),
        screen<AllianceManageRecruitLayer>("AllianceManageRecruitLayer", 1350, &S::showAllianceManageRecruitLayer),
        screen<AllianceManageDismissLayer>("AllianceManageDismissLayer", 1360, &S::showAllianceManageDismissLayer),
        screen<AllianceManageTransferLayer>("AllianceManageTransferLayer", 1370, &S::showAllianceManageTransferLayer),
        screen<AllianceManageQuitLayer>("AllianceManageQuitLayer", 1371, &S::showAllianceManageQuitLayer),
        screen<VipLayer>("VipLayer", 1380, &S::showVipLayer),
        // The player's own level, as its tile on the VIP screen (which asked for the VIP state) opens it.
        screen<VipInfoPageLayer>("VipInfoPageLayer", 1390,
                                 [](S& s, A& sample) {
                                     VipManager::getInstance();
                                     sample.deliver("gvi");
                                     A::stillFrames(2);
                                     const std::shared_ptr<VipData> vip = GameUser::getInstance()->getVipData();
                                     const int level = vip != nullptr ? vip->getLevel() : 0;
                                     if (VipInfoPageLayer* pages = s.getVipInfoPageLayer()) {
                                         pages->scrollToPage(std::max(level, 1) - 1);
                                     }
                                     s.showVipInfoPageLayer();
                                     // The turn to the page settles, as the player sees it.
                                     for (int i = 0; i < 4; ++i) {
                                         engine::Director::getInstance().step(engine::PageView::kPageTurnDuration / 2);
                                     }
                                 }),
        // The VIP point items, as the VIP screen opens them.
        screen<VipItemLayer>("VipItemLayer", 1400,
                             [](S& s, A&) {
                                 if (VipItemLayer* items = s.getVipItemLayer()) {
                                     items->changeViewFor(VipItemLayer::POINTS);
                                 }
                                 s.showVipItemLayer();
                             }),
        // The wood items, as the HUD's wood counter opens them.
        screen<ItemResourceLayer>("ItemResourceLayer", 1420,
                                  [](S& s, A&) {
                                      if (ItemResourceLayer* items = s.getItemResourceLayer()) {
                                          items->updateResource(ResourceType::WOOD);
                                      }
                                      s.showItemResourceLayer();
                                  }),
        // The daily quests, as the quest entrance opens them.
        screen<TickTaskLayer>("TickTaskLayer", 1430,
                              [](S& s, A&) {
                                  if (TickTaskLayer* tasks = s.getTickTaskLayer()) {
                                      tasks->fetchAndUpdate(QuestDataManager::kDaily);
                                  }
                                  s.showTickTaskLayer();
                              }),
        // As the smithy's recipe button opens it.
        screen<RecipeCategoryLayer>("RecipeCategoryLayer", 1440,
                                    [](S& s, A&) {
                                        if (RecipeCategoryLayer* recipes = s.getRecipeCategoryLayer()) {
                                            recipes->updateReceipes();
                                        }
                                        s.showRecipeCategoryLayer();
                                    }),
        // The recipes of the first special type, as its row in the special recipes opens them.
        screen<RecipeLayer>("RecipeLayer", 1450,
                            [](S& s, A& sample) {
                                smithyAtHand(sample);
                                const auto types = SpecialRecipeTableViewLayer::getRecipeItemConfigs(firstRecipeTab());
                                if (RecipeLayer* recipes = s.getRecipeLayer(); recipes != nullptr && !types.empty()) {
                                    recipes->updateRecipe(types.front().typeName,
                                                          SpecialRecipeTableViewLayer::getEquipments(types.front().typeName));
                                }
                                s.showRecipeLayer();
                            }),
        // The sample's march on its way to the city, as a tap on its row of the watchtower's list opens it.
        screen<NewBuildingTowerInfoLayer>("NewBuildingTowerInfoLayer", 1460, [](S& s, A& sample) {
            BuildingManager::getInstance();
            sample.deliver("ost");
            A::stillFrames(2);
            const auto alarms = BattleDataManager::getInstance()->getSentryAlarmPageData();
            int level = 1;
            for (const std::shared_ptr<Building>& building : city_screens::oneOfEachType()) {
                if (building->getItemId() == 100300) level = building->getLevel();
            }
            NewBuildingTowerInfoLayer* info = s.getNewBuildingTowerInfoLayer();
            if (info != nullptr && alarms != nullptr && !alarms->getMarchQueue().empty()) {
                info->updateInfo(level, alarms->getMarchQueue().front());
            }
            s.showNewBuildingTowerInfoLayer();
        }),
        // The smithy's item screens, as its item buttons open them (each asks for the smithy's state itself).
        screen<CombineLayer>("CombineLayer", 1461,
                             [](S& s, A&) {
                                 if (CombineLayer* combine = s.getCombineLayer()) combine->updateCombine();
                                 s.showCombineLayer();
                             }),
        screen<InventoryLayer>("InventoryLayer", 1470,
                               [](S& s, A&) {
                                   if (InventoryLayer* bag = s.getInventoryLayer()) bag->updateInventory();
                                   s.showInventoryLayer();
                               }),
        // The lord's first piece that fits a slot, as the slot's screen opens it.
        screen<EquipmentLayer>("EquipmentLayer", 1480,
                               [](S& s, A& sample) {
                                   NewPlaceInfoLayer::Infos infos;
                                   firstHeldSlot(sample, infos);
                                   if (!infos.empty()) {
                                       EquipmentLayer* piece = s.getEquipmentLayer();
                                       if (piece != nullptr) piece->updateEquipment(infos.front().id);
                                   }
                                   s.showEquipmentLayer();
                               }),
        screen<GemMaterialInventoryLayer>("GemMaterialInventoryLayer", 1490,
                                          [](S& s, A&) {
                                              if (GemMaterialInventoryLayer* bag = s.getGemMaterialInventoryLayer()) {
                                                  bag->updateInventory();
                                              }
                                              s.showGemMaterialInventoryLayer();
                                          }),
        // The first recipe category's special types, as its row in the recipe list opens them.
        screen<SpecialRecipeLayer>("SpecialRecipeLayer", 1500,
                                   [](S& s, A& sample) {
                                       smithyAtHand(sample);
                                       if (SpecialRecipeLayer* special = s.getSpecialRecipeLayer()) {
                                           special->updateRecipe(firstRecipeTab());
                                       }
                                       s.showSpecialRecipeLayer();
                                   }),
        [] {
            Row row = screen<NewBuildingPrisonInfoLayer>("NewBuildingPrisonInfoLayer", 1501,
                                                         &S::showNewBuildingPrisonInfoLayer);
            row.blankWhy = "the sample's prison holds no captive (its \"gcal\" answers an empty list) and the screen "
                           "is filled from a captive's row (the prison screens are driven over captives in their own "
                           "tests)";
            return row;
        }(),
        screen<NewEventEntranceLayer>("NewEventEntranceLayer", 1510, &S::showNewEventEntranceLayer),
        // The sample's first running event, as a tap on its row of the entrance opens it.
        screen<NewEventLayer>("NewEventLayer", 1520,
                              [](S& s, A& sample) {
                                  EventManager::getInstance();
                                  sample.deliver("gei");
                                  A::stillFrames(2);
                                  EventDataManager* store = EventDataManager::getInstance();
                                  const auto events = store != nullptr ? store->getEventInfoDatas() : nullptr;
                                  if (events != nullptr) {
                                      for (const auto& entry : *events) {
                                          const std::shared_ptr<EventInfoData>& event = entry.second;
                                          if (event == nullptr || (event->getStatus() != 2 && event->getStatus() != 3)) {
                                              continue;
                                          }
                                          if (NewEventLayer* page = s.getNewEventLayer()) {
                                              page->updateView4Type(event->getType(), false);
                                          }
                                          break;
                                      }
                                  }
                                  s.showNewEventLayer();
                              }),
        screen<ChangeNameLayer>("ChangeNameLayer", 1530, &S::showChangeNameLayer),
        // The speed-up of the sample's busy building queue, as the queue panel opens it.
        screen<BoostLayer>("BoostLayer", 1540,
                           [](S& s, A&) {
                               std::shared_ptr<IQueue> busy;
                               for (const auto& entry : BuildingDataManager::getInstance()->getBuildingQueues()) {
                                   if (entry.second != nullptr && entry.second->isBusy()) busy = entry.second;
                               }
                               if (BoostLayer* boost = s.getBoostLayer()) {
                                   boost->updateBoostLayer(busy, BoostLayer::BUILDING, "201800", false);
                               }
                               s.showBoostLayer();
                           }),
        // As the lord's profile opens it to change his portrait.
        screen<LordHeadsLayer>("LordHeadsLayer", 1550,
                               [](S& s, A&) {
                                   if (LordHeadsLayer* heads = s.getLordHeadsLayer()) heads->updateHeads();
                                   s.showLordHeadsLayer();
                               }),
        screen<NewEventAllianceMemberLayer>("NewEventAllianceMemberLayer", 1570, &S::showNewEventAllianceMemberLayer),
        // The lord's own graves and boosts, as his profile's buttons open them.
        [] {
            Row row = screen<GraveLayer>("GraveLayer", 1580, [](S& s, A&) {
                if (GraveLayer* grave = s.getGraveLayer()) grave->updateGrave(GameUser::getInstance()->getId());
                s.showGraveLayer();
            });
            row.blankWhy = "the sample city has no grave, which the screen shows (the grave screens are driven over a "
                           "city with one in their own tests)";
            return row;
        }(),
        screen<LordBoostsLayer>("LordBoostsLayer", 1610,
                                [](S& s, A&) {
                                    if (LordBoostsLayer* boosts = s.getLordBoostsLayer()) boosts->updateBoosts();
                                    s.showLordBoostsLayer();
                                }),
        // The lord's own wall, as his profile's comments button opens it.
        screen<UserCommentLayer>("UserCommentLayer", 1620,
                                 [](S& s, A&) {
                                     if (UserCommentLayer* wall = s.getUserCommentLayer()) {
                                         wall->updateComments(GameUser::getInstance()->getId());
                                     }
                                     s.showUserCommentLayer();
                                 }),
        // A comment on the lord's own wall, as the wall's write button opens it.
        screen<WriteUserCommentLayer>("WriteUserCommentLayer", 1630,
                                      [](S& s, A&) {
                                          if (WriteUserCommentLayer* write = s.getWriteUserCommentLayer()) {
                                              write->updateComments(GameUser::getInstance()->getId(),
                                                                    GameUser::getInstance()->getWorldServerId());
                                          }
                                          s.showWriteUserCommentLayer();
                                      }),
        screen<JUXAccountLayer>("JUXAccountLayer", 1640, [](S&, A&) { JUXAccountLayer::openFromScene(); }),
        screen<ModifyEmailLayer>("ModifyEmailLayer", 1650, &S::showModifyEmailLayer),
        screen<JUXAccountPinCodeLayer>("JUXAccountPinCodeLayer", 1660,
                                       [](S&, A&) { JUXAccountPinCodeLayer::openFromScene(); }),
        // The players' tab, as the settings' leaderboards row opens it.
        screen<RankCategoryLayer>("RankCategoryLayer", 1670,
                                  [](S& s, A&) {
                                      if (RankCategoryLayer* ranks = s.getRankCategoryLayer()) ranks->updateCategory(0);
                                      s.showRankCategoryLayer();
                                  }),
        screen<SettingChangeServerLayer>("SettingChangeServerLayer", 1690, &S::showSettingChangeServerLayer),
        screen<NewAllianceFlagConfirmLayer>("NewAllianceFlagConfirmLayer", 1700, &S::showNewAllianceFlagConfirmLayer),
        screen<WorldKingdomTitleLayer>("WorldKingdomTitleLayer", 1720, &S::showWorldKingdomTitleLayer),
        // The dismiss screen on the first unit of the sample's barracks.
        screen<SoldierDismissLayer>("SoldierDismissLayer", 9050,
                                    [](S& s, A&) {
                                        s.showSoldierDismissLayer();
                                        if (SoldierDismissLayer* dismiss = s.getSoldierDismissLayer()) {
                                            dismiss->showDismissLayerWindow(1001, 100, SoldierDismissLayer::kSoldiers);
                                        }
                                    }),
        // The popup hosts, each with a window of one of their callers (the
        // rows "common: ..." go through every window of the common host).
        // The rename item's offer, as the chat's rename opens it.
        screen<NewAlliancePopupLayer>("NewAlliancePopupLayer", 10011,
                                      [](S&, A&) {
                                          NewAlliancePopupLayer::showUseItemConfirm(ChatLayer::kRenameItem, [] {});
                                      }),
        // The world map's tile information, as its info button opens it.
        screen<CommonPopupLayer>("CommonPopupLayer", 10021,
                                 [](S&, A&) { CommonPopupLayer::showLargeInfo("300211", "300212"); }),
        // The sample war hall's levels, as the war list's information button opens them.
        screen<NewBuildingDetailPopupLayer>("NewBuildingDetailPopupLayer", 10022,
                                            [](S&, A&) {
                                                const std::shared_ptr<Building> hall =
                                                    Building::getHighestLevelBuilding(kSampleWarHallType);
                                                if (hall != nullptr) {
                                                    NewBuildingDetailPopupLayer::showBuildingDetailInfo(
                                                        hall->getId(), hall->getItemId());
                                                }
                                                // Its list's sheet lands.
                                                landPictures();
                                            }),
        // The recipe list's information, as its info button opens it.
        screen<IronSimithPopupLayer>("IronSimithPopupLayer", 10023,
                                     [](S&, A&) { IronSimithPopupLayer::showRecipeInfo("142200", "142204"); }),
        // Another member's row of the sample alliance's event ranking, as a tap on it opens the dialog.
        screen<NewEventAllianceMemberInfoDialog>(
            "NewEventAllianceMemberInfoDialog", 20000,
            [](S&, A& sample) {
                EventManager::getInstance();
                sample.deliver("gaaed", {{"alliance_id", engine::Value(AllianceDataManager::getInstance()->getMyAllianceId())}});
                A::stillFrames(2);
                for (const EventMemberScore& row : EventDataManager::getInstance()->getEventMemberScores()) {
                    if (row.id == GameUser::getInstance()->getId()) continue;
                    NewEventAllianceMemberInfoDialog::show(row);
                    break;
                }
            }),
        // The sample's online prize as the claim's answer leaves it counting
        // down, as a tap on the HUD's chest opens it.
        screen<OnlinePrizeRewardDialog>("OnlinePrizeRewardDialog", 20030,
                                        [](S&, A& sample) {
                                            UserManager::getInstance();
                                            sample.deliver("gopr");
                                            A::stillFrames(2);
                                            const std::shared_ptr<OnlinePrizeData> prize =
                                                UserDataManager::getInstance()->getOnlinePrizeData();
                                            OnlinePrizeRewardDialog::showWaiting(prize != nullptr ? prize->getEndTime() : 0);
                                        }),
        // As the world map's go-to button opens it.
        screen<WorldMapGoDialog>("WorldMapGoDialog", 20040, [](S&, A&) { WorldMapGoDialog::show(); }),
        // As a tap on the chest opens a binding prize.
        screen<OnlinePrizeRegisterDialog>("OnlinePrizeRegisterDialog", 20050,
                                          [](S&, A&) { OnlinePrizeRegisterDialog::showReward(); }),
        // A VIP box of the sample's speed-up item, as the daily reward's answer hands it on.
        screen<VipBoxRewardDialog>("VipBoxRewardDialog", 20060,
                                   [](S&, A&) {
                                       engine::ValueMap box{
                                           {"item", engine::Value(engine::ValueMap{{"200001", engine::Value(1)}})}};
                                       engine::NotificationCenter::getInstance().postNotification(
                                           "ui_tick_task_vip_box_reward", &box);
                                       A::stillFrames(2);
                                   }),
        screen<WorldKingdomCityLayer>("WorldKingdomCityLayer", 1710,
                                      [](S& s, A&) {
                                          s.showWorldKingdomCityLayer(GameUser::getInstance()->getWorldServerId());
                                      }),
        screen<SettingSearchLayer>("SettingSearchLayer", 1730, &S::showSettingSearchLayer),
        // A gift to the sample alliance's second member.
        screen<GiftModeLayer>("GiftModeLayer", 1740, [](S& s, A&) { s.showGiftModeLayer("1000051", "Ysolde"); }),
        screen<AllianceNewsLayer>("AllianceNewsLayer", 1750, &S::showAllianceNewsLayer),
        screen<AllianceManageNewsAnnouncementLayer>("AllianceManageNewsAnnouncementLayer", 1760,
                                                    &S::showAllianceManageNewsAnnouncementLayer),
        // The sample's first casino, as its row on the casino building's screen opens it once the list came.
        screen<CasinoLotteryLayer>("CasinoLotteryLayer", 1755, [](S& s, A& sample) {
            BuildingManager::getInstance();
            sample.deliver("gcin");
            A::stillFrames(2);
            s.showCasinoLotteryLayer(101);
        }),
    };
}

// The sample player's hero held captive in Aldric's city of the sample world
// (his tile's captives), as the hero request answers a captured lord: taken an
// hour ago, released in a day, no bounty set yet.
inline constexpr const char* kCapturedHeroState = R"({"commands": {"ghi": {"reply": [{"cmd": "eghi", "params": {
    "target_id": "${param.target_id}", "status": 2, "hero_name": "Lord1000042", "hero_head": 1, "level": 3,
    "exp": 40, "exp_max": 200, "skill_point": 1, "monster_point": 0, "physical": 60, "physical_max": 100,
    "energy_speed": 0.05, "capture_time": "${time_s-3600}", "release_time": "${time_s+86400}", "bounty": 0,
    "arrester_uid": "1000077", "arrester_nickname": "Aldric", "arrester_alliance_shortname": "IRN",
    "arrester_x": 258, "arrester_y": 500, "arrester_server_id": 1, "arrester_world_server_id": 1,
    "equipment": {"pos1": {"id": 7001, "equipment_id": 70001, "equipment_quality": 2,
                           "gem1": 60101, "gem2": 0, "gem3": 0}}}}]}}})";

// The bounty window as the player reaches it: the sample player's hero held
// captive, his captured hero's screen opened as the hero button opens it,
// its sheets in, and a tap on its bounty button. Closing frees the hero again
// as the scenario has him.
inline Row bountyRow() {
    auto held = std::make_shared<SampleAnswers*>(nullptr);
    Row row = commonWindow("common: bounty", CommonPopupLayer::kBounty, nullptr);
    row.open = [held](MainScene& s, SampleAnswers& sample) {
        std::string error;
        if (!sample.takeState(kCapturedHeroState, error)) return;
        *held = &sample;
        UserManager::getInstance();
        const engine::ValueMap own{{"target_id", engine::Value(GameUser::getInstance()->getId())}};
        sample.deliver("ghi", own);
        SampleAnswers::stillFrames(2);
        HeroController::getInstance()->openHeroInfoLayer(GameUser::getInstance()->getId());
        SampleAnswers::stillFrames(2);
        CapturedHeroInfoLayer* screen = nullptr;
        for (engine::Node* child : s.getChildren()) {
            if (auto* found = dynamic_cast<CapturedHeroInfoLayer*>(child)) screen = found;
        }
        if (screen == nullptr) return;
        // The screen's own request answered, then its two sheets loaded.
        sample.deliver("ghi", own);
        SampleAnswers::stillFrames(2);
        for (int i = 0; i < 10 && !screen->isWidgetsReady(); ++i) {
            engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT, nullptr);
            SampleAnswers::stillFrames(1);
        }
        engine::Button* bounty = screen->getBountyButton();
        engine::GlView* view = engine::Director::getInstance().getGlView();
        if (bounty == nullptr || view == nullptr) return;
        const engine::Size size = bounty->getContentSize();
        view->tap(view->framePointFromDesign(bounty->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2))));
        SampleAnswers::stillFrames(2);
    };
    row.close = [held](MainScene& s) {
        SampleAnswers* sample = *held;
        if (sample == nullptr) return;
        *held = nullptr;
        s.closeUILayers();
        SampleAnswers::stillFrames(2);
        sample->dropState();
        sample->deliver("ghi", {{"target_id", engine::Value(GameUser::getInstance()->getId())}});
        SampleAnswers::stillFrames(2);
    };
    return row;
}

// Every window the popup hosts show: the common host's window kinds, each
// from its front operation, and the popup layer's own windows.
inline std::vector<Row> popupRows() {
    using C = CommonPopupLayer;
    using A = SampleAnswers;
    return {
        commonWindow("common: speed-up confirm", C::kSpeedupConfirm,
                     [](A&) { C::showSpeedupConfirm("B100033", "B100034", nullptr, nullptr); }),
        commonWindow("common: small info", C::kInfo, [](A&) { C::showSmallInfo("B100033", "B100034"); }),
        commonWindow("common: large info", C::kInfo, [](A&) { C::showLargeInfo("B100033", "B100034"); }),
        commonWindow("common: daily quest info", C::kQuestInfo, [](A&) { C::showQuestInfo(0); }),
        commonWindow("common: alliance quest info", C::kQuestInfo, [](A&) { C::showQuestInfo(1); }),
        commonWindow("common: VIP quest info", C::kQuestInfo, [](A&) { C::showQuestInfo(2); }),
        commonWindow("common: march troops", C::kInfo,
                     [](A&) {
                         MarchQueue march;
                         C::showWorldTroop(march, nullptr);
                     }),
        commonWindow("common: tile troops", C::kInfo,
                     [](A&) {
                         TileData tile;
                         C::showWorldTroop(tile, nullptr);
                     }),
        // The captives of a city of the sample world.
        commonWindow("common: captives", C::kCaptureList,
                     [](A& sample) {
                         const std::shared_ptr<TileData> tile = sampleTile(sample, 254, 502);
                         C::showCaptureList(*tile, nullptr);
                     }),
        commonWindow("common: VIP confirm", C::kVipConfirm, [](A&) { C::showVipConfirm(nullptr, nullptr); }),
        commonWindow("common: monster", C::kMonster,
                     [](A& sample) {
                         const std::shared_ptr<TileData> tile = sampleTile(sample, kMonsterX, kMonsterY);
                         C::showMonster(*tile);
                     }),
        commonWindow("common: monster detail", C::kMonsterDetail,
                     [](A& sample) {
                         const std::shared_ptr<TileData> tile = sampleTile(sample, kMonsterX, kMonsterY);
                         C::showMonsterDetail(*tile, nullptr);
                     }),
        commonWindow("common: monster resource", C::kMonsterResource,
                     [](A& sample) {
                         const std::shared_ptr<TileData> tile =
                             sampleTile(sample, kMonsterResourceX, kMonsterResourceY);
                         C::showMonsterResource(*tile);
                     }),
        commonWindow("common: hero boosts", C::kHeroBoosts, [](A&) { C::showHeroBoosts(); }),
        commonWindow("common: hero confirm", C::kHeroPopup,
                     [](A&) { C::showHeroConfirm("B100033", "B100034", nullptr, "B100033"); }),
        commonWindow("common: bounty confirm", C::kHeroPopup, [](A&) { C::showHeroConfirmBounty(5000, nullptr); }),
        bountyRow(),
        // The new join flow puts its own window on the popup layer once the
        // recommendations arrive; the old one shows the host's benefit window.
        Row{"common: join alliance benefit", [](MainScene&, A&) { C::showJoinAllianceBenefit(); },
            [](MainScene& s) {
                auto* host = dynamic_cast<CommonPopupLayer*>(s.getChildByTag(CommonPopupLayer::kTag));
                auto* popups = dynamic_cast<PopupLayer*>(s.getChildByTag(PopupLayer::kLayerTag));
                const bool benefit = host != nullptr && host->getWindowKind() == C::kJoinAlliance &&
                                     host->isWindowShowing();
                return benefit || (popups != nullptr && !popups->getWindows().empty() &&
                                   popups->getWindows().back()->isVisible());
            },
            "", nullptr,
            [](MainScene& s) -> engine::Node* {
                auto* host = dynamic_cast<CommonPopupLayer*>(s.getChildByTag(CommonPopupLayer::kTag));
                if (host != nullptr && host->getWindowKind() == C::kJoinAlliance && host->isWindowShowing()) return host;
                return topWindow(s);
            },
            ""},
        commonWindow("common: gold streak", C::kGoldStreak, [](A&) { C::showGoldStreak(false); }),
        // The sample shop's pack of type 1, as its row's "more" in the shop opens it.
        commonWindow("common: recharge bag", C::kRechargeBag,
                     [](A& sample) {
                         sample.deliver("ones");
                         A::stillFrames(2);
                         C::showRechargeBag(kSamplePackOfType1, nullptr);
                     }),
        // The sample's pack of type 3 with its pictures, as the HUD's offer opens it.
        commonWindow("common: recharge rich bag", C::kRechargeRichBag,
                     [](A& sample) {
                         sample.deliver("ones");
                         A::stillFrames(2);
                         packPicturesFetched(kSamplePackOfType3);
                         C::showRechargeRichBag(kSamplePackOfType3);
                     }),
        commonWindow("common: account choose", C::kAccountChoose,
                     [](A&) { C::showAccountChoose(AccountChooseWindow::Mode::Begin); }),
        commonWindow("common: laws info", C::kLawsInfoConfirm, [](A&) { C::showLawsInfoConfirm(); }),
        commonWindow("common: create account", C::kCreateJUXAccount, [](A&) { C::showCreateJUXAccount(); }),
        commonWindow("common: verify email", C::kVerifyEmail, [](A&) { C::showVerifyEmail("lord@example.org"); }),
        commonWindow("common: email bound", C::kBindEmailSuccess, [](A&) { C::showBindEmailSuccess(); }),
        commonWindow("common: facebook bound", C::kBindFacebookSuccess, [](A&) { C::showBindFacebookSuccess(); }),
        commonWindow("common: mini login", C::kMiniLogin, [](A&) { C::showMiniLogin(); }),
        commonWindow("common: forgotten password", C::kForgetPassword, [](A&) { C::showForgetPassword(); }),
        commonWindow("common: operate instructions", C::kOperateInstructions, [](A&) { C::showOperateInstructions(); }),
        commonWindow("common: email not valid", C::kEmailNotValid,
                     [](A&) { C::showEmailNotValid("lord@example.org", 0); }),
        commonWindow("common: confirm password", C::kConfirmPassword,
                     [](A&) { C::showConfirmPassword("lord@example.org", 0); }),
        commonWindow("common: pin code frequency", C::kPinCodeFrequency, [](A&) { C::showPinCodeFrequency(); }),
        commonWindow("common: pin code setting", C::kPinCodeSetting, [](A&) { C::showPinCodeSetting(); }),
        // A pin code guards a bound account: the window offers its address.
        [] {
            auto before = std::make_shared<std::string>();
            Row row = commonWindow("common: forgotten pin code", C::kForgetPinCode, [before](A&) {
                *before = LocalDataManager::getInstance()->getUserBindedEmail();
                LocalDataManager::getInstance()->setUserBindedEmail("lord@example.org");
                C::showForgetPinCode();
            });
            row.close = [before](MainScene&) { LocalDataManager::getInstance()->setUserBindedEmail(*before); };
            return row;
        }(),
        commonWindow("common: rate", C::kRate, [](A&) { C::showRate(); }),
        commonWindow("common: alliance war reinforce", C::kReinforce,
                     [](A&) {
                         AllianceWarData war(951);
                         C::showAllianceWarReinforce(war);
                     }),
        popupWindow("popup: confirm", [](PopupLayer& p) { p.showConfirm("B100034", 0, nullptr, nullptr); },
                    [](PopupLayer& p) { return p.getConfirmWindow() != nullptr && p.getConfirmWindow()->isVisible(); }),
        popupWindow("popup: back", [](PopupLayer& p) { p.showBackWindow(); },
                    [](PopupLayer& p) { return p.getBackWindow() != nullptr && p.getBackWindow()->isVisible(); }),
        popupWindow("popup: message", [](PopupLayer& p) { p.showMessage("", "B100034"); },
                    [](PopupLayer& p) { return p.getMessageWindow() != nullptr && p.getMessageWindow()->isVisible(); }),
        popupWindow("popup: out of gems", [](PopupLayer& p) { p.showOutOfCoins(100000000); },
                    [](PopupLayer& p) { return p.getConfirmWindow() != nullptr && p.getConfirmWindow()->isVisible(); }),
        // The connection overlay, until the supervisor's retry succeeds.
        [] {
            Row row = popupWindow("popup: auto retry", [](PopupLayer& p) { p.onAppWillAutoRetry(nullptr); },
                                  [](PopupLayer& p) {
                                      return p.getAutoRetryProgressWidget() != nullptr &&
                                             p.getAutoRetryProgressWidget()->isVisible();
                                  });
            row.close = [](MainScene& s) {
                if (auto* layer = dynamic_cast<PopupLayer*>(s.getChildByTag(PopupLayer::kLayerTag))) {
                    layer->onAppDidAutoRetry(nullptr);
                }
            };
            return row;
        }(),
        stackedWindow<TutorialWindowWidget>("popup: TutorialWindowWidget"),
        stackedWindow<NetworkReconnectWindow>("popup: NetworkReconnectWindow"),
        // The sample's recommended alliances, as the search screen's starter
        // opens them once they came, its sheet loaded.
        stackedWindow<NewJoinAllianceWindow>(
            "popup: NewJoinAllianceWindow", [](NewJoinAllianceWindow& w, A&) { w.showRecommendList(true); },
            [](A& sample) {
                AllianceManager::getInstance();
                sample.deliver("gral");
                A::stillFrames(2);
            },
            Placing::Middle,
            [](NewJoinAllianceWindow&, A&) {
                A::stillFrames(2);
                engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT, nullptr);
                A::stillFrames(2);
            }),
        // As the hero's revive button opens it: the price, once the alliance shop's stock came.
        stackedWindow<ReviveHeroWindowWidget>("popup: ReviveHeroWindowWidget",
                                              [](ReviveHeroWindowWidget& w, A&) { w.showWindow(); }),
        // A piece another lord's hero wears, as a tap on its slot on the hero's screen hands it over.
        stackedWindow<OtherHeroEquipmentWindow>("popup: OtherHeroEquipmentWindow",
                                                [](OtherHeroEquipmentWindow& w, A&) {
                                                    General::EquipmentInfo worn;
                                                    worn.id = 7001;
                                                    worn.equipmentId = kSampleEquipment;
                                                    worn.equipmentQuality = 2;
                                                    w.showWindow(worn);
                                                }),
        noticedWindow<HeroUpdateWindow>(
            "popup: HeroUpdateWindow", [] { HeroController::getInstance(); }, "ui_general_level_updated",
            sampleHeroLevelup),
        stackedWindow<ServerMapGoWindow>("popup: ServerMapGoWindow"),
        stackedWindow<FacebookLikeWindow>("popup: FacebookLikeWindow"),
        stackedWindow<TakeHeroWindow>("popup: TakeHeroWindow"),
        stackedWindow<GatherGoldTipWindow>("popup: GatherGoldTipWindow"),
        stackedWindow<WorldGrantKingdomTitleWindow>("popup: WorldGrantKingdomTitleWindow"),
        stackedWindow<WorldKingdomCityDetailInfoWindow>("popup: WorldKingdomCityDetailInfoWindow"),
        stackedWindow<WorldRevokeKingdomTitleWindow>("popup: WorldRevokeKingdomTitleWindow"),
        // The offer as the sample's first purchase leaves it (the push that follows the purchase's answer).
        stackedWindow<FirstPurchaseWindowWidget>("popup: FirstPurchaseWindowWidget", nullptr,
                                                 [](A& sample) {
                                                     UserManager::getInstance();
                                                     sample.deliverLater("ps", "efps", {{"order_id", "sample-1"}});
                                                     A::stillFrames(2);
                                                 },
                                                 Placing::Middle),
        // The sample shop's pack of type 2, as a tap on the shop banner's page opens it.
        stackedWindow<RechargeRichBagWindow>(
            "popup: RechargeRichBagWindow",
            [](RechargeRichBagWindow& w, A&) { w.updateBagWindowImmediately(kSamplePackOfType2); },
            [](A& sample) {
                sample.deliver("ones");
                A::stillFrames(2);
                packPicturesFetched(kSamplePackOfType2);
            },
            Placing::Middle,
            [](RechargeRichBagWindow& w, A&) {
                w.setAnchorPoint(engine::Vec2(0, 0));
                w.setPosition(engine::Vec2(0, 0));
                w.setAutoHide(false);
            }),
        // The sample casino's chest once a mode change turned the casino advanced.
        stackedWindow<CasinoAdvanceChestWindow>(
            "popup: CasinoAdvanceChestWindow",
            [](CasinoAdvanceChestWindow& w, A&) {
                w.setMaskOpacity(200);
                w.updateChest(CasinoDesc::getCasinoDesc(101));
            },
            [](A& sample) { sampleCasinoAfter(sample, "ccm"); }, Placing::Middle,
            // The lottery puts it above its bottom panel.
            [](CasinoAdvanceChestWindow& w, A&) {
                w.setAnchorPoint(engine::Vec2(0, 0));
                w.setPosition(engine::Vec2(0, 150));
            }),
        // The sample casino's chest with its draws spent, once the pick came back.
        stackedWindow<CasinoBasicChestWindow>(
            "popup: CasinoBasicChestWindow",
            [](CasinoBasicChestWindow& w, A&) { w.updateChest(CasinoDesc::getCasinoDesc(101)); },
            [](A& sample) { sampleCasinoAfter(sample, "ccc"); }, Placing::Middle),
        noticedWindow<BuildingUpdateWindow>(
            "popup: BuildingUpdateWindow", [] { BuildingController::getInstance(); }, "building_ui_stronghold_levelup",
            sampleStrongholdLevelup),
        stackedWindow<GoldStoreLockedWindow>("popup: GoldStoreLockedWindow", nullptr, nullptr, Placing::Middle),
        // The requirements of the equipment the sample's heroes wear.
        stackedWindow<ForgeRequirementsWindow>("popup: ForgeRequirementsWindow",
                                               [](ForgeRequirementsWindow& w, A&) {
                                                   w.showWindow(kSampleEquipment,
                                                                RecipeItemWidget::getRequirements(kSampleEquipment));
                                               }),
        // What the sample stronghold's level-up granted, as the level-up window's confirm opens it.
        stackedWindow<BuildingUpdateRewardWindow>(
            "popup: BuildingUpdateRewardWindow",
            [](BuildingUpdateRewardWindow& w, A&) { w.showWindow(sampleStrongholdLevelup()); }, nullptr,
            Placing::Middle),
        // The details of the sample's battle report, as a tap on the report's detail button shows them.
        stackedWindow<MailReportBattleDetailWindow>(
            "popup: MailReportBattleDetailWindow", nullptr, nullptr, Placing::Middle,
            [](MailReportBattleDetailWindow& w, A& sample) {
                const int id = sampleBattleReportId(sample);
                w.updateBattleDetail(id);
                // Its own request answered, then the troops' sheet loaded.
                SampleAnswers::stillFrames(2);
                sample.deliver("gbd", {{"mail_id", engine::Value(id)}, {"page", engine::Value(0)}});
                SampleAnswers::stillFrames(2);
                engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT, nullptr);
                SampleAnswers::stillFrames(2);
            }),
        // The sample's idle hint, as the tutorial layer shows it once the hint's answer came.
        answeredWindow<IdleGuideWindow>("popup: IdleGuideWindow", [](A& sample) {
            UserManager::getInstance();
            sample.deliver("ig");
        }),
        // The sample's choose-one chest, as its use in the bag opens it once the item list came.
        stackedWindow<ItemMultipleChoiceWindow>(
            "popup: ItemMultipleChoiceWindow",
            [](ItemMultipleChoiceWindow& w, A&) {
                const std::shared_ptr<ItemBoxData> box = UserDataManager::getInstance()->getItemBox(kSampleChooseOneChest);
                w.showWindow(ItemDesc::getItemDesc(kSampleChooseOneChest), ItemConfig::getItemConfig(kSampleChooseOneChest),
                             box != nullptr ? box->rewardContent : nullptr);
            },
            [](A& sample) {
                UserManager::getInstance();
                sample.deliver("gil");
                A::stillFrames(2);
            }),
        stackedWindow<GoToGoldStoreWindow>("popup: GoToGoldStoreWindow"),
        stackedWindow<GiftModeWindow>("popup: GiftModeWindow"),
        // The answer to using all three of the sample's wood items: resources, no item lines.
        stackedWindow<ItemUseAllSuccessWindow>(
            "popup: ItemUseAllSuccessWindow",
            [](ItemUseAllSuccessWindow& w, A&) {
                w.showWindow(engine::ValueMap{{"item_id", engine::Value(210001)},
                                              {"item_nums", engine::Value(3)},
                                              {"reward_content", engine::Value(engine::ValueMap{{"wood", engine::Value(3000)}})}});
            },
            nullptr, Placing::Middle),
    };
}


// The quest entrance, which no tag of the registry keeps (null when closed).
inline TaskEntranceLayer* taskEntrance(MainScene& s) {
    for (engine::Node* child : s.getChildren()) {
        if (auto* entrance = dynamic_cast<TaskEntranceLayer*>(child)) return entrance;
    }
    return nullptr;
}

// The screens that no registry tag keeps, each made anew by its opener.
inline std::vector<Row> unregisteredRows() {
    return {
        // As the HUD's quest button and the reward mails open it: made anew, its quest list asked for.
        Row{"TaskEntranceLayer",
            [](MainScene&, SampleAnswers&) { TaskController::getInstance()->openTaskEntranceLayer(); },
            [](MainScene& s) {
                TaskEntranceLayer* entrance = taskEntrance(s);
                return entrance != nullptr && entrance->isVisible();
            },
            "", nullptr, [](MainScene& s) -> engine::Node* { return taskEntrance(s); }, ""},
    };
}

}  // namespace

std::vector<Row> everyRow() {
    std::vector<Row> rows = registryRows();
    for (Row& row : popupRows()) rows.push_back(std::move(row));
    for (Row& row : unregisteredRows()) rows.push_back(std::move(row));
    return rows;
}

}  // namespace every_screen
