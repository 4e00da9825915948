/*
 * Declares widgets that share one life cycle: create() makes the section and runs init(), then an
 * update method fills it in. Read the content size only after the update, because the troops,
 * skill and hero against monster sections and the monster attack's skill list change their height
 * there. Apart from the skill and research list of a battle side, they derive from
 * MailReportSectionWidget, which supplies the root they write into.
 */
#pragma once
// The sections of a battle report's two columns (a side's lord, its losses,
// its troops with the traps and hero stacked below, its skills and
// researches) and of a monster attack report (the hero against the monster,
// the combo attack, the lists of skills and researches that took part).
// Names of players show as written; everything else goes through the
// language table.
//
// Made by create() (null when init fails); the report body owns them as
// children of its scroll content. GL thread only.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Data/Mail/View/BattleReport.h"
#include "View/Widget/Mail/MailReportWidgets.h"
#include "base/Geometry.h"

class MonsterDesc;

// Whether the kind is a trap (resp. a soldier) by its troop configuration.
bool isTrapKind(int armId);
bool isSoldierKind(int armId);
// Looks at the ids of the side's soldier results; updateBattleTroops uses the answer to decide
// whether a traps section is added.
bool hasTrapResult(const BattleReport::BattlePlayerInfo& side);

class NewMailReportBattleGeneralWidget : public MailReportSectionWidget {
public:
    static constexpr const char* kLayout = "new/mail_battlereport_view_03_1";
    static NewMailReportBattleGeneralWidget* create();
    bool init() override;
    void updateGeneral(const std::string& titleKey, const std::string& image, const std::string& name, int serverId,
                       const engine::Vec2& position, const std::string& power);
};

class MailReportBattleTroopLossWidget : public MailReportSectionWidget {
public:
    static constexpr const char* kLayout = "new/mail_battlereport_view_05_1";
    static MailReportBattleTroopLossWidget* create();
    bool init() override;
    void updateLoss(const std::string& titleKey, const std::string& count);
};

// Uses the same layout file as the hero section, but a different panel of it.
class NewMailReportBattleTrapsWidget : public MailReportSectionWidget {
public:
    static constexpr const char* kLayout = "new/mail_attack_view_07_1";
    // Display strings rather than numbers, so whoever fills them does the formatting.
    // doShowBattleTraps counts wounded traps under destroyed.
    struct BattleResult {
        std::string total;
        std::string destroyed;
        std::string survive;
    };
    static NewMailReportBattleTrapsWidget* create();
    bool init() override;
    void updateBattleTraps(const std::string& titleKey, const BattleResult& result);
};

class NewMailReportBattleHeroWidget : public MailReportSectionWidget {
public:
    static constexpr const char* kLayout = "new/mail_attack_view_07_1";
    static NewMailReportBattleHeroWidget* create();
    bool init() override;
    void updateBattleHero(const BattleReport::BattlePlayerInfo& side);
};

// Starts as a summary and grows with each section that doAlignWidgets puts underneath.
class NewMailReportBattleTroopsWidget : public MailReportSectionWidget {
public:
    static constexpr const char* kLayout = "new/mail_battlereport_view_04_1";
    // Display strings again; here wounded and losses are separate figures, unlike in the traps
    // section.
    struct BattleResult {
        std::string total;
        std::string wounded;
        std::string losses;
        std::string survive;
    };
    static NewMailReportBattleTroopsWidget* create();
    bool init() override;
    void updateBattleTroops(const std::string& titleKey, const BattleResult& result,
                            const BattleReport::BattlePlayerInfo& side);
    void doShowBattleTraps(const BattleReport::BattlePlayerInfo& side);
    void doShowBattleHero(const BattleReport::BattlePlayerInfo& side);
    void doAlignWidgets(engine::Widget* child);
    const std::vector<engine::Widget*>& getStacked() const { return stacked; }

private:
    // Sections in the order they were added, so the last one is the lowest. The pointers do not
    // own anything: the widgets live as children of this one.
    std::vector<engine::Widget*> stacked;
};

// Keeps a root of its own and derives from UIWidget directly, since its layout is chosen by the
// update and not in init().
class NewMailReportBattleSkillWidget : public UIWidget {
public:
    static constexpr const char* kListLayout = "new/mail_attack_view_05_1";
    static constexpr const char* kTitleLayout = "new/mail_attack_view_08_1";
    // Distance between the bottoms of two neighbouring lines, used both for placing them and for
    // the height of the list.
    static constexpr float kRowStep = 36;
    // The name of a sprite frame, not a file path, so the frame must already be in the sprite
    // frame cache.
    static constexpr const char* kMark = "mail_main_121.png";

    static NewMailReportBattleSkillWidget* create();
    bool init() override;
    void updateBattleSkill(const BattleReport::BattlePlayerInfo& side);
    void updateBattleResearch(const BattleReport::BattlePlayerInfo& side);
    void doUpdateWidget(const std::string& titleKey, const MailIdMap& table,
                        const std::function<std::string(int)>& textOf);
    void initWidget(int rows);
    void initTitle();
    engine::Widget* getRoot() const { return root; }

private:
    // Null until an update attaches one of the two layouts.
    engine::Widget* root = nullptr;
};

class MailReportHeroVsMonsterWidget : public MailReportSectionWidget {
public:
    static constexpr const char* kLayout = "new/mail_attack_view_01_1";
    struct HeroInfo {
        std::string name;
        int head = 0;
        int exp = 0;
        // Includes the critical attacks: the ordinary ones are found as attacks minus criticals.
        int attacks = 0;
        int criticals = 0;
    };
    struct MonsterInfo {
        int id = 0;
        // In percent, not a fraction: 12.5 is shown as "12.50%".
        float damage = 0;
        // In percent as well; the progress bar takes the same number.
        float health = 0;
    };
    static MailReportHeroVsMonsterWidget* create();
    bool init() override;
    void updateInfo(const HeroInfo& hero, const std::shared_ptr<MonsterDesc>& desc, const MonsterInfo& monster);
    void updateHero(const HeroInfo& hero);
    void updateMonster(const std::shared_ptr<MonsterDesc>& desc, const MonsterInfo& monster);
};

class MailReportComboAttackWidget : public MailReportSectionWidget {
public:
    static constexpr const char* kLayout = "new/mail_attack_view_02_1";
    struct ComboAttackInfo {
        int streak = 0;
        // In percent, shown with two decimals.
        float effect = 0;
    };
    static MailReportComboAttackWidget* create();
    bool init() override;
    void updateComboAttackInfo(const ComboAttackInfo& info);
};

class MailReportSkillsWidget : public MailReportSectionWidget {
public:
    static constexpr const char* kLayout = "new/mail_attack_view_03_1";
    static constexpr const char* kRowLayout = "new/mail_attack_view_04_1";
    struct SkillInfo {
        std::string name;
    };
    static MailReportSkillsWidget* create();
    bool init() override;
    void updateSkills(const std::string& title, const std::vector<SkillInfo>& skills);
    void updateSkillWidget(engine::Widget* row, const SkillInfo& skill);
    const std::vector<engine::Widget*>& getRows() const { return rows; }

private:
    // Rows from the top down, without ownership; they are children of root.
    std::vector<engine::Widget*> rows;
};
