/*
 * Fills the sections of a battle report and of a monster attack report with names, pictures and
 * figures. Sections get their layout in init(), except the skill list, which picks one of two
 * layouts on update; the update methods then write into labels found by name. The troops section
 * does most of the work for a battle side: it writes the summary, sums the trap results, and
 * stacks a traps and a hero section below itself while growing in height. Lists are laid out from
 * the bottom up, so a height is final only after the update.
 */
#include "View/Widget/Mail/MailReportBattleWidgets.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <new>

#include "Config/Arm/ArmConfig.h"
#include "Config/ConfigManager.h"
#include "Config/LanguageConfig.h"
#include "Config/Science/ScienceDesc.h"
#include "Config/Skill/SkillDesc.h"
#include "Config/World/MonsterDesc.h"
#include "Constants/CommonUtils.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/WorldController.h"
#include "Data/Hero/General.h"
#include "Data/World/WorldPoint.h"
#include "Plugin/Kivo/ImageDownloaderNode.h"
#include "Plugin/Kivo/LanguageDownloaderNode.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"
#include "ui/Widget.h"

namespace {

// The value is taken as a percentage already and is not multiplied by 100: 12.5 gives "12.50%".
std::string percentText(float value) {
    char text[48];
    std::snprintf(text, sizeof(text), "%.2f%%", value);
    return text;
}

// Null means that there is no configuration manager or that the lookup gave nothing, so callers
// test the result before use.
ArmConfig* armConfig(int armId) {
    ConfigManager* config = ConfigManager::getInstance();
    return config != nullptr ? config->getArmConfig(armId) : nullptr;
}

// A panel of the shared traps/hero layout is shown and the others hidden.
engine::Widget* showOnly(engine::Widget* root, const char* shown) {
    for (const char* panel : {"Panel_1", "Panel_2", "Panel_3"}) game::ui::setVisible(root, panel, panel == shown);
    return ui_get_child_widget(root, shown);
}

}  // namespace

// An id without configuration is not a trap, but isSoldierKind answers false for it too, so a
// false here does not prove that the id is a soldier.
bool isTrapKind(int armId) {
    const ArmConfig* config = armConfig(armId);
    return config != nullptr && config->isTrap();
}

bool isSoldierKind(int armId) {
    const ArmConfig* config = armConfig(armId);
    return config != nullptr && config->isSoldier();
}

// Only the ids are examined, not the counts: one trap entry is enough even if its losses, wounded
// and survivors are all zero. An empty list gives false.
bool hasTrapResult(const BattleReport::BattlePlayerInfo& side) {
    return std::any_of(side.soldiers.begin(), side.soldiers.end(),
                       [](const BattleReport::BattleSoliderResult& result) { return isTrapKind(result.soldierId); });
}

// Lord.
NewMailReportBattleGeneralWidget* NewMailReportBattleGeneralWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) NewMailReportBattleGeneralWidget());
}
bool NewMailReportBattleGeneralWidget::init() { return initSection(kLayout, true); }

// titleKey is a language key, while name and power are written as given. power must come without a
// sign, since the minus is put in front here: "1500" is shown as "-1500".
void NewMailReportBattleGeneralWidget::updateGeneral(const std::string& titleKey, const std::string& image,
                                                     const std::string& name, int serverId,
                                                     const engine::Vec2& position, const std::string& power) {
    game::ui::setText(root, "Label_3", titleKey);
    game::ui::setImage(root, "Image_5", image);
    // The side's name is the player's own.
    game::ui::setRawText(root, "Label_6", name);
    // Fractions are cut off, so 120.8 becomes 120. The same integers feed the label and the jump
    // target below, which keeps the link on the tile that is displayed.
    const int x = static_cast<int>(position.x);
    const int y = static_cast<int>(position.y);
    ui_set_coordinates(root, "Label_7", serverId, x, y);
    game::ui::setText(root, "Label_9", "131007");
    game::ui::setRawText(root, "Label_10", "-" + power);
    if (root == nullptr) return;
    root->setEnabled(true);
    root->setTouchEnabled(true);
    engine::Text* coordinates = ui_get_child_text(root, "Label_7");
    WorldController* world = WorldController::getInstance();
    // Without the label or the world controller the coordinates stay plain text; the rest of the
    // section is already filled by then.
    if (coordinates == nullptr || world == nullptr) return;
    WorldPoint tile;
    tile.x = static_cast<float>(x);
    tile.y = static_cast<float>(y);
    // The third component carries the server id here, not a height.
    tile.z = static_cast<float>(serverId);
    world->addJumpHyperLink(coordinates, tile);
}

// Losses.
MailReportBattleTroopLossWidget* MailReportBattleTroopLossWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) MailReportBattleTroopLossWidget());
}
bool MailReportBattleTroopLossWidget::init() { return initSection(kLayout, true); }

// count must come unsigned and ready for display: "320" becomes "-320".
void MailReportBattleTroopLossWidget::updateLoss(const std::string& titleKey, const std::string& count) {
    game::ui::setText(root, "Label_3", titleKey);
    game::ui::setRawText(root, "Label_8", "-" + count);
}

// Traps.
NewMailReportBattleTrapsWidget* NewMailReportBattleTrapsWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) NewMailReportBattleTrapsWidget());
}

// Succeeds even when no layout was attached; root is then null. Otherwise the root's size is taken
// over, because doAlignWidgets reads it to decide how far to lift what lies above this section.
bool NewMailReportBattleTrapsWidget::init() {
    if (!UIWidget::init()) return false;
    addWidget(this, root, kLayout, engine::Vec2(0, 0));
    setAnchorPoint(engine::Vec2(0, 0));
    if (root != nullptr) setContentSize(root->getContentSize());
    return true;
}

// The captions are language keys and the three figures are finished strings, written without a
// lookup.
void NewMailReportBattleTrapsWidget::updateBattleTraps(const std::string& titleKey, const BattleResult& result) {
    engine::Widget* panel = showOnly(root, "Panel_1");
    if (panel == nullptr) return;
    game::ui::setText(panel, "Label_top", titleKey);
    game::ui::setText(panel, "Label_21", "131033");
    game::ui::setRawText(panel, "Label_22", result.total);
    game::ui::setText(panel, "Label_31", "131034");
    game::ui::setRawText(panel, "Label_32", result.destroyed);
    game::ui::setText(panel, "Label_41", "131035");
    game::ui::setRawText(panel, "Label_42", result.survive);
}

// Hero.
NewMailReportBattleHeroWidget* NewMailReportBattleHeroWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) NewMailReportBattleHeroWidget());
}

bool NewMailReportBattleHeroWidget::init() {
    if (!UIWidget::init()) return false;
    addWidget(this, root, kLayout, engine::Vec2(0, 0));
    setAnchorPoint(engine::Vec2(0, 0));
    if (root != nullptr) setContentSize(root->getContentSize());
    return true;
}

// side.general decides whether there is a hero to name: without it the name's place takes the text
// of key 131039 and the level line is hidden.
void NewMailReportBattleHeroWidget::updateBattleHero(const BattleReport::BattlePlayerInfo& side) {
    engine::Widget* panel = showOnly(root, "Panel_2");
    if (panel == nullptr) return;
    game::ui::setText(panel, "Label_21", "131036");
    if (side.general) {
        game::ui::setRawText(panel, "Label_22", side.heroName);
    } else {
        game::ui::setText(panel, "Label_22", "131039");
    }
    // A level of zero or less hides the line even when the hero is named.
    if (side.general && side.heroLevel > 0) {
        game::ui::setText(panel, "Label_31", "131037", {std::to_string(side.heroLevel)});
    } else {
        game::ui::hide(panel, "Label_31");
    }
    game::ui::hide(panel, "Label_41");
    game::ui::hide(panel, "Label_42");
}

// Troops.
NewMailReportBattleTroopsWidget* NewMailReportBattleTroopsWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) NewMailReportBattleTroopsWidget());
}
bool NewMailReportBattleTroopsWidget::init() { return initSection(kLayout, true); }

// Meant to run once per widget: a further call rewrites the labels but stacks another set of
// sections and grows the height again, as stacked is not cleared.
void NewMailReportBattleTroopsWidget::updateBattleTroops(const std::string& titleKey, const BattleResult& result,
                                                         const BattleReport::BattlePlayerInfo& side) {
    game::ui::setText(root, "Label_top", titleKey);
    game::ui::setText(root, "Label_11", "131009");
    game::ui::setRawText(root, "Label_12", result.total);
    game::ui::setText(root, "Label_21", "131010");
    game::ui::setRawText(root, "Label_22", result.wounded);
    game::ui::setText(root, "Label_31", "131011");
    game::ui::setRawText(root, "Label_32", result.losses);
    game::ui::setText(root, "Label_41", "131012");
    game::ui::setRawText(root, "Label_42", result.survive);
    // Traps go in before the hero because a new section takes the bottom place and lifts the
    // earlier ones; from top to bottom the order becomes summary, traps, hero. The traps section
    // depends on the side having trap results, whereas the hero section is made even without a
    // hero.
    if (hasTrapResult(side)) doShowBattleTraps(side);
    doShowBattleHero(side);
}

// Adds up the trap entries only, skipping soldiers and unknown ids. Wounded traps count as
// destroyed: entries of 10 lost, 5 wounded, 85 surviving and of 2 lost, 0 wounded, 8 surviving
// give total 110, destroyed 17 and survive 93.
void NewMailReportBattleTroopsWidget::doShowBattleTraps(const BattleReport::BattlePlayerInfo& side) {
    int64_t total = 0;
    int64_t destroyed = 0;
    int64_t survive = 0;
    for (const auto& result : side.soldiers) {
        if (!isTrapKind(result.soldierId)) continue;
        // Widening the first operand makes the whole sum 64-bit, so large counts do not overflow
        // an int before they reach total.
        total += static_cast<int64_t>(result.losses) + result.wounded + result.survive;
        destroyed += static_cast<int64_t>(result.losses) + result.wounded;
        survive += result.survive;
    }
    NewMailReportBattleTrapsWidget* traps = NewMailReportBattleTrapsWidget::create();
    if (traps == nullptr) return;
    traps->updateBattleTraps("131032", {num_to_english_text(total), num_to_english_text(destroyed),
                                        num_to_english_text(survive)});
    doAlignWidgets(traps);
}

void NewMailReportBattleTroopsWidget::doShowBattleHero(const BattleReport::BattlePlayerInfo& side) {
    NewMailReportBattleHeroWidget* hero = NewMailReportBattleHeroWidget::create();
    if (hero == nullptr) return;
    hero->updateBattleHero(side);
    doAlignWidgets(hero);
}

// Puts child at the bottom and makes room by lifting everything already there by its height. With
// a summary 200 high, traps of 80 bring the height to 280 and raise the summary by 80; a hero
// section of 60 then brings it to 340 and raises both summary and traps by 60. child must not be
// null and needs its final size beforehand, since later changes are not followed.
void NewMailReportBattleTroopsWidget::doAlignWidgets(engine::Widget* child) {
    // Later sections draw above earlier ones: the first gets 501, the second 502.
    child->setLocalZOrder(501 + static_cast<int>(stacked.size()));
    addChild(child);
    const float h = child->getContentSize().height;
    const engine::Size size = getContentSize();
    const engine::Size grown(size.width, size.height + h);
    if (root != nullptr) {
        root->setContentSize(grown);
        // The summary stays at the top of the taller section.
        for (engine::Node* part : root->getChildren()) {
            part->setPosition(engine::Vec2(part->getPosition().x, part->getPosition().y + h));
        }
    }
    setContentSize(grown);
    // Stacked sections are children of this widget, not of root, so the loop above does not reach
    // them. The new child joins the list only afterwards, which leaves it at the bottom.
    for (engine::Widget* before : stacked) {
        before->setPosition(engine::Vec2(before->getPosition().x, before->getPosition().y + h));
    }
    stacked.push_back(child);
}

// Skills and researches of a side.
NewMailReportBattleSkillWidget* NewMailReportBattleSkillWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) NewMailReportBattleSkillWidget());
}
// Attaches no layout yet: the choice depends on whether the table has entries, so root stays null
// until updateBattleSkill or updateBattleResearch runs.
bool NewMailReportBattleSkillWidget::init() { return UIWidget::init(); }

// Supplies the name lookup that doUpdateWidget applies to the ids. An id without configuration
// gives an empty string, which makes the list leave that entry out instead of showing a bare plus
// sign.
void NewMailReportBattleSkillWidget::updateBattleSkill(const BattleReport::BattlePlayerInfo& side) {
    doUpdateWidget("131040", side.skills, [](int id) -> std::string {
        ConfigManager* config = ConfigManager::getInstance();
        const SkillDesc* desc = config != nullptr ? config->getSkillDesc(id) : nullptr;
        return desc != nullptr ? "+ " + game::ui::getText(desc->getName()) : "";
    });
}

void NewMailReportBattleSkillWidget::updateBattleResearch(const BattleReport::BattlePlayerInfo& side) {
    doUpdateWidget("131041", side.researches, [](int id) -> std::string {
        ConfigManager* config = ConfigManager::getInstance();
        const ScienceDesc* desc = config != nullptr ? config->getScienceDesc(id) : nullptr;
        return desc != nullptr ? "+ " + game::ui::getText(desc->getName()) : "";
    });
}

void NewMailReportBattleSkillWidget::initTitle() {
    addWidget(this, root, kTitleLayout, engine::Vec2(0, 0));
    setAnchorPoint(engine::Vec2(0, 0));
    if (root != nullptr) setContentSize(root->getContentSize());
}

// One step per row plus a fixed 44: three rows give 36 * 3 + 44 = 152. The widget takes the same
// size as root so that both agree on the height.
void NewMailReportBattleSkillWidget::initWidget(int rows) {
    addWidget(this, root, kListLayout, engine::Vec2(0, 0));
    setAnchorPoint(engine::Vec2(0, 0));
    if (root == nullptr) return;
    const engine::Size size(root->getContentSize().width, kRowStep * static_cast<float>(rows) + 44);
    root->setContentSize(size);
    setContentSize(size);
}

// Lists the entries in the table's own order. textOf turns an id into its line; the number is not
// displayed and only decides which lines get the mark. Call it once per widget, since it attaches
// a layout and adds labels without removing earlier ones.
void NewMailReportBattleSkillWidget::doUpdateWidget(const std::string& titleKey, const MailIdMap& table,
                                                    const std::function<std::string(int)>& textOf) {
    if (table.empty()) {
        initTitle();
        game::ui::setText(root, "Label_top", titleKey);
        return;
    }
    // Counts every entry, including those whose text turns out empty, so three entries of which
    // one is skipped still give a list 152 high with the spare room at the bottom.
    const int n = static_cast<int>(table.size());
    initWidget(n);
    if (root == nullptr) return;
    int largest = 0;
    // The maximum starts at 0, so a negative number is never marked. On a tie, the mark goes to
    // each line that has the largest number.
    for (const auto& entry : table) largest = std::max(largest, entry.second);
    int i = 1;
    for (const auto& [id, number] : table) {
        const std::string text = textOf(id);
        if (text.empty()) continue;
        engine::Text* label = engine::Text::create(text, "Arial", 20);
        if (label == nullptr) continue;
        label->setColor(engine::Color3B(255, 255, 255));
        label->setTextColor(engine::Color4B(255, 255, 255, 255));
        label->setAnchorPoint(engine::Vec2(0, 0));
        // i counts the lines really placed, so skipped entries leave no gap. With n = 3 the lines
        // sit at y 78, 42 and 6.
        label->setPosition(engine::Vec2(20, kRowStep * static_cast<float>(n - i) + 6));
        root->addChild(label);
        // Advanced before the tests for the mark, because those may end the iteration early and
        // the next label still needs a line of its own.
        ++i;
        if (number < largest) continue;
        engine::Sprite* mark = engine::Sprite::createWithSpriteFrameName(kMark);
        if (mark == nullptr) continue;
        const engine::Size labelSize = label->getContentSize();
        // Anchored halfway up its left edge, the mark starts 10 to the right of the text and is
        // centred on the label's height.
        mark->setAnchorPoint(engine::Vec2(0, 0.5f));
        const engine::Vec2 at = label->getPosition();
        mark->setPosition(engine::Vec2(at.x + labelSize.width + 10, at.y + labelSize.height * 0.5f));
        root->addChild(mark);
    }
    game::ui::setText(root, "Label_top", titleKey);
}

// Hero against monster.
MailReportHeroVsMonsterWidget* MailReportHeroVsMonsterWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) MailReportHeroVsMonsterWidget());
}

bool MailReportHeroVsMonsterWidget::init() {
    if (!UIWidget::init()) return false;
    addWidget(this, root, kLayout, engine::Vec2(0, 0));
    setAnchorPoint(engine::Vec2(0, 0));
    if (root != nullptr) setContentSize(root->getContentSize());
    return true;
}

// The halves are independent: without a monster description the hero side is still filled.
void MailReportHeroVsMonsterWidget::updateInfo(const HeroInfo& hero, const std::shared_ptr<MonsterDesc>& desc,
                                               const MonsterInfo& monster) {
    updateHero(hero);
    updateMonster(desc, monster);
}

// Splits the attacks into ordinary and critical ones: 10 attacks with 3 criticals put 7 into
// Label_text3 and 3 into Label_text5. A part that is zero or less leaves its label as the layout
// has it.
void MailReportHeroVsMonsterWidget::updateHero(const HeroInfo& hero) {
    engine::Widget* panel = ui_get_child_widget(root, "Panel_player");
    if (panel == nullptr) return;
    // The name is a text key or the player's own name: only a key is looked up.
    const LanguageConfig* texts = LanguageConfig::getInstance();
    game::ui::setRawText(panel, "Label_top", texts->hasString(hero.name) ? texts->getString(hero.name) : hero.name);
    game::ui::setImage(panel, "Image_hero", General::getGeneralIcon(hero.head));
    game::ui::setText(panel, "Label_text1", "131303");
    game::ui::setText(panel, "Label_text2", "131304");
    game::ui::setRawText(panel, "Label_text4", "+" + toThousandSeparatorString(hero.exp));
    const int ordinary = hero.attacks - hero.criticals;
    if (ordinary > 0) ui_set_text_with_arg_1(panel, "Label_text3", "131305", std::to_string(ordinary));
    // The critical line needs 30 more height in Panel_1 and in the whole section. Sizes grow from
    // their current values, so a repeated call with criticals adds 30 again.
    if (hero.criticals > 0) {
        ui_set_text_with_arg_1(panel, "Label_text5", "131306", std::to_string(hero.criticals));
        if (engine::Widget* extra = ui_get_child_widget(root, "Panel_1")) {
            const engine::Size size = extra->getContentSize();
            extra->setContentSize(engine::Size(size.width, size.height + 30));
        }
        const engine::Size size = root->getContentSize();
        root->setContentSize(engine::Size(size.width, size.height + 30));
        setContentSize(root->getContentSize());
    }
}

// Both figures are percentages already: health 45.5 is written as "45.50%" and passed unscaled to
// the bar, so text and bar agree.
void MailReportHeroVsMonsterWidget::updateMonster(const std::shared_ptr<MonsterDesc>& desc,
                                                  const MonsterInfo& monster) {
    engine::Widget* panel = ui_get_child_widget(root, "Panel_monster");
    if (desc == nullptr || panel == nullptr) return;
    LanguageDownloaderNode::setText(panel, "Label_top", desc->getName(), desc->getName(), false);
    ImageDownloaderNode::setImage(panel, "Image_monster", desc->getIcon(), "", false);
    game::ui::setRawText(panel, "Label_text1", percentText(monster.damage));
    game::ui::setRawText(panel, "Label_hp", percentText(monster.health));
    if (engine::LoadingBar* bar = ui_get_child_loadingbar(panel, "ProgressBar_100")) bar->setPercent(monster.health);
}

// Combo attack.
MailReportComboAttackWidget* MailReportComboAttackWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) MailReportComboAttackWidget());
}

bool MailReportComboAttackWidget::init() {
    if (!UIWidget::init()) return false;
    addWidget(this, root, kLayout, engine::Vec2(0, 0));
    setAnchorPoint(engine::Vec2(0, 0));
    if (root != nullptr) setContentSize(root->getContentSize());
    return true;
}

// The left and right texts are built with their argument first and then written raw, because the
// result is finished text and no longer a language key.
void MailReportComboAttackWidget::updateComboAttackInfo(const ComboAttackInfo& info) {
    game::ui::setText(root, "Label_top", "131308");
    game::ui::setRawText(root, "Label_left",
                         ui_get_string_with_arg_1("131309", toThousandSeparatorString(info.streak)));
    game::ui::setRawText(root, "Label_right", ui_get_string_with_arg_1("131310", percentText(info.effect)));
    game::ui::setText(root, "Label_tip", "131311");
}

// Skills of a monster attack.
MailReportSkillsWidget* MailReportSkillsWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) MailReportSkillsWidget());
}

// Unlike the hero and combo sections above, this one does not take over the root's size;
// updateSkills sets it once rows are in place.
bool MailReportSkillsWidget::init() {
    if (!UIWidget::init()) return false;
    addWidget(this, root, kLayout, engine::Vec2(0, 0));
    setAnchorPoint(engine::Vec2(0, 0));
    return true;
}

void MailReportSkillsWidget::updateSkillWidget(engine::Widget* row, const SkillInfo& skill) {
    if (row == nullptr) return;
    game::ui::setText(row, "Label_text", skill.name);
    game::ui::hide(row, "Image_up");
}

// Rows are created first and positioned in a second pass, because only then is it known how many
// succeeded; a failed row leaves no gap. Call it once per widget, as rows of an earlier call stay
// in the list and are counted again.
void MailReportSkillsWidget::updateSkills(const std::string& title, const std::vector<SkillInfo>& skills) {
    game::ui::setText(root, "Label_top", title);
    if (skills.empty() || root == nullptr) return;
    for (const SkillInfo& skill : skills) {
        engine::Widget* row = nullptr;
        addWidget(root, row, kRowLayout, engine::Vec2(0, 0));
        if (row == nullptr) continue;
        updateSkillWidget(row, skill);
        rows.push_back(row);
    }
    if (rows.empty()) return;
    // The rows share one layout, so the first one's height serves for all. Three rows of 50 sit at
    // y 105, 55 and 5, and both the panel and the root grow by 150.
    const float h = rows.front()->getContentSize().height;
    const int n = static_cast<int>(rows.size());
    for (int i = 0; i < n; ++i) rows[i]->setPosition(engine::Vec2(0, 5 + h * static_cast<float>(n - 1 - i)));
    if (engine::Widget* panel = ui_get_child_widget(root, "Panel_1")) {
        const engine::Size size = panel->getContentSize();
        panel->setContentSize(engine::Size(size.width, size.height + h * static_cast<float>(n)));
    }
    const engine::Size size = root->getContentSize();
    root->setContentSize(engine::Size(size.width, size.height + h * static_cast<float>(n)));
    setContentSize(root->getContentSize());
}
