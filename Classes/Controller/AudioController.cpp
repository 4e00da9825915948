/*
 * Preloads the effect files in small passes, then maps game events to sound ids and plays them,
 * and keeps the main scene's music in step with mode and settings. init registers the observers;
 * the loading start queues the first pass, and each pass queues the next until count_ reaches
 * total_. Only then is the sound event observed, whose notices run through soundOfResult to
 * playEffect and doPlayEffect. Music runs apart from this, on a scheduler tick that lives between
 * entering and leaving the main scene.
 */
#include "Controller/AudioController.h"

#include <map>
#include <new>
#include <stdexcept>

#include "Config/ConfigManager.h"
#include "Config/Sound/SoundDesc.h"
#include "Constants/AppConstants.h"
#include "Constants/ConfigConstants.h"
#include "Constants/LoadingConstants.h"
#include "Constants/ValueMapUtils.h"
#include "core/Clock.h"
#include "core/ProcessInstance.h"
#include "Controller/ResourceController.h"
#include "Data/Building/Building.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/GameUser.h"
#include "Data/LocalDataManager.h"
#include "Logic/Battle/BattleConstants.h"
#include "Logic/Building/BuildingConstants.h"
#include "Logic/Mail/Handler/MailHandlers.h"
#include "Logic/Notices.h"
#include "Logic/User/Handler/UserAnswerKeys.h"
#include "Logic/World/WorldManager.h"
#include "Plugin/MTNotificationQueue.h"
#include "View/MainScene.h"
#include "View/UIManager.h"
#include "audio/AudioEngine.h"
#include "base/Log.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"

namespace {

// Runs `work` under the count lock; a failure to take it is logged and the
// work is skipped.
template <typename Work>
bool underLock(std::recursive_mutex& lock, Work&& work) {
    // Taking a mutex can throw std::system_error, which the second handler catches. A reader whose
    // lock fails returns the 0 it started with instead of passing the exception on.
    try {
        std::lock_guard<std::recursive_mutex> held(lock);
        work();
        return true;
    } catch (const std::logic_error& e) {
        engine::Log::error("AudioController logic error %s", e.what());
    } catch (const std::exception& e) {
        engine::Log::error("AudioController error %s", e.what());
    }
    return false;
}

// Null when the tables are not there, and whatever the table lookup gives otherwise, so callers
// test the result before using it.
const SoundDesc* soundOf(int soundId) {
    ConfigManager* tables = ConfigManager::getInstance();
    return tables != nullptr ? tables->getSoundDesc(soundId) : nullptr;
}

// Tells whether a pushed record belongs to this player. A missing, null or container "uid" is
// refused before asString is called, and without a user nothing counts as own.
bool isOwnUid(const engine::ValueMap& data) {
    const auto uid = data.find("uid");
    const GameUser* user = GameUser::getInstance();
    return uid != data.end() && !uid->second.isContainer() && !uid->second.isNull() && user != nullptr && uid->second.asString() == user->getId();
}

// The names that always give one sound.
const std::map<std::string, int>& fixedSounds() {
    // Several names may share one id, as the four trainings and recoveries that end in 35019 do.
    // Names whose sound depends on their data are decided in soundOfResult instead. The table is
    // built once, on first use.
    static const std::map<std::string, int> table{
        {BUILDING_UI_CONSTRUCTION_IMMEDIATE_OK, 35013},
        {BUILDING_UI_UPGRADE_IMMEDIATE_OK, 35013},
        {BUILDING_UI_FREE_OK_INFO, 35013},
        {BUILDING_UI_COMPLETE_OK, 35013},
        {"ui_research_ok", 35016},
        {notice::kUiResearchCompleteOk, 35017},
        {UI_TRAINING_OK, 35018},
        {UI_RECOVER_OK, 35018},
        {UI_TRAINING_COMPLETE_OK, 35019},
        {UI_TRAINING_IMMEDIATE_OK, 35019},
        {UI_RECOVER_COMPLETE_OK, 35019},
        {UI_RECOVER_IMMEDIATE_OK, 35019},
        {UI_TRAP_OK, 35020},
        {UI_TRAP_COMPLETE_OK, 35021},
        {UI_TRAP_IMMEDIATE_OK, 35021},
        {BUILDING_UI_REMOVE_OK, 35014},
        {BUILDING_UI_BURN_UP_OK, 35015},
        {BUILDING_UI_REMOVE_COMPLETE_OK, 35015},
        {mail_notice::kDelete, 35022},
        {mail_notice::kWrite, 35023},
        {"ui_write_alliance_letter_ok", 35023},
        {notice::kUiWriteAllianceCommentOk, 35023},
        {notice::kUiMessageSent, 35024},
        {UI_SCOUNT_OK, 35028},
        {notice::kWorldMoveCityOk, 35029},
        {notice::kUiEquipmentInlayGemOk, 35030},
        {notice::kUiEquipmentRemoveGemOk, 35031},
        {"ui_equipment_put_on_ok", 35032},
        {"ui_equipment_put_off_ok", 35033},
        {notice::kUiEquipmentMaterialComposedOk, 35036},
        {notice::kUiEquipmentGemComposedOk, 35036},
        {"ui_equipment_forge_complete", 35035},
        {"ui_equipment_forge_immediate_ok", 35035},
        {"ui_exchange_sound", 35038},
        {mail_notice::kNewMailPushed, 35037},
        {notice::kUiLearnSkillPointOk, 35039},
        {notice::kUiDoAllianceHelpOk, 35040},
        {notice::kBuildingUiCaptureExecuted, 35042},
        {notice::kBuildingUiCaptureReleased, 35043},
        {notice::kUiTickTaskRefreshed, 35045},
        {user_answer::kUseItemOk, 35046},
        {notice::kUiAllianceCreateSucceeded, 35049},
        {notice::kUiTickTaskListRewardClaimed, 35010},
        {"ui_quest_claim_reward_ok", 35010},
        {mail_notice::kAttachmentReward, 35010},
        {notice::kUiAllianceGiftRewardOk, 35009},
    };
    return table;
}

constexpr int kDefaultResultSound = 35008;
}  // namespace

const std::vector<std::string>& AudioController::effectNames() {
    // The order matters: count_ serves as the index of the next stem to preload, so the list must
    // not change while loading runs.
    static const std::vector<std::string> names{
        "all_button",      "bank_click",         "build_complete",   "build_start",       "chat_swipe",
        "city_nav",        "click_academy",      "click_altar",      "click_barrack",     "click_embassy",
        "click_farm",      "click_hallofheroes", "click_hallofwar",  "click_hospital",    "click_lumbermill",
        "click_market",    "click_mine",         "click_prison",     "click_quarry",      "click_residence",
        "click_smithy",    "click_stronghold",   "click_wall",       "click_warehouse",   "click_watchtower",
        "destroy_complete", "destroy_start",     "forge_start",      "gather_start",      "gear_install",
        "gear_remove",     "gem_install",        "gem_remove",       "inbox_received",    "kingdom_tile",
        "kingdom_top",     "mail_delete",        "mail_send",        "march_attack",      "march_start",
        "message_send",    "purchase_success",   "report_normal",    "research_complete", "research_start",
        "scout_start",     "spend_talent",       "teleport_finish",  "training_complete", "training_start",
        "trap_complete",   "trap_start"};
    return names;
}

std::string AudioController::effectFile(const std::string& stem) { return "audio/sound/" + stem + ".ogg"; }

AudioController* AudioController::getInstance() {
    return engine::process_instance::once<AudioController>([] { return new (std::nothrow) AudioController(); });
}

// The observer lambdas capture this, so they have to be gone before the object is.
AudioController::~AudioController() { engine::NotificationCenter::removeAllObserversIfAlive(this); }

bool AudioController::init() {
    names_ = effectNames();
    // Both counts change under one lock, but the getters take it separately, so a reader on
    // another thread gets the two values one after the other, not as a pair.
    underLock(countLock_, [this] {
        total_ = static_cast<int>(names_.size());
        count_ = 0;
    });
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(
        this, [this](const engine::Notice& object) { onLoadingInitStarted(object); }, UI_LOADING_INIT_STARTED);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onAppDidEnterMainScene(object); }, APP_DID_ENTER_MAIN_SCENE);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onAppDidExitMainScene(object); }, APP_DID_EXIT_MAIN_SCENE);
    return true;
}

void AudioController::triggerClientAudioEffect(int soundId) { playEffect(soundId); }

void AudioController::triggerServerAudioEffect(int soundId) { playEffect(soundId); }

int AudioController::soundOfBuilding(int buildingType) {
    static const std::map<int, int> table{
        {100000, 35055}, {100100, 35056}, {100200, 35057}, {100300, 35058}, {100400, 35059},
        {100800, 35060}, {100900, 35061}, {101000, 35062}, {101100, 35063}, {101200, 35064},
        {101300, 35065}, {101400, 35066}, {101500, 35067}, {101600, 35068}, {101700, 35069},
        {101800, 35070}, {101900, 35071}, {102000, 35072}, {102500, 35073}};
    const auto found = table.find(buildingType);
    // 0 stands for "no sound" here and in soundOfResult, and the callers test for it before
    // playing.
    return found != table.end() ? found->second : 0;
}

void AudioController::triggerBuilidngAuidoEffect(int buildingType) {
    const int sound = soundOfBuilding(buildingType);
    if (sound != 0) triggerClientAudioEffect(sound);
}

void AudioController::playEffect(int soundId) {
    // Until the preload is complete the request is dropped, not kept for later.
    if (getAudioCount() < getAudioTotal()) return;
    const SoundDesc* sound = soundOf(soundId);
    if (sound == nullptr) return;
    // How long the last effect has run is measured on the steady reading: a
    // server stamp that moves the game's clock neither ends it nor stretches it.
    if (!sound->mayInterrupt(soundOf(lastEffectId_), lastEffectStart_, engine::Clock::steadyMillis())) return;
    doPlayEffect(soundId);
}

// Can be called directly to skip the priority rule, so it repeats the preload and table checks of
// playEffect.
void AudioController::doPlayEffect(int soundId) {
    if (getAudioCount() < getAudioTotal()) return;
    const SoundDesc* sound = soundOf(soundId);
    if (sound == nullptr) return;
    // Recorded before the setting is read, so an effect that the player has muted still takes its
    // place in the priority rule. Moving this below the check would let muted effects stop
    // blocking later ones.
    lastEffectId_ = soundId;
    lastEffectStart_ = engine::Clock::steadyMillis();
    const LocalDataManager* settings = LocalDataManager::getInstance();
    if (settings == nullptr || !settings->isUserMusicEffectOn()) return;
    engine::AudioEngine::getInstance().playEffect(effectFile(sound->getResource()), false, 1.0f, 0.0f, 1.0f);
}

void AudioController::queueLoadPass() {
    // A restart while a pass waits keeps that one: one chain of passes only.
    if (passQueued_) return;
    passQueued_ = true;
    engine::Director::getInstance().getScheduler().runOnGlThread([this] {
        // Cleared before loadAudio runs, because loadAudio queues the next pass through this same
        // function. If the flag were still set then, the chain would end after one pass.
        passQueued_ = false;
        loadAudio();
    });
}

void AudioController::loadAudio() {
    // The test comes first and again after each file, so a pass stops as soon as the last file is
    // in. With 52 files and five per pass, ten passes load 50, and the eleventh loads two and ends
    // the chain without queueing another.
    if (doCheckAudioLoaded()) return;
    for (int i = 0; i < kFilesPerPass; ++i) {
        doLoadAudio();
        if (doCheckAudioLoaded()) return;
    }
    queueLoadPass();
}

void AudioController::doLoadAudio() {
    const int next = getAudioCount();
    // Keeps the index inside names_ whatever the count says; nothing is loaded or counted outside
    // it.
    if (next < 0 || next >= static_cast<int>(names_.size())) return;
    engine::AudioEngine::getInstance().preloadEffect(effectFile(names_[static_cast<size_t>(next)]));
    // Counted after the preload call, so the count covers only files already handed to the audio
    // engine, and the loading progress never runs ahead of them.
    underLock(countLock_, [this] { ++count_; });
}

// Not a plain query: a true result also posts the finish notice and adds an observer. loadAudio
// returns at once on true, so one chain of passes does this a single time. Code that only wants
// the state should compare the two counts, as playEffect does.
bool AudioController::doCheckAudioLoaded() {
    if (getAudioCount() < getAudioTotal()) return false;
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.postNotification(UI_AUDIO_LOADING_FINISHED);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onNotifyAudioPlay(object); }, UI_SOUND_EVENT);
    return true;
}

int AudioController::getAudioCount() const {
    int count = 0;
    underLock(countLock_, [this, &count] { count = count_; });
    return count;
}

int AudioController::getAudioTotal() const {
    int total = 0;
    underLock(countLock_, [this, &total] { total = total_; });
    return total;
}

int AudioController::soundOfResult(const std::string& name, const engine::Value& data) {
    const bool isMap = data.getType() == engine::Value::Type::MAP;
    // Static so that the reference below can bind to an empty map that outlives the expression,
    // without copying either map.
    static const engine::ValueMap kNone;
    const engine::ValueMap& map = isMap ? data.asValueMap() : kNone;
    if (name == BUILDING_UI_CONSTRUCTION_OK || name == BUILDING_UI_UPGRADE_OK) {
        if (!isMap || !containsKey(map, "id")) return 0;
        BuildingDataManager* buildings = BuildingDataManager::getInstance();
        const std::shared_ptr<Building> building =
            buildings != nullptr ? buildings->getBuilding(try_get_int_value(map, "id", 0)) : nullptr;
        // Only a building found by its id and with a status other than 0 gets the start sound; a
        // status of 0 stays silent.
        return building != nullptr && building->getStatus() != 0 ? 35012 : 0;
    }
    // The fixed table is consulted after the construction names and before the remaining
    // data-dependent ones. A name added to the table would therefore hide any branch below that
    // tests the same name.
    const auto fixed = fixedSounds().find(name);
    if (fixed != fixedSounds().end()) return fixed->second;
    if (name == WorldManager::kMarchOk) {
        if (!isMap || !isBaseType(map, "march_type")) return 0;
        // March type 3 gives 35026 and the other types 35025; a map without a plain "march_type"
        // has already returned 0.
        return try_get_int_value(map, "march_type", 0) == 3 ? 35026 : 35025;
    }
    if (name == UI_MARCH_QUEUES_UPDATED) {
        // The fallback of -1 cannot be mistaken for type 0, the one type that sounds here. Marches
        // of other players, whose uid differs, stay silent.
        return isMap && isOwnUid(map) && isBaseType(map, "march_type") && try_get_int_value(map, "march_type", -1) == 0
                   ? kDefaultResultSound
                   : 0;
    }
    if (name == notice::kWorldPushBattleAnimation) return isMap && isOwnUid(map) ? 35027 : 0;
    if (name == "ui_equipment_forge_ok") {
        if (!isMap || !containsKey(map, "equipment_forge_queue")) return 0;
        const engine::Value& queue = map.at("equipment_forge_queue");
        const bool boosted =
            queue.getType() == engine::Value::Type::MAP && containsKey(queue.asValueMap(), "boost_info");
        // A queue that carries "boost_info" is silent, and one without it gives 35034. A queue
        // that is not a map counts as not boosted.
        return boosted ? 0 : 35034;
    }
    // A name that matches nothing above still sounds, so an event that should be silent needs its
    // own branch returning 0.
    return kDefaultResultSound;
}

void AudioController::onNotifyAudioPlay(const engine::Notice& object) {
    if (object.map() == nullptr) return;
    const auto& payload = *object.map();
    const auto name = payload.find("name");
    const auto data = payload.find("data");
    // Both keys must be present, and the name must be a plain value since it is read as a string.
    // The data may have any type; soundOfResult checks that itself.
    if (name == payload.end() || data == payload.end() || name->second.isContainer()) return;
    const int sound = soundOfResult(name->second.asString(), data->second);
    if (sound != 0) triggerServerAudioEffect(sound);
}

void AudioController::onLoadingInitStarted(const engine::Notice&) {
    // A restart during the preload begins again from the first file. If a pass is already waiting,
    // queueLoadPass keeps it, and that pass then starts from the reset count.
    if (getAudioCount() < getAudioTotal()) {
        underLock(countLock_, [this] {
            if (count_ > 0) count_ = 0;
        });
        queueLoadPass();
        return;
    }
    // With everything loaded there is no pass left to announce the end, so the finish notice is
    // posted from here; otherwise a second loading would get no answer.
    if (MTNotificationQueue* queue = MTNotificationQueue::getInstance()) queue->postUINotification(UI_AUDIO_LOADING_FINISHED);
}

void AudioController::onAppDidEnterMainScene(const engine::Notice&) {
    // An empty track name differs from both tracks, so the first check with music on starts the
    // scene's track even if something else is still playing. The zeroed tick makes that check
    // happen on the first call.
    currentTrack_.clear();
    musicTick_ = 0;
    engine::Director& director = engine::Director::getInstance();
    if (!director.isValid()) return;
    // The key and the target must be the same pair that onAppDidExitMainScene passes to
    // unschedule, or the tick would outlive the scene.
    director.getScheduler().schedule([this](float dt) { updateMusic(dt); }, this, kMusicInterval, false, kMusicTick);
}

void AudioController::onAppDidExitMainScene(const engine::Notice&) {
    currentTrack_.clear();
    musicTick_ = 0;
    engine::Director::getInstance().getScheduler().unschedule(kMusicTick, this);
}

void AudioController::updateMusic(float) {
    const int tick = musicTick_++;
    // Ticks 0, 10, 20 and so on do the work. At 0.1 seconds per tick a change of mode or setting
    // is picked up within about a second.
    if (tick % 10 != 0) return;
    const MainScene* scene = mainScene();
    if (scene == nullptr) return;
    const LocalDataManager* settings = LocalDataManager::getInstance();
    engine::AudioEngine& audio = engine::AudioEngine::getInstance();
    if (settings != nullptr && settings->isUserMusicOn()) {
        // Every mode other than City gets the world track.
        const std::string track = scene->getSceneMode() != MainScene::City ? "audio/world.mp3" : "audio/city.mp3";
        // Restarts only when nothing is playing or the track has changed, so a running loop is not
        // cut back to its beginning at each check.
        if (!audio.isBackgroundMusicPlaying() || currentTrack_ != track) {
            audio.playBackgroundMusic(track, true);
            currentTrack_ = track;
        }
    } else if (audio.isBackgroundMusicPlaying()) {
        audio.pauseBackgroundMusic();
    }
}

// Acts at once instead of waiting for the next music check.
void AudioController::resetMusic() {
    const LocalDataManager* settings = LocalDataManager::getInstance();
    engine::AudioEngine& audio = engine::AudioEngine::getInstance();
    if (settings != nullptr && settings->isUserMusicOn()) {
        audio.playBackgroundMusic(ResourceController::getBackgroundMusic(), true);
    } else {
        audio.pauseBackgroundMusic();
    }
}
