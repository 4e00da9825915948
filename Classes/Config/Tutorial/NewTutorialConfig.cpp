/*
 * Turns the rows of the tutorial table into step records keyed by id and answers the game's
 * questions from them. The load fills the table through fromValueMap; lookups by id, by trigger or
 * from the player's guide step then read it and hand out shared records. The predicates on a step
 * use only its own fields. Whether the player is in the tutorial depends on the general's level,
 * the guide step and the table together, and the enforced check adds the step being played. Before
 * the load or after a clear, the lookups find no step, so isInNewUserTutorial is false.
 */
#include "Config/Tutorial/NewTutorialConfig.h"

#include <utility>

#include "Config/ConfigController.h"
#include "Config/MapUtils.h"
#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"
#include "Data/Hero/General.h"
#include "Tutorial/TutorialUIManager.h"

namespace {
// The map is built on the first call, so its use does not depend on the order in which the statics
// of other source files are initialized. The language guards that first construction against
// concurrent calls, but the map's contents have no lock.
NewTutorialConfigMap& stepTable() {
    // Never destroyed: a load still running at the exit may fill it.
    static auto* const steps = new NewTutorialConfigMap();
    return *steps;
}

// A player whose general has reached this level has left the new-user tutorial.
constexpr int kLastTutorialGeneralLevel = 2;
}  // namespace

// The values go into TutorialUIButtonInfo by position, so reordering that struct's fields would
// put the strings in the wrong places without a compile error. Keys must be unique, but entries
// may be equal: button_building_build and button_building_upgrade2 lead to the same button.
const NewTutorialConfig::TutorialUIButtonInfoMap NewTutorialConfig::tutorialUIButtonInfos = {
    {"button_newbuilding", {"BuildingConstructionItemsLayer", "building_item", "", "Panel_1", UI_BUTTON_ALIGN_0}},
    {"button_newbuilding_1", {"BuildingConstructionItemsLayer", "building_item", "", "Panel_1", UI_BUTTON_ALIGN_0}},
    {"button_building_build", {"NewBuildingUpgradeLayer", "upgrade_command2", "", "Button_15", UI_BUTTON_ALIGN_0}},
    {"button_mianqueue_free", {"NewMenuLayer", "queue_panel", "", "Button_bt1", UI_BUTTON_ALIGN_1}},
    {"button_building_upgrade1", {"NewBuildingLayer", "upgrade_command1", "", "Button_15", UI_BUTTON_ALIGN_0}},
    {"button_building_upgrade2", {"NewBuildingUpgradeLayer", "upgrade_command2", "", "Button_15", UI_BUTTON_ALIGN_0}},
    {"button_main_item", {"MenuBottomLayer", "bottom", "Panel_5", "Button_11", UI_BUTTON_ALIGN_1}},
    {"button_item_myitem", {"ItemLayer", "item_tab", "", "Panel_4", UI_BUTTON_ALIGN_0}},
    {"button_item_chest", {"ItemLayer", "item_tab", "", "Panel_27", UI_BUTTON_ALIGN_0}},
    {"button_item_use", {"ItemTableViewLayer", "item_widget", "Panel_10", "Button_9", UI_BUTTON_ALIGN_0}},
    {"button_main_back", {"MenuBottomLayer", "bottom", "", "Panel_4", UI_BUTTON_ALIGN_1}},
    {"button_main_quest", {"MenuBottomLayer", "bottom", "Panel_5", "Button_10", UI_BUTTON_ALIGN_1}},
    {"button_quest_city", {"TaskEntranceListLayer", "kingdom_item", "", "Button_2", UI_BUTTON_ALIGN_0}},
    {"button_main_event", {"NewMenuLayer", "event_panel", "", "Panel_1", UI_BUTTON_ALIGN_0}},
    {"button_event_alliance", {"NewEventEntranceListView", "event_panel", "", "Panel_1", UI_BUTTON_ALIGN_1}},
    {"button_main_chat", {"MenuBottomLayer", "bottom", "", "Panel_6", UI_BUTTON_ALIGN_0}},
    {"button_main_tips", {"NewMenuLayer", "task_panel", "", "Panel_6", UI_BUTTON_ALIGN_0}},
};

int NewTutorialConfig::getId() const { return _id; }
// Changes the record only. A step already in the table stays under the id it was loaded with, so
// the id has to be set before the step is inserted.
void NewTutorialConfig::setId(int id) { _id = id; }
int NewTutorialConfig::getNext() const { return _next; }
void NewTutorialConfig::setNext(int next) { _next = next; }
int NewTutorialConfig::getType() const { return _type; }
void NewTutorialConfig::setType(int type) { _type = type; }
std::string NewTutorialConfig::getCamera() const { return _camera; }
// The string setters take their argument by value and move it into the field, so a temporary is
// not copied a second time.
void NewTutorialConfig::setCamera(std::string camera) { _camera = std::move(camera); }
std::string NewTutorialConfig::getMove() const { return _move; }
void NewTutorialConfig::setMove(std::string move) { _move = std::move(move); }
std::string NewTutorialConfig::getCartoon() const { return _cartoon; }
void NewTutorialConfig::setCartoon(std::string cartoon) { _cartoon = std::move(cartoon); }
std::string NewTutorialConfig::getTipsContent() const { return _tipsContent; }
void NewTutorialConfig::setTipsContent(std::string tipsContent) { _tipsContent = std::move(tipsContent); }
std::string NewTutorialConfig::getTipsXY() const { return _tipsXY; }
void NewTutorialConfig::setTipsXY(std::string tipsXY) { _tipsXY = std::move(tipsXY); }
std::string NewTutorialConfig::getPlotContent() const { return _plotContent; }
void NewTutorialConfig::setPlotContent(std::string plotContent) { _plotContent = std::move(plotContent); }
std::string NewTutorialConfig::getPlotImage() const { return _plotImage; }
void NewTutorialConfig::setPlotImage(std::string plotImage) { _plotImage = std::move(plotImage); }
std::string NewTutorialConfig::getPlotXY() const { return _plotXY; }
void NewTutorialConfig::setPlotXY(std::string plotXY) { _plotXY = std::move(plotXY); }
std::string NewTutorialConfig::getArrow() const { return _arrow; }
void NewTutorialConfig::setArrow(std::string arrow) { _arrow = std::move(arrow); }
std::string NewTutorialConfig::getZoomArea() const { return _zoomArea; }
void NewTutorialConfig::setZoomArea(std::string zoomArea) { _zoomArea = std::move(zoomArea); }
int NewTutorialConfig::getTypeArea() const { return _typeArea; }
void NewTutorialConfig::setTypeArea(int typeArea) { _typeArea = typeArea; }
std::string NewTutorialConfig::getArea() const { return _area; }
void NewTutorialConfig::setArea(std::string area) { _area = std::move(area); }
int NewTutorialConfig::getLag() const { return _lag; }
void NewTutorialConfig::setLag(int lag) { _lag = lag; }
std::string NewTutorialConfig::getResponse() const { return _response; }
void NewTutorialConfig::setResponse(std::string response) { _response = std::move(response); }
float NewTutorialConfig::getShade() const { return _shade; }
void NewTutorialConfig::setShade(float shade) { _shade = shade; }
int NewTutorialConfig::getForce() const { return _force; }
void NewTutorialConfig::setForce(int force) { _force = force; }
int NewTutorialConfig::getKey() const { return _key; }
void NewTutorialConfig::setKey(int key) { _key = key; }
int NewTutorialConfig::getMark() const { return _mark; }
void NewTutorialConfig::setMark(int mark) { _mark = mark; }
std::string NewTutorialConfig::getPrecondition() const { return _precondition; }
void NewTutorialConfig::setPrecondition(std::string precondition) { _precondition = std::move(precondition); }
int NewTutorialConfig::getJumpIfTrue() const { return _jumpIfTrue; }
void NewTutorialConfig::setJumpIfTrue(int jumpIfTrue) { _jumpIfTrue = jumpIfTrue; }
int NewTutorialConfig::getJumpIfFalse() const { return _jumpIfFalse; }
void NewTutorialConfig::setJumpIfFalse(int jumpIfFalse) { _jumpIfFalse = jumpIfFalse; }
std::string NewTutorialConfig::getTrigger() const { return _trigger; }
void NewTutorialConfig::setTrigger(std::string trigger) { _trigger = std::move(trigger); }
std::string NewTutorialConfig::getCommand() const { return _command; }
void NewTutorialConfig::setCommand(std::string command) { _command = std::move(command); }

// Every field is assigned, with its default when the key is absent, so filling a used record again
// leaves nothing of the earlier row. The defaults carry meaning: a row without "type" reads as
// type 0, which isNewUser accepts.
void NewTutorialConfig::fromValueMap(RowView row) {
    setId(try_get_int_value(row, "id", 0));
    setNext(try_get_int_value(row, "next", 0));
    setType(try_get_int_value(row, "type", 0));
    setCamera(try_get_string_value(row, "camera", ""));
    setMove(try_get_string_value(row, "move", ""));
    setCartoon(try_get_string_value(row, "cartoon", ""));
    setTipsContent(try_get_string_value(row, "tips_content", ""));
    setTipsXY(try_get_string_value(row, "tips_xy", ""));
    setPlotContent(try_get_string_value(row, "plot_content", ""));
    setPlotImage(try_get_string_value(row, "plot_image", ""));
    setPlotXY(try_get_string_value(row, "plot_xy", ""));
    setArrow(try_get_string_value(row, "arrow", ""));
    setZoomArea(try_get_string_value(row, "zoom_area", ""));
    setTypeArea(try_get_int_value(row, "type_area", 0));
    setArea(try_get_string_value(row, "area", ""));
    setLag(try_get_int_value(row, "lag", 0));
    setResponse(try_get_string_value(row, "response", ""));
    // The value is read as a double and narrowed, because the field is a float.
    setShade(static_cast<float>(try_get_double_value(row, "shade", 0.0)));
    setForce(try_get_int_value(row, "force", 0));
    setKey(try_get_int_value(row, "key", 0));
    setMark(try_get_int_value(row, "mark", 0));
    setPrecondition(try_get_string_value(row, "precondition", ""));
    setJumpIfTrue(try_get_int_value(row, "jump_t", 0));
    setJumpIfFalse(try_get_int_value(row, "jump_f", 0));
    setTrigger(try_get_string_value(row, "trigger", ""));
    setCommand(try_get_string_value(row, "command", ""));
}

bool NewTutorialConfig::isNewUser() const { return getType() == 0; }
bool NewTutorialConfig::isTrigger() const { return getType() == 1; }
bool NewTutorialConfig::isGoTo() const { return getType() == 2; }
bool NewTutorialConfig::isForce() const { return getForce() == 1; }
bool NewTutorialConfig::isMark() const { return getMark() == 1; }
bool NewTutorialConfig::isCamera() const { return !_camera.empty(); }
bool NewTutorialConfig::isCartoon() const { return !_cartoon.empty(); }
// Text without a position does not count, nor a position without text; isTip applies the same rule
// to the tips fields.
bool NewTutorialConfig::isDialogue() const { return !_plotContent.empty() && !_plotXY.empty(); }
bool NewTutorialConfig::isTip() const { return !_tipsContent.empty() && !_tipsXY.empty(); }
// Either source is enough: a positive lag, or a response name with the lag left at 0.
bool NewTutorialConfig::isLag() const { return _lag > 0 || !_response.empty(); }
bool NewTutorialConfig::isShade() const { return _shade > 0.0f; }
// An empty area and the word "anywhere" both mean no limit. The four checks below build on this,
// so an area of "anywhere" with type_area 0 is not a UI limit either.
bool NewTutorialConfig::isLimit() const { return !_area.empty() && _area != "anywhere"; }
// Type 0 is also the default of a missing "type_area", so a row that gives only an area is a UI
// limit. A type outside 0 to 3 still passes isLimit but none of the four specific checks.
bool NewTutorialConfig::isUILimit() const { return isLimit() && _typeArea == 0; }
bool NewTutorialConfig::isCityLimit() const { return isLimit() && _typeArea == 1; }
bool NewTutorialConfig::isWorldLimit() const { return isLimit() && _typeArea == 2; }
bool NewTutorialConfig::isViewAreaLimit() const { return isLimit() && _typeArea == 3; }

void NewTutorialConfig::loadNewTutorialConfig() {
    const ConfigController::ConfigDataPtr data = ConfigController::getInstance()->getConfigDataMap(TABLE_NAME);
    // Without the table, the steps already held stay as they are.
    if (!data) return;
    for (const auto& entry : *data) {
        auto config = std::make_shared<NewTutorialConfig>();
        config->fromValueMap(entry.second.asValueMap());
        // emplace does not overwrite, so loading again without a clear adds new ids only and
        // leaves the held records unchanged. Rows without an id all read as 0, and only the first
        // of them is kept.
        stepTable().emplace(config->getId(), config);
    }
}

// Only the map is copied; the pointers in it lead to the same records as the table, so a setter
// called on one of them changes the step for everyone.
NewTutorialConfigMap NewTutorialConfig::getNewTutorialConfigs() { return stepTable(); }

std::shared_ptr<NewTutorialConfig> NewTutorialConfig::getNewTutorialConfig(int id) {
    // The nullptr is the default handed over for an id that the table does not have.
    return game::map::getOrDefault(stepTable(), id, nullptr);
}

// Walks the whole table in id order, since the map has no index by trigger. An empty name matches
// the first step that has no trigger.
std::shared_ptr<NewTutorialConfig> NewTutorialConfig::getNewTutorialConfigByTrigger(const std::string& name) {
    for (const auto& entry : stepTable()) {
        if (entry.second && entry.second->getTrigger() == name) return entry.second;
    }
    return nullptr;
}

// Needs an existing GameUser; isInNewUserTutorial checks for it before calling.
std::shared_ptr<NewTutorialConfig> NewTutorialConfig::getCurrentNewUserTutorial() {
    const int guide = GameUser::getInstance()->getGuide();
    // The guide step itself need not exist or be of the new-user type. With guide 5 and steps 3
    // (type 0), 5 (type 1) and 8 (type 0), the walk starts at 5, passes over it and returns 8;
    // with guide 9 it finds nothing.
    for (auto it = stepTable().lower_bound(guide); it != stepTable().end(); ++it) {
        if (it->second && it->second->isNewUser()) return it->second;
    }
    return nullptr;
}

// The cheap checks come first, and the table is searched only for a player whose general is still
// low enough.
bool NewTutorialConfig::isInNewUserTutorial() {
    const GameUser* user = GameUser::getInstance();
    if (user == nullptr) return false;
    const std::shared_ptr<General> general = user->getGeneral();
    // The limit is inclusive: level 2 is still in the tutorial, level 3 is out whatever steps
    // remain.
    if (!general || general->getLevel() > kLastTutorialGeneralLevel) return false;
    return getCurrentNewUserTutorial() != nullptr;
}

bool NewTutorialConfig::isInEnforcedTutorial() {
    // A new-user step enforces the tutorial whatever its force field holds, and the step being
    // played is then not looked at.
    if (isInNewUserTutorial()) return true;
    const auto playing = TutorialUIManager::getInstance()->getNewTutorialConfig();
    // No step being played means not enforced.
    return playing && playing->isForce();
}

const NewTutorialConfig::TutorialUIButtonInfoMap& NewTutorialConfig::getTutorialUIButtonInfos() {
    return tutorialUIButtonInfos;
}

// Drops the table's references only; a step that a caller still holds lives on until that pointer
// is released.
void NewTutorialConfig::clearNewTutorialConfigs() { stepTable().clear(); }
