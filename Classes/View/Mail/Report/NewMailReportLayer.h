#pragma once
// A report mail (battle, scout, being scouted, resource help, assist,
// occupied camp, march error, injured, monster attack): the menu bar (back,
// previous, next), the title strip and a scrolled body in which the report is
// a stack of sections under its header picture, chosen by the subtype, with
// the mail's command row last. The body is first filled once the item and
// gem sprite sheets are in, then on every mail shown; a battle report's
// detail button opens the detail window, and the body takes no scroll while
// that window is open.
//
// Made by create() (null when init fails); the main scene owns it and keeps
// it for every report shown. GL thread only.

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Data/Mail/MailData.h"
#include "Data/Mail/View/BattleReport.h"
#include "Data/Mail/View/MarchReports.h"
#include "View/LifeToken.h"
#include "View/Mail/MailCommands.h"
#include "View/ScrollLayer.h"
#include "View/TouchChainMiddleLayer.h"
#include "View/Widget/Mail/MailReportBattleWidgets.h"
#include "View/Widget/Mail/MailReportWidgets.h"
#include "base/Value.h"
#include "core/Notice.h"

class AsyncImagesLoader;
class MailCommandWidget;
class MailMenuWidget;
class MonsterDesc;
class NewMailReportInfoLayer;
class NewMailReportTitleWidget;

using ReportResources = std::vector<NewMailReportResourceWidget::ReportResource>;

// The list builders the report bodies share; each appends to the list.
void addReportResource(ReportResources& list, const std::string& prefix, int type, int64_t amount);
void addPositiveReportResource(ReportResources& list, const std::string& prefix, int type, int64_t amount);
void addAllReportResources(ReportResources& list, const ResourceInfo& info, bool withGold, const std::string& prefix);
void addGainedReportResources(ReportResources& list, const ResourceInfo& info, const std::string& prefix);
void addItemReportResource(ReportResources& list, const std::pair<std::string, engine::Value>& item,
                           const std::string& prefix);
std::string getMarchErrorCauseKey(int cause);
std::string getMarchErrorTitleKey(int type);

// What a scout of a tile type T at scout level L reveals.
bool canShowScoutLevelTip(int tileType, int level);
bool canShowScoutResource(int tileType);
bool canShowScoutHero(int level);
bool canShowScoutTroop(int tileType);
bool canShowScoutTrap(int tileType);
bool canShowScoutReinforceUsers(int tileType, int level);
bool canShowScoutReinforce(int tileType, int level);
bool canShowScoutRally(int tileType, int level);
bool canShowScoutBuilding(int tileType, int level);
bool canShowScoutCityBuff(int tileType, int level);
std::string getHeroStatusText(int status);

// From which scout level a troop-like section shows how much.
struct ScoutLevelConfig {
    int minLevel = 0;
    int typeLevel = 0;
    int typeCountLevel = 0;
    int nameLevel = 0;
    int exactLevel = 0;
};

class NewMailReportLayer : public TouchChainMiddleLayer {
public:
    static constexpr const char* kBackgroundLayout = "new/general_4_1";

    static NewMailReportLayer* create();
    ~NewMailReportLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;
    // Shows the mail (a null mail is ignored) with the list it came from.
    void updateMail(const std::shared_ptr<MailData>& mail, MailType type, MailDataPlace place);
    void doUpdateReportInfo();
    void loadingResourceFinished();
    void showBattleDetailWindow(const std::shared_ptr<MailData>& mail);
    // Confirmed save and delete; a pending one blocks a second.
    void onSaveButtonClicked(int id);
    void onDeleteButtonClicked(int id);
    void onMailDeleted(const engine::Notice& sender);
    void onMailSaved(const engine::Notice& sender);
    void onBackButtonClicked();

    int getMailId() const { return mailId; }
    MailType getMailType() const { return mailType; }
    MailDataPlace getMailDataPlace() const { return mailDataPlace; }
    bool isLoaded() const { return isResourceLoaded; }
    NewMailReportInfoLayer* getInfoLayer() const { return reportInfoLayer; }
    MailMenuWidget* getMenu() const { return mailMenuWidget; }
    NewMailReportTitleWidget* getTitle() const { return reportTitleWidget; }
    const std::shared_ptr<AsyncImagesLoader>& getImagesLoader() const { return imagesLoader; }

protected:
    NewMailReportLayer();

    engine::Widget* reportRoot = nullptr;
    NewMailReportInfoLayer* reportInfoLayer = nullptr;
    MailMenuWidget* mailMenuWidget = nullptr;
    NewMailReportTitleWidget* reportTitleWidget = nullptr;
    std::shared_ptr<AsyncImagesLoader> imagesLoader;
    MailType mailType{};
    MailDataPlace mailDataPlace{};
    bool isSaving = false;
    bool isDeleting = false;
    bool isResourceLoaded = false;
    int mailId = 0;
    // Confirmations may be answered after the screen is gone.
    LifeToken life;
};

class NewMailReportInfoLayer : public ScrollLayer {
public:
    static constexpr const char* kDetailLayout = "new/mail_system_detail_04_1";
    static constexpr float kBottomBorder = 150;
    static constexpr float kTopGap = 80;

    struct PictureInfo {
        std::string title;
        std::string image;
    };

    static NewMailReportInfoLayer* create();
    NewMailReportInfoLayer() = default;
    ~NewMailReportInfoLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;
    void updateMail(const std::shared_ptr<MailData>& mail, MailType type, MailDataPlace place);
    void onMailReportBattleDetailWindowClosed(const engine::Notice& sender);

    static PictureInfo getReportPictureInfo(const std::shared_ptr<MailData>& mail);
    static engine::ValueMap getSoldier(const std::string& icon, const std::string& name, const std::string& info);

    // Row helpers: each places its section at the running y and moves y down.
    void updateReport(engine::Widget* widget, float* y);
    void showTipInfoWidget(float* y, const std::string& text);
    void showPictureWidget(float* y, const PictureInfo& picture);
    void showResourceWidget(float* y, const std::pair<std::string, std::string>& titles, const ReportResources& list);
    void showInfosWidget(float* y, const std::string& title, const std::vector<std::string>& lines);
    void showLordInfoWidget(float* y, const std::string& icon, const std::string& name, const std::string& text);
    void showRowsTextNumWidget(float* y, const std::string& title, const ReportCountRows& rows);
    void showRowsTextNumWidget(float* y, const std::string& title, const std::string& text, const ReportCountRows& rows);
    void showRowsTextNumWidget(float* y, const std::string& title, const std::string& text, const ReportTextRows& rows);
    void showRowTitleWidget(float* y, const std::string& title, const std::string& text);
    void showRowsTextLevelWidget(float* y, const std::string& title, const ReportLevelRows& rows);
    void showRowsTextLevelWidget(float* y, const std::string& title, const std::string& text,
                                 const ReportLevelRows& rows);
    void showRowsTextTimeWidget(float* y, const std::string& title, const ReportNumberRows& rows);
    void showRowsTextTextWidget(float* y, const std::string& title, const ReportTextRows& rows);
    void showTroopsWidget(float* y, const std::pair<std::string, std::string>& titles,
                          const std::vector<engine::ValueMap>& entries);
    void showHeroVsMonsterWidget(float* y, const MailReportHeroVsMonsterWidget::HeroInfo& hero,
                                 const std::shared_ptr<MonsterDesc>& desc,
                                 const MailReportHeroVsMonsterWidget::MonsterInfo& monster);
    void showComboAttackWidget(float* y, const MailReportComboAttackWidget::ComboAttackInfo& info);
    void showSkillsWidget(float* y, const std::string& title, const std::vector<MailReportSkillsWidget::SkillInfo>& skills);
    int showBattleGeneralWidget(float* y, bool left, const std::string& titleKey, const std::string& image,
                                const std::string& name, int serverId, const engine::Vec2& position,
                                const std::string& power);
    int showBattleLossesWidget(float* y, bool left, const std::string& titleKey, const std::string& count);
    int showBattleTroopsWidget(float* y, bool left, const std::string& titleKey,
                               const NewMailReportBattleTroopsWidget::BattleResult& result,
                               const BattleReport::BattlePlayerInfo& side);
    int doAlignBattleWidget(engine::Widget* widget, float* y, bool left);

    // The bodies by subtype.
    void updateResourceHelpReport(const std::shared_ptr<MailData>& mail);
    void updateAssistReport(const std::shared_ptr<MailData>& mail);
    void updateScoutReport(const std::shared_ptr<MailData>& mail);
    void updateBeScoutReport(const std::shared_ptr<MailData>& mail);
    void updateOccupiedCampReport(const std::shared_ptr<MailData>& mail);
    void updateMarchErrorReport(const std::shared_ptr<MailData>& mail);
    void updateBattleReport(const std::shared_ptr<MailData>& mail);
    void updateInjuredReport(const std::shared_ptr<MailData>& mail);
    void updateAttackMonsterReport(const std::shared_ptr<MailData>& mail);

    // The scout sections.
    void doShowUnScout(float* y, const std::shared_ptr<ScoutReport>& report);
    void doShowScoutLevelTip(float* y, const std::shared_ptr<ScoutReport>& report);
    void doShowScoutResource(float* y, const std::shared_ptr<ScoutReport>& report);
    void doShowScoutHero(float* y, const std::shared_ptr<ScoutReport>& report);
    void doShowScoutTroop(float* y, const std::shared_ptr<ScoutReport>& report);
    void doShowScoutTrap(float* y, const std::shared_ptr<ScoutReport>& report);
    void doShowScoutReinforceUsers(float* y, const std::shared_ptr<ScoutReport>& report);
    void doShowScoutReinforce(float* y, const std::shared_ptr<ScoutReport>& report);
    void doShowScoutRally(float* y, const std::shared_ptr<ScoutReport>& report);
    void doShowScoutBuilding(float* y, const std::shared_ptr<ScoutReport>& report);
    void doShowScoutCityBuff(float* y, const std::shared_ptr<ScoutReport>& report);
    void doShowScoutTroop(float* y, const std::string& titleKey, const ScoutLevelConfig& config, int level,
                          MailIdMap troops);

    // The battle sections.
    void doShowBattleResource(float* y, const std::shared_ptr<BattleReport>& report);
    int doShowBattleTroops(float* y, const BattleReport::BattlePlayerInfo& side, bool left);
    int doShowBattleSkill(float* y, const BattleReport::BattlePlayerInfo& side, bool left);
    int doShowBattleResearch(float* y, const BattleReport::BattlePlayerInfo& side, bool left);

    int getMailId() const { return mailId; }
    const std::vector<engine::Widget*>& getReportWidgets() const { return reportWidgets; }
    MailCommandWidget* getCommandWidget() const { return mailCommandWidget; }
    engine::Widget* getDetailButtonWidget() const { return detailButtonWidget; }
    float getContentHeight() const { return actualHeight; }
    float getViewHeight() const { return viewHeight; }
    // The top of the scroll area in the content's coordinates.
    float startY() const { return viewHeight - topBorder - bottomBorder; }

private:
    template <typename W>
    W* addSection(float* y, const std::function<void(W*)>& fill);

    std::vector<engine::Widget*> reportWidgets;
    MailCommandWidget* mailCommandWidget = nullptr;
    engine::Widget* detailButtonWidget = nullptr;
    int mailId = 2147483647;
};
