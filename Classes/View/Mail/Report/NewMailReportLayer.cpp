/*
 * Shows one report mail as a menu, a title strip and a scrolling body whose sections depend on the
 * mail's sub type. The screen stores the mail's id and, once the image sheets are loaded, looks
 * the mail up again and hands it to the body. The body drops its old sections and stacks new ones
 * downward with a y cursor, adding their heights to actualHeight, from which the command row's
 * place follows. A battle report runs two cursors side by side and goes on below the lower one.
 * Deleting goes through a confirm window, and the delete notice closes the screen.
 */
#include "View/Mail/Report/NewMailReportLayer.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <new>

#include "Config/Arm/ArmDesc.h"
#include "Config/Building/BuildingConfigManager.h"
#include "Config/Building/BuildingDesc.h"
#include "Config/ConfigManager.h"
#include "Config/Effect/CityBuffDesc.h"
#include "Config/Science/ScienceDesc.h"
#include "Config/Skill/SkillDesc.h"
#include "Config/World/MonsterDesc.h"
#include "Config/World/TMXConfig.h"
#include "Constants/CommonUtils.h"
#include "Constants/GameLookupUtils.h"
#include "Constants/ui/image.h"
#include "Constants/ui/shown_name.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/MailController.h"
#include "Controller/WindowController.h"
#include "Controller/WorldController.h"
#include "Data/Lord/LordInfo.h"
#include "Data/Mail/MailDataManager.h"
#include "Logic/Mail/Handler/MailHandlers.h"
#include "Logic/Mail/MailManager.h"
#include "Plugin/Kivo/AsyncImagesLoader.h"
#include "View/Mail/MailScreens.h"
#include "View/MainScene.h"
#include "View/ScreenParts.h"
#include "View/Widget/Mail/MailCommandWidget.h"
#include "View/Widget/Mail/MailMenuWidget.h"
#include "View/Widget/Mail/MailReportBattleDetailWindow.h"
#include "View/Widget/Mail/NewMailReportTitleWidget.h"
#include "2d/Call.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/ScrollView.h"
#include "ui/Widget.h"

namespace {

constexpr int kZOrder = 500;

std::string sep(int64_t value) { return toThousandSeparatorString(static_cast<long long>(value)); }

// Marks a total that is already formatted as an estimate: "500" becomes "~500".
std::string approximate(const std::string& total) { return "~" + total; }

// Gives null without a config manager; the callers leave out an arm whose description is null.
ArmDesc* armDesc(int id) {
    ConfigManager* config = ConfigManager::getInstance();
    return config != nullptr ? config->getArmDesc(id) : nullptr;
}

}  // namespace

// Resource lists.
void addReportResource(ReportResources& list, const std::string& prefix, int type, int64_t amount) {
    // No filter here: an amount of 0 is listed as well, with its prefix.
    list.push_back({get_resource_icon(type), ui_get_resource_name(type), prefix + sep(amount)});
}

// Drops zero and negative amounts, so such resources take no place in the list.
void addPositiveReportResource(ReportResources& list, const std::string& prefix, int type, int64_t amount) {
    if (amount > 0) addReportResource(list, prefix, type, amount);
}

// Lists resources in a fixed order, zeros included, so the list gains four entries, or five with
// gold. A section built from it is therefore shown even when nothing was found or taken.
void addAllReportResources(ReportResources& list, const ResourceInfo& info, bool withGold, const std::string& prefix) {
    addReportResource(list, prefix, 9, info.stone);
    addReportResource(list, prefix, 4, info.wood);
    addReportResource(list, prefix, 5, info.iron);
    addReportResource(list, prefix, 6, info.food);
    if (withGold) addReportResource(list, prefix, 7, info.gold);
}

// Unlike addAllReportResources() this keeps positive amounts only and puts stone after food. With
// nothing gained the list stays as it was, and showResourceWidget() leaves out the section for an
// empty list.
void addGainedReportResources(ReportResources& list, const ResourceInfo& info, const std::string& prefix) {
    addPositiveReportResource(list, prefix, 4, info.wood);
    addPositiveReportResource(list, prefix, 5, info.iron);
    addPositiveReportResource(list, prefix, 6, info.food);
    addPositiveReportResource(list, prefix, 9, info.stone);
    addPositiveReportResource(list, prefix, 7, info.gold);
}

void addItemReportResource(ReportResources& list, const std::pair<std::string, engine::Value>& item,
                           const std::string& prefix) {
    // The item's key is its id as text and its value the count. An id without a reward description
    // adds no entry.
    const int id = engine::Value(item.first).asInt();
    const auto [found, desc] = get_reward_item_desc(id, item.second.asInt());
    if (!found) return;
    list.push_back({desc.icon, desc.name, prefix + sep(desc.count)});
}

// Maps a cause counted from 1 to a text key: 1 gives "131214" and 2 gives "131209". Causes 7 to 9
// are in range but have an empty key, the same result as for a cause out of range.
std::string getMarchErrorCauseKey(int cause) {
    static const std::array<std::string, 9> keys = {"131214", "131209", "131212", "131211", "131210",
                                                    "131213", "",       "",       ""};
    // The range test comes first, so cause - 1 stays within 0 to 8 when it is used as an index.
    return cause >= 1 && cause <= 9 ? keys[static_cast<std::size_t>(cause - 1)] : "";
}

// Maps types 1 to 7 to the keys "131202" to "131208", so type 3 gives "131204"; other types give
// an empty key.
std::string getMarchErrorTitleKey(int type) {
    static const std::array<std::string, 7> keys = {"131202", "131203", "131204", "131205",
                                                    "131206", "131207", "131208"};
    return type >= 1 && type <= 7 ? keys[static_cast<std::size_t>(type - 1)] : "";
}

// Scout gates.
bool canShowScoutLevelTip(int tileType, int level) { return tileType != 2 && level == 1; }
bool canShowScoutResource(int tileType) { return tileType == 2; }
// Opens at scout level 5 on any tile type.
bool canShowScoutHero(int level) { return level > 4; }
// Tile types 1 and 10 are not in the list. The scout level is not tested here; doShowScoutTroop()
// compares it with the config's minLevel.
bool canShowScoutTroop(int tileType) {
    switch (tileType) {
        case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 9: case 11: return true;
        default: return false;
    }
}
bool canShowScoutTrap(int tileType) { return tileType == 2; }
// The comparisons are strict, so a section opens one level above the number written: the names of
// reinforcing users at 7, reinforcing troops at 3, the rally at 6, buildings at 9 and city buffs
// at 10.
bool canShowScoutReinforceUsers(int tileType, int level) { return level > 6 && (tileType == 2 || tileType == 11); }
// Opens at level 3, the number with which the config in doShowScoutReinforce() begins; a change to
// one calls for a look at the other.
bool canShowScoutReinforce(int tileType, int level) { return level > 2 && (tileType == 2 || tileType == 11); }
bool canShowScoutRally(int tileType, int level) { return level > 5 && (tileType == 2 || tileType == 11); }
bool canShowScoutBuilding(int tileType, int level) { return level > 8 && tileType == 2; }
bool canShowScoutCityBuff(int tileType, int level) { return level > 9 && tileType == 2; }

// Returns a text key and not the text, so callers pass it through getText(). A status other than 1
// to 3 gives an empty key.
std::string getHeroStatusText(int status) {
    switch (status) {
        case 1: return "130914";
        case 2: return "130916";
        case 3: return "130917";
        default: return "";
    }
}

// The screen.
NewMailReportLayer* NewMailReportLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) NewMailReportLayer());
}

NewMailReportLayer::NewMailReportLayer()
    : reportRoot(nullptr),
      reportInfoLayer(nullptr),
      mailMenuWidget(nullptr),
      reportTitleWidget(nullptr),
      mailType(kMailTypeInbox),
      mailDataPlace(kMailDataPlaceList),
      isSaving(false),
      isDeleting(false),
      isResourceLoaded(false),
      mailId(0) {}

NewMailReportLayer::~NewMailReportLayer() {
    // Both observers hold callbacks that capture this, so they are removed before the screen is
    // gone; the image loader, whose callback does the same, is released with them.
    engine::NotificationCenter::getInstance().removeObserver(this, mail_notice::kDelete);
    engine::NotificationCenter::getInstance().removeObserver(this, mail_notice::kUpdate);
    imagesLoader.reset();
}

bool NewMailReportLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    auto& center = engine::NotificationCenter::getInstance();
    center.addObserver(
        this, [this](const engine::Notice& sender) { onMailDeleted(sender); }, mail_notice::kDelete);
    center.addObserver(
        this, [this](const engine::Notice& sender) { onMailSaved(sender); }, mail_notice::kUpdate);
    mailMenuWidget = MailMenuWidget::addTo(this, visibleSize.height, [this] { onBackButtonClicked(); });
    addScreenBackground(this, reportRoot, kBackgroundLayout, visibleSize);
    return true;
}

// Takes over the mail to show and can be called again with another one. Menu and title follow at
// once; the body waits until the image sheets are loaded. A null mail changes nothing.
void NewMailReportLayer::updateMail(const std::shared_ptr<MailData>& mail, MailType type, MailDataPlace place) {
    if (mail == nullptr) return;
    // Id, type and place are stored before the loader is made, because its callback reads them
    // through doUpdateReportInfo().
    mailId = mail->getId();
    mailType = type;
    mailDataPlace = place;
    // The sheets are loaded once for the screen; later mails find the loader in place.
    if (imagesLoader == nullptr) {
        imagesLoader = std::make_shared<AsyncImagesLoader>(
            std::vector<std::string>{"plist/item-citybuff-0.pvr.ccz", "plist/gem-0.pvr.ccz"},
            std::vector<std::string>{"plist/item-citybuff-0.plist", "plist/gem-0.plist"},
            [this] { loadingResourceFinished(); });
    }
    if (mailMenuWidget != nullptr) mailMenuWidget->updateMenu(mail, mailType, mailDataPlace);
    if (reportTitleWidget == nullptr) {
        reportTitleWidget = NewMailReportTitleWidget::create();
        if (reportTitleWidget != nullptr) {
            const float t = reportTitleWidget->getContentSize().height;
            reportTitleWidget->setLocalZOrder(500);
            // y grows upward, so the strip's own height is taken off to put its upper edge right
            // under the resource menu.
            reportTitleWidget->setPosition(engine::Vec2(0, visibleSize.height - getUIResourceMenuHeight() - t));
            addChild(reportTitleWidget);
        }
    }
    if (reportTitleWidget != nullptr) reportTitleWidget->updateTitle(mailId);
    // Before the sheets are in, the body is left to loadingResourceFinished(); afterwards each new
    // mail refreshes it here.
    if (isResourceLoaded) doUpdateReportInfo();
}

void NewMailReportLayer::loadingResourceFinished() {
    // From now on updateMail() may refresh the body directly.
    isResourceLoaded = true;
    doUpdateReportInfo();
}

// Makes the body on first use, in the room left below the menu and the title, and fills it on each
// call.
void NewMailReportLayer::doUpdateReportInfo() {
    const float t = reportTitleWidget != nullptr ? reportTitleWidget->getContentSize().height : 0;
    if (reportInfoLayer == nullptr) {
        reportInfoLayer = NewMailReportInfoLayer::create();
        if (reportInfoLayer == nullptr) return;
        screen_parts::addList(this, reportInfoLayer,
                              engine::Size(visibleSize.width, visibleSize.height - getUIResourceMenuHeight() - t));
    }
    // The mail is fetched by id at this point since loading takes time and the store may have
    // changed meanwhile. If it is no longer held, the body keeps what it shows.
    const std::shared_ptr<MailData> mail = MailDataManager::getInstance()->getMailData_(mailId);
    if (mail != nullptr) reportInfoLayer->updateMail(mail, mailType, mailDataPlace);
}

bool NewMailReportLayer::onClick(engine::Touch* touch) {
    return mailMenuWidget != nullptr && mailMenuWidget->onClick(touch);
}

// Closing is left to the main scene; without one the tap has no effect.
void NewMailReportLayer::onBackButtonClicked() {
    if (MainScene* scene = mainScene()) scene->closeNewMailReportLayer();
}

// The window gets the mail's id and not the mail itself. Nothing is shown when either the mail or
// the window is null.
void NewMailReportLayer::showBattleDetailWindow(const std::shared_ptr<MailData>& mail) {
    if (mail == nullptr) return;
    MailReportBattleDetailWindow* window = MailReportBattleDetailWindow::create();
    if (window == nullptr) return;
    WindowController::getInstance()->showWindowInMiddle(window);
    window->updateBattleDetail(mail->getId());
}

// The flag is raised in the confirm handler and not on the tap, so a player who declines can press
// the button again.
void NewMailReportLayer::onSaveButtonClicked(int id) {
    if (isSaving) return;
    // The handler captures this and waits for as long as the confirm window is open, hence the
    // guard around it.
    engine::Call* confirm = engine::Call::create(life.guard([this, id] {
        isSaving = true;
        MailManager::getInstance()->doSaveMail(std::vector<int>{id});
    }));
    WindowController::getInstance()->showConfirmWindow("A200036", "B100030", confirm, nullptr, "B100033", "B100034",
                                                       nullptr);
}

// Asks before deleting. Confirming raises isDeleting, which blocks a second request and tells
// onMailDeleted() that the coming notice concerns this screen.
void NewMailReportLayer::onDeleteButtonClicked(int id) {
    if (isDeleting) return;
    engine::Call* confirm = engine::Call::create(life.guard([this, id] {
        isDeleting = true;
        MailManager::getInstance()->doDeleteMail({id});
    }));
    WindowController::getInstance()->showConfirmWindow("A200036", "A100023", confirm, nullptr, "B100033", "B100034",
                                                       nullptr);
}

// Closes the screen after a delete that was confirmed here. Notices of deletes begun elsewhere
// find the flag down and are ignored.
void NewMailReportLayer::onMailDeleted(const engine::Notice& /*sender*/) {
    if (!isDeleting) return;
    // Lowered before the close call, because the screen may not exist any more after it.
    isDeleting = false;
    if (MainScene* scene = mainScene()) scene->closeNewMailReportLayer();
}

void NewMailReportLayer::onMailSaved(const engine::Notice& /*sender*/) {}

// The body.
NewMailReportInfoLayer* NewMailReportInfoLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) NewMailReportInfoLayer());
}

NewMailReportInfoLayer::~NewMailReportInfoLayer() {
    // Pairs with the observer added in init(), whose callback captures this.
    engine::NotificationCenter::getInstance().removeObserver(this, MailReportBattleDetailWindow::kClosed);
}

bool NewMailReportInfoLayer::init() {
    if (!ScrollLayer::init()) return false;
    layOutBetweenBorders(getUIResourceMenuHeight() + kTopGap, kBottomBorder);
    // The command row is made once and is not part of reportWidgets, so it survives the clearing
    // in updateMail() and is moved below the new sections each time.
    mailCommandWidget = MailCommandWidget::create();
    if (mailCommandWidget != nullptr && container != nullptr) {
        mailCommandWidget->setLocalZOrder(kZOrder);
        container->addChild(mailCommandWidget);
    }
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](const engine::Notice& sender) { onMailReportBattleDetailWindowClosed(sender); },
        MailReportBattleDetailWindow::kClosed);
    return true;
}

// Rebuilds the body for a mail: old sections out, height back to the borders, new sections by sub
// type, then the command row and the scroll size. The steps depend on each other through
// actualHeight.
void NewMailReportInfoLayer::updateMail(const std::shared_ptr<MailData>& mail, MailType type, MailDataPlace place) {
    if (mail == nullptr) return;
    mailId = mail->getId();
    for (engine::Widget* row : reportWidgets) row->removeFromParent();
    // Swapping with an empty vector also frees the storage, which clear() would keep.
    std::vector<engine::Widget*>().swap(reportWidgets);
    // The button was among the rows just removed, so onClick() must not find the old pointer.
    // updateBattleReport() sets it again.
    detailButtonWidget = nullptr;
    // Sections add their heights to this start value; without the reset the heights of the last
    // mail would pile up.
    actualHeight = topBorder + bottomBorder;
    // An unlisted sub type adds no section and leaves the command row alone in the body.
    switch (mail->getSubType()) {
        case 5: updateResourceHelpReport(mail); break;
        case 6: updateAssistReport(mail); break;
        case 7: updateScoutReport(mail); break;
        case 9: updateBeScoutReport(mail); break;
        case 10: updateOccupiedCampReport(mail); break;
        case 11: updateMarchErrorReport(mail); break;
        case 12: updateBattleReport(mail); break;
        case 16: updateInjuredReport(mail); break;
        case 24: updateAttackMonsterReport(mail); break;
        default: break;
    }
    if (mailCommandWidget != nullptr) {
        const float h = mailCommandWidget->getContentSize().height;
        mailCommandWidget->updateShowStatus(mail, type, place);
        // Places the row right below the sections: with viewHeight 1000, actualHeight 700 and h 80
        // it lands at y = 220, and actualHeight becomes 780.
        mailCommandWidget->setPosition(engine::Vec2(0, viewHeight - actualHeight - h));
        actualHeight += h;
    }
    // Must follow the last change to actualHeight.
    resize();
}

// The detail button goes before the command row. A tap on it counts as taken even when the mail is
// no longer held and no window opens.
bool NewMailReportInfoLayer::onClick(engine::Touch* touch) {
    if (detailButtonWidget != nullptr && ui_child_button_is_clicked(detailButtonWidget, "Button_6", touch)) {
        const std::shared_ptr<MailData> mail = MailDataManager::getInstance()->getMailData_(mailId);
        if (mail != nullptr && mail->getSubType() == 12) {
            if (auto* screen = getParentLayer<NewMailReportLayer>()) {
                screen->showBattleDetailWindow(mail);
                // The body must not scroll under the open window.
                // onMailReportBattleDetailWindowClosed() lifts this lock and the one on the rows.
                if (scrollView != nullptr) scrollView->setTouchEnabled(false);
                // The rows' own links (the coordinates) take no tap meant for the window over them.
                for (engine::Widget* row : reportWidgets) row->setEnabled(false);
            }
        }
        return true;
    }
    return mailCommandWidget != nullptr && mailCommandWidget->onClick(touch);
}

// Undoes both locks set in onClick(). With one left out, either the body would no longer scroll or
// the rows would stay disabled.
void NewMailReportInfoLayer::onMailReportBattleDetailWindowClosed(const engine::Notice& /*sender*/) {
    if (scrollView != nullptr) scrollView->setTouchEnabled(true);
    for (engine::Widget* row : reportWidgets) row->setEnabled(true);
}

// Packs one troop entry for showTroopsWidget(). The count arrives as finished text, since each
// report formats its numbers its own way, and is_general is false because these entries are
// troops.
engine::ValueMap NewMailReportInfoLayer::getSoldier(const std::string& icon, const std::string& name,
                                                    const std::string& info) {
    return {{"is_general", engine::Value(false)},
            {"icon", engine::Value(icon)},
            {"name", engine::Value(name)},
            {"info", engine::Value(info)}};
}

// Picks title and image for the banner. The title is a text key in some cases and finished text in
// others, as with a march error that brings its own title id. An empty result stands for a mail
// without a picture.
NewMailReportInfoLayer::PictureInfo NewMailReportInfoLayer::getReportPictureInfo(
    const std::shared_ptr<MailData>& mail) {
    if (mail == nullptr) return {};
    switch (mail->getSubType()) {
        case 5: return {"130500", "image_mail_10"};
        case 6:
            // The report is parsed here just to learn whether it is readable; its content plays no
            // part in the picture.
            if (AssistReport::newInstance(mail) != nullptr) return {"130600", "image_mail_5"};
            return {};
        case 7: {
            const auto scout = ScoutReport::newInstance(mail);
            if (scout == nullptr) return {"", "image_mail_1"};
            return {scout->isUnscount() ? "130903" : "130902", "image_mail_1"};
        }
        case 9: return {"130804", "image_mail_6"};
        case 10: return {"130701", "image_mail_7"};
        case 11: {
            const auto error = MarchErrorReport::newInstance(mail);
            if (error == nullptr) return {"", "image_mail_8"};
            // A title id below 1 means the mail brings none, so the key comes from the error type:
            // type 3 gives "131204".
            if (error->getErrorTitleId() < 1) return {getMarchErrorTitleKey(error->getErrorType()), "image_mail_8"};
            return {game::ui::getText(std::to_string(error->getErrorTitleId())), "image_mail_8"};
        }
        case 12: {
            const auto battle = BattleReport::newInstance(mail);
            return {MailController::getBattleReportTitle(battle), MailController::getBattleReportImage(battle)};
        }
        case 16: return {"131102", "image_mail_9"};
        case 24: {
            const auto monster = AttackMonsterReport::newInstance(mail);
            // A missing report also gives a null description, so the one test below covers both
            // and monster may be used after it.
            const std::shared_ptr<MonsterDesc> desc = monster != nullptr ? monster->getMonsterDesc() : nullptr;
            if (desc == nullptr) return {};
            // A getCirt() above 0 replaces the title with level and name by a fixed one.
            if (monster->getCirt() > 0) return {"131317", "image_mail_11"};
            return {ui_get_string_with_arg_2("131302", toThousandSeparatorString(desc->getLevel()),
                                             game::ui::getText(desc->getName())),
                    "image_mail_11"};
        }
        default: return {};
    }
}

// Stacking.
void NewMailReportInfoLayer::updateReport(engine::Widget* widget, float* y) {
    if (widget == nullptr || y == nullptr) return;
    // The widget must be filled by now, because its height decides where it and everything below
    // it go.
    const float h = widget->getContentSize().height;
    widget->setLocalZOrder(kZOrder);
    *y -= h;
    // *y is the lower edge of the section above and becomes that of this one: from 900, a section
    // 120 high is put at 780, where the next one starts.
    widget->setPosition(engine::Vec2(0, *y));
    actualHeight += h;
    // Listed so that updateMail() can remove the section and onClick() can disable it.
    reportWidgets.push_back(widget);
}

// Creates a section of type W, lets the caller fill it and stacks it below the last. Filling comes
// before updateReport(), which reads the height that the content may have changed.
template <typename W>
W* NewMailReportInfoLayer::addSection(float* y, const std::function<void(W*)>& fill) {
    if (y == nullptr) {
        ENGINE_ASSERT_LOG();
        return nullptr;
    }
    W* widget = W::create();
    // On failure *y and actualHeight are untouched, so the next section moves up and leaves no
    // gap.
    if (widget == nullptr || container == nullptr) return nullptr;
    container->addChild(widget);
    fill(widget);
    updateReport(widget, y);
    return widget;
}

void NewMailReportInfoLayer::showTipInfoWidget(float* y, const std::string& text) {
    addSection<MailReportTipWidget>(y, [&](MailReportTipWidget* w) { w->updateWidget(text); });
}

void NewMailReportInfoLayer::showPictureWidget(float* y, const PictureInfo& picture) {
    addSection<NewMailReportPictureWidget>(
        y, [&](NewMailReportPictureWidget* w) { w->updatePicture(picture.title, picture.image); });
}

void NewMailReportInfoLayer::showResourceWidget(float* y, const std::pair<std::string, std::string>& titles,
                                                const ReportResources& list) {
    // An empty list makes no section at all, not even the titles.
    if (list.empty()) return;
    addSection<NewMailReportResourceWidget>(
        y, [&](NewMailReportResourceWidget* w) { w->updateResource(titles, list); });
}

void NewMailReportInfoLayer::showInfosWidget(float* y, const std::string& title,
                                             const std::vector<std::string>& lines) {
    addSection<MailReportInfosWidget>(y, [&](MailReportInfosWidget* w) { w->updateInfos(title, lines); });
}

void NewMailReportInfoLayer::showLordInfoWidget(float* y, const std::string& icon, const std::string& name,
                                                const std::string& text) {
    addSection<MailReportLordInfoWidget>(y, [&](MailReportLordInfoWidget* w) { w->updateWidget(icon, name, text); });
}

void NewMailReportInfoLayer::showRowsTextNumWidget(float* y, const std::string& title, const ReportCountRows& rows) {
    addSection<MailReportRowTextNumWidget>(y, [&](MailReportRowTextNumWidget* w) { w->updateWidget(title, rows); });
}

// The overloads differ in the kind of row and in the extra text for the title line. Callers that
// have no such text but use text rows pass an empty one.
void NewMailReportInfoLayer::showRowsTextNumWidget(float* y, const std::string& title, const std::string& text,
                                                   const ReportCountRows& rows) {
    addSection<MailReportRowTextNumWidget>(
        y, [&](MailReportRowTextNumWidget* w) { w->updateWidget(title, text, rows); });
}

void NewMailReportInfoLayer::showRowsTextNumWidget(float* y, const std::string& title, const std::string& text,
                                                   const ReportTextRows& rows) {
    addSection<MailReportRowTextNumWidget>(
        y, [&](MailReportRowTextNumWidget* w) { w->updateWidget(title, text, rows); });
}

void NewMailReportInfoLayer::showRowTitleWidget(float* y, const std::string& title, const std::string& text) {
    addSection<MailReportRowTitleWidget>(y, [&](MailReportRowTitleWidget* w) { w->updateWidget(title, text); });
}

void NewMailReportInfoLayer::showRowsTextLevelWidget(float* y, const std::string& title,
                                                     const ReportLevelRows& rows) {
    addSection<MailReportRowTextNumWidget>(
        y, [&](MailReportRowTextNumWidget* w) { w->updateWidgetLevel(title, rows); });
}

void NewMailReportInfoLayer::showRowsTextLevelWidget(float* y, const std::string& title, const std::string& text,
                                                     const ReportLevelRows& rows) {
    addSection<MailReportRowTextNumWidget>(
        y, [&](MailReportRowTextNumWidget* w) { w->updateWidgetLevel(title, text, rows); });
}

void NewMailReportInfoLayer::showRowsTextTimeWidget(float* y, const std::string& title,
                                                    const ReportNumberRows& rows) {
    addSection<MailReportRowTextTimeWidget>(y, [&](MailReportRowTextTimeWidget* w) { w->updateWidget(title, rows); });
}

void NewMailReportInfoLayer::showRowsTextTextWidget(float* y, const std::string& title, const ReportTextRows& rows) {
    addSection<MailReportRowTextTimeWidget>(y, [&](MailReportRowTextTimeWidget* w) { w->updateWidget(title, rows); });
}

// Unlike the resource and skill sections this one is also made for an empty list.
void NewMailReportInfoLayer::showTroopsWidget(float* y, const std::pair<std::string, std::string>& titles,
                                              const std::vector<engine::ValueMap>& entries) {
    addSection<NewMailReportTroopsWidget>(y, [&](NewMailReportTroopsWidget* w) { w->updateTroops(titles, entries); });
}

void NewMailReportInfoLayer::showHeroVsMonsterWidget(float* y, const MailReportHeroVsMonsterWidget::HeroInfo& hero,
                                                     const std::shared_ptr<MonsterDesc>& desc,
                                                     const MailReportHeroVsMonsterWidget::MonsterInfo& monster) {
    addSection<MailReportHeroVsMonsterWidget>(
        y, [&](MailReportHeroVsMonsterWidget* w) { w->updateInfo(hero, desc, monster); });
}

void NewMailReportInfoLayer::showComboAttackWidget(float* y, const MailReportComboAttackWidget::ComboAttackInfo& info) {
    addSection<MailReportComboAttackWidget>(y, [&](MailReportComboAttackWidget* w) { w->updateComboAttackInfo(info); });
}

void NewMailReportInfoLayer::showSkillsWidget(float* y, const std::string& title,
                                              const std::vector<MailReportSkillsWidget::SkillInfo>& skills) {
    // Callers may pass what is left after unknown skills were dropped; with none left the section
    // disappears.
    if (skills.empty()) return;
    addSection<MailReportSkillsWidget>(y, [&](MailReportSkillsWidget* w) { w->updateSkills(title, skills); });
}

// Stacks a widget in one of the two battle columns. Unlike updateReport() it leaves actualHeight
// alone and returns the height, since columns side by side must not both count. Returns 0 when
// nothing was placed.
int NewMailReportInfoLayer::doAlignBattleWidget(engine::Widget* widget, float* y, bool left) {
    if (widget == nullptr || y == nullptr || container == nullptr) return 0;
    container->addChild(widget);
    const float h = widget->getContentSize().height;
    const float w = widget->getContentSize().width;
    widget->setLocalZOrder(kZOrder);
    *y -= h;
    reportWidgets.push_back(widget);
    // The right column begins 13 units after the left one when both widgets are equally wide: with
    // w = 300 the left ends at 312 and the right starts at 325.
    widget->setPosition(left ? engine::Vec2(12, *y) : engine::Vec2(w + 25, *y));
    return static_cast<int>(h);
}

int NewMailReportInfoLayer::showBattleGeneralWidget(float* y, bool left, const std::string& titleKey,
                                                    const std::string& image, const std::string& name, int serverId,
                                                    const engine::Vec2& position, const std::string& power) {
    NewMailReportBattleGeneralWidget* widget = NewMailReportBattleGeneralWidget::create();
    if (widget == nullptr) return 0;
    // Filled before doAlignBattleWidget() reads the height; the other two battle helpers keep the
    // same order.
    widget->updateGeneral(titleKey, image, name, serverId, position, power);
    return doAlignBattleWidget(widget, y, left);
}

int NewMailReportInfoLayer::showBattleLossesWidget(float* y, bool left, const std::string& titleKey,
                                                   const std::string& count) {
    MailReportBattleTroopLossWidget* widget = MailReportBattleTroopLossWidget::create();
    if (widget == nullptr) return 0;
    widget->updateLoss(titleKey, count);
    return doAlignBattleWidget(widget, y, left);
}

int NewMailReportInfoLayer::showBattleTroopsWidget(float* y, bool left, const std::string& titleKey,
                                                   const NewMailReportBattleTroopsWidget::BattleResult& result,
                                                   const BattleReport::BattlePlayerInfo& side) {
    NewMailReportBattleTroopsWidget* widget = NewMailReportBattleTroopsWidget::create();
    if (widget == nullptr) return 0;
    widget->updateBattleTroops(titleKey, result, side);
    return doAlignBattleWidget(widget, y, left);
}

// Help, assist, being scouted, camp, march error.
void NewMailReportInfoLayer::updateResourceHelpReport(const std::shared_ptr<MailData>& mail) {
    // A mail that can't be read as this kind of report adds no section; most report methods here
    // begin with the same test.
    const auto report = ResourceHelpReport::newInstance(mail);
    if (report == nullptr) return;
    float y = startY();
    showPictureWidget(&y, getReportPictureInfo(mail));
    ReportResources list;
    // With nothing gained the list stays empty, and the picture is then the one section.
    addGainedReportResources(list, report->getResource(), "+");
    showResourceWidget(&y, {"130503", "130504"}, list);
}

void NewMailReportInfoLayer::updateAssistReport(const std::shared_ptr<MailData>& mail) {
    const auto report = AssistReport::newInstance(mail);
    if (report == nullptr) return;
    float y = startY();
    showPictureWidget(&y, getReportPictureInfo(mail));
    std::vector<engine::ValueMap> entries;
    for (const auto& [id, count] : report->getTroop()) {
        const ArmDesc* desc = armDesc(id);
        // An arm without a config entry is left out of the list, as it has neither icon nor name
        // to show.
        if (desc == nullptr) continue;
        entries.push_back(getSoldier(desc->getIcon(), desc->getName(), num_to_english_text(count)));
    }
    showTroopsWidget(&y, {"130603", "130604"}, entries);
}

// Needs no parsed report: the other lord's name, alliance and icon come from fields of the mail
// itself.
void NewMailReportInfoLayer::updateBeScoutReport(const std::shared_ptr<MailData>& mail) {
    if (mail == nullptr) return;
    float y = startY();
    showPictureWidget(&y, getReportPictureInfo(mail));
    const std::string name = withShortName(mail->getOwnerAllianceShortName(), mail->getOwnerName());
    showLordInfoWidget(&y, WorldController::getPlayerIcon(mail), name, ui_get_string_with_arg_1("130803", name));
}

void NewMailReportInfoLayer::updateOccupiedCampReport(const std::shared_ptr<MailData>& mail) {
    const auto report = OccupiedCampReport::newInstance(mail);
    if (report == nullptr) return;
    float y = startY();
    showPictureWidget(&y, getReportPictureInfo(mail));
    const int s = mail->getOwnerServerId();
    const int x = mail->getX();
    // Named apart from y, which is the stacking cursor in this method.
    const int yTile = mail->getY();
    const std::vector<std::string> lines = {
        ui_get_string_with_arg_3("130703", sep(s), sep(report->getFromX()), sep(report->getFromY())),
        ui_get_string_with_arg_3("130704", sep(s), sep(x), sep(yTile))};
    ConfigManager* config = ConfigManager::getInstance();
    TMXConfig* tmx = config != nullptr ? config->getTMXConfig() : nullptr;
    // Without a map config the title is still shown, with an empty tile name.
    const std::string tile = tmx != nullptr ? game::ui::getText(tmx->getTMXName(s, x, yTile)) : "";
    showInfosWidget(&y, ui_get_string_with_arg_1("130702", tile), lines);
    // A camp taken without a general has no such section, and the troops move up.
    if (report->hasGeneral()) {
        showInfosWidget(&y, "130705",
                        {ui_get_string_with_arg_2("130706", report->getGeneralNickname(),
                                                  sep(report->getGeneralLevel()))});
    }
    std::vector<engine::ValueMap> entries;
    for (const auto& [id, count] : report->getTroop()) {
        const ArmDesc* desc = armDesc(id);
        if (desc == nullptr) continue;
        entries.push_back(getSoldier(desc->getIcon(), desc->getName(), num_to_text(count)));
    }
    showTroopsWidget(&y, {"130707", "130708"}, entries);
}

void NewMailReportInfoLayer::updateMarchErrorReport(const std::shared_ptr<MailData>& mail) {
    const auto report = MarchErrorReport::newInstance(mail);
    if (report == nullptr) return;
    float y = startY();
    showPictureWidget(&y, getReportPictureInfo(mail));
    // A message id below 1 means the mail brings no text of its own, so the cause picks the key. A
    // cause without a key, such as 7, gives a tip with empty text.
    if (report->getErrorMessageId() < 1) {
        showTipInfoWidget(&y, getMarchErrorCauseKey(report->getErrorCause()));
    } else {
        showTipInfoWidget(&y, game::ui::getText(std::to_string(report->getErrorMessageId())));
    }
}

// Scout.
void NewMailReportInfoLayer::updateScoutReport(const std::shared_ptr<MailData>& mail) {
    if (mail == nullptr) return;
    const auto report = ScoutReport::newInstance(mail);
    if (report == nullptr) return;
    float y = startY();
    showPictureWidget(&y, getReportPictureInfo(mail));
    doShowUnScout(&y, report);
    // An unscouted target has nothing else to report: picture and tip are all that is shown.
    if (report->isUnscount()) return;
    // Each call tests its own gate, so this order is simply the order on screen. At scout level 5
    // on tile type 2, resources, hero, troops, traps and reinforcing troops pass their gates,
    // while the rally, the reinforcing users, buildings and city buffs do not.
    doShowScoutLevelTip(&y, report);
    doShowScoutResource(&y, report);
    doShowScoutHero(&y, report);
    doShowScoutTroop(&y, report);
    doShowScoutTrap(&y, report);
    doShowScoutReinforceUsers(&y, report);
    doShowScoutReinforce(&y, report);
    doShowScoutRally(&y, report);
    doShowScoutBuilding(&y, report);
    doShowScoutCityBuff(&y, report);
}

void NewMailReportInfoLayer::doShowUnScout(float* y, const std::shared_ptr<ScoutReport>& report) {
    if (y == nullptr || report == nullptr) return;
    if (report->isUnscount()) showTipInfoWidget(y, game::ui::getText("130905"));
}

void NewMailReportInfoLayer::doShowScoutLevelTip(float* y, const std::shared_ptr<ScoutReport>& report) {
    if (y == nullptr || report == nullptr) return;
    if (canShowScoutLevelTip(report->getTileType(), report->getScoutLevel())) {
        showTipInfoWidget(y, game::ui::getText("130912"));
    }
}

void NewMailReportInfoLayer::doShowScoutResource(float* y, const std::shared_ptr<ScoutReport>& report) {
    if (y == nullptr || report == nullptr || !canShowScoutResource(report->getTileType())) return;
    ReportResources list;
    // Gold is listed from scout level 2 on. Amounts of zero are listed too, and the empty prefix
    // leaves out the sign.
    addAllReportResources(list, report->getResource(), report->getScoutLevel() > 1, "");
    showResourceWidget(y, {"130906", "130907"}, list);
}

void NewMailReportInfoLayer::doShowScoutHero(float* y, const std::shared_ptr<ScoutReport>& report) {
    if (y == nullptr || report == nullptr || !canShowScoutHero(report->getScoutLevel())) return;
    const ScoutReport::ScoutReportLordInfo lord = report->getLordInfo();
    // Status 2 shows its title without a name. For other statuses an empty name means there is no
    // hero section.
    if (lord.status == 2) {
        showRowTitleWidget(y, game::ui::getText("130916"), "");
    } else if (!lord.name.empty()) {
        // Below scout level 9 the hero's level is not disclosed, and -1 is passed in its place.
        const int level = report->getScoutLevel() >= 9 ? lord.level : -1;
        showRowsTextLevelWidget(y, game::ui::getText(getHeroStatusText(lord.status)), "", {{lord.name, level}});
    }
}

void NewMailReportInfoLayer::doShowScoutTroop(float* y, const std::shared_ptr<ScoutReport>& report) {
    if (y == nullptr || report == nullptr || !canShowScoutTroop(report->getTileType())) return;
    // The numbers are scout levels at which more detail is shown; the overload that takes a config
    // applies them. Traps use the same set.
    doShowScoutTroop(y, "130908", {1, 2, 4, 5, 9}, report->getScoutLevel(), report->getTroop());
}

void NewMailReportInfoLayer::doShowScoutTrap(float* y, const std::shared_ptr<ScoutReport>& report) {
    if (y == nullptr || report == nullptr || !canShowScoutTrap(report->getTileType())) return;
    doShowScoutTroop(y, "130911", {1, 2, 4, 5, 9}, report->getScoutLevel(), report->getTraps());
}

void NewMailReportInfoLayer::doShowScoutReinforce(float* y, const std::shared_ptr<ScoutReport>& report) {
    if (y == nullptr || report == nullptr ||
        !canShowScoutReinforce(report->getTileType(), report->getScoutLevel())) {
        return;
    }
    doShowScoutTroop(y, "130913", {3, 4, 6, 8, 10}, report->getScoutLevel(), report->getReinforceTroop());
}

void NewMailReportInfoLayer::doShowScoutRally(float* y, const std::shared_ptr<ScoutReport>& report) {
    if (y == nullptr || report == nullptr || !canShowScoutRally(report->getTileType(), report->getScoutLevel())) {
        return;
    }
    // By now the level is 6 or more, so the two steps set to 0 hold nothing back; the steps at 8
    // and 10 still do.
    doShowScoutTroop(y, "130915", {6, 0, 0, 8, 10}, report->getScoutLevel(), report->getRallyTroop());
}

void NewMailReportInfoLayer::doShowScoutReinforceUsers(float* y, const std::shared_ptr<ScoutReport>& report) {
    if (y == nullptr || report == nullptr ||
        !canShowScoutReinforceUsers(report->getTileType(), report->getScoutLevel())) {
        return;
    }
    const engine::ValueVector& users = report->getReinforceUsers();
    // An empty list still gets its title row, which tells the player that the scout looked and
    // found none.
    if (users.empty()) {
        showRowTitleWidget(y, game::ui::getText("130921"), "");
        return;
    }
    ReportTextRows rows;
    // Only names are known here, so the second text of each row stays empty.
    for (const engine::Value& user : users) rows.emplace_back(user.asString(), "");
    showRowsTextNumWidget(y, game::ui::getText("130921"), "", rows);
}

void NewMailReportInfoLayer::doShowScoutBuilding(float* y, const std::shared_ptr<ScoutReport>& report) {
    if (y == nullptr || report == nullptr ||
        !canShowScoutBuilding(report->getTileType(), report->getScoutLevel())) {
        return;
    }
    const auto& buildings = report->getBuildings();
    if (buildings.empty()) {
        showRowTitleWidget(y, game::ui::getText("130919"), "");
        return;
    }
    ReportTextRows rows;
    BuildingConfigManager* manager = BuildingConfigManager::getInstance();
    for (const ScoutReport::ScoutBuilding& building : buildings) {
        const std::shared_ptr<BuildingDesc> desc = manager != nullptr ? manager->getBuildingDesc(building.id) : nullptr;
        // A building that the config does not know is skipped; the others are listed with name and
        // level.
        if (desc == nullptr) continue;
        rows.emplace_back(game::ui::getText(desc->getName()),
                          game::ui::getText("130918", std::vector<std::string>{std::to_string(building.level)}));
    }
    showRowsTextNumWidget(y, game::ui::getText("130919"), "", rows);
}

void NewMailReportInfoLayer::doShowScoutCityBuff(float* y, const std::shared_ptr<ScoutReport>& report) {
    if (y == nullptr || report == nullptr ||
        !canShowScoutCityBuff(report->getTileType(), report->getScoutLevel())) {
        return;
    }
    const MailIdMap& buffs = report->getBuff();
    if (buffs.empty()) {
        showRowTitleWidget(y, game::ui::getText("130920"), "");
        return;
    }
    const CityBuffDescMap descs = CityBuffDesc::getCityBuffDescs();
    ReportTextRows rows;
    // Joins two sources: the report maps status ids to seconds, and the config holds descriptions
    // with lists of status ids. Each description that contains the id adds a row, so a status
    // found in two descriptions is shown twice and one found in none not at all.
    for (const auto& [status, seconds] : buffs) {
        for (const auto& entry : descs) {
            if (entry.second == nullptr) continue;
            const std::vector<int>& ids = entry.second->getStatusIds();
            if (std::find(ids.begin(), ids.end(), status) == ids.end()) continue;
            rows.emplace_back(game::ui::getText(entry.second->getName()), getTimeDiffDeviationString(seconds));
        }
    }
    showRowsTextNumWidget(y, game::ui::getText("130920"), "", rows);
}

// Shows troops in steps. Take minLevel 1, typeLevel 2, typeCountLevel 4, nameLevel 5, exactLevel 9
// and 500 troops: level 1 shows just "~500", levels 2 and 3 add the type names, level 4 gives
// estimated counts per type name, level 5 the arms' own names, and level 9 drops the estimate
// mark.
void NewMailReportInfoLayer::doShowScoutTroop(float* y, const std::string& titleKey, const ScoutLevelConfig& config,
                                              int level, MailIdMap troops) {
    if (y == nullptr || level < config.minLevel) return;
    const std::string title = game::ui::getText(titleKey);
    // Summed over the whole map, including ids without a description, which get no row below.
    long long sum = 0;
    for (const auto& entry : troops) sum += entry.second;
    const std::string total = toThousandSeparatorString(sum);
    // No troops gives one title row, whose zero keeps the estimate mark until exactLevel is
    // reached.
    if (troops.empty()) {
        showRowTitleWidget(y, title, level >= config.exactLevel ? total : approximate(total));
        return;
    }
    if (level < config.typeLevel) {
        showRowTitleWidget(y, title, approximate(total));
        return;
    }
    ReportCountRows rows;
    // The tests for typeLevel have passed, so these flags decide just how much each row tells.
    const bool typesOnly = level < config.typeCountLevel;
    const bool typeNames = level < config.nameLevel;
    const bool exact = level >= config.exactLevel;
    for (const auto& [id, count] : troops) {
        const ArmDesc* desc = armDesc(id);
        if (desc == nullptr) continue;
        if (typesOnly) {
            // The count is withheld by passing 0, and the last value marks it as not exact.
            rows.emplace_back(desc->getTypeName(), 0, true);
        } else {
            // Rows go by arm id and are not merged, so two arms of one type give two rows while
            // type names are shown.
            rows.emplace_back(typeNames ? desc->getTypeName() : desc->getName(), count, !exact);
        }
    }
    // Rows without counts need the total in the title line; rows with counts do without it.
    if (typesOnly) {
        showRowsTextNumWidget(y, title, approximate(total), rows);
    } else {
        showRowsTextNumWidget(y, title, rows);
    }
}

// Battle.
void NewMailReportInfoLayer::updateBattleReport(const std::shared_ptr<MailData>& mail) {
    const auto report = BattleReport::newInstance(mail);
    if (report == nullptr) return;
    float y = startY();
    showPictureWidget(&y, getReportPictureInfo(mail));
    // A battle that did not take place has an error code: the tip replaces columns and detail
    // button. Codes other than 1 and 2 give an empty tip.
    if (report->getError() > 0) {
        const int error = report->getError();
        showTipInfoWidget(&y, error == 1 ? game::ui::getText("131019") : error == 2 ? game::ui::getText("131020") : "");
        return;
    }
    doShowBattleResource(&y, report);
    // Role flag 1 means the player's side attacked. That side goes to the left column either way,
    // so the attacker may stand left or right.
    const bool ownAttacked = report->getBattleRoleFlag() == 1;
    const BattleReport::BattlePlayerInfo attacker = report->getAttackerInfo();
    const BattleReport::BattlePlayerInfo defender = report->getDefenderInfo();
    // State of one column: its side's data, its role, its place and its own cursor and height, so
    // that both can be filled independently by the same loop.
    struct Column {
        const BattleReport::BattlePlayerInfo* side;
        bool attacker;
        bool left;
        float y;
        float height;
    };
    // Both cursors start at the same y, right below the resource section.
    Column columns[2] = {{ownAttacked ? &attacker : &defender, ownAttacked, true, y, 0},
                         {ownAttacked ? &defender : &attacker, !ownAttacked, false, y, 0}};
    for (Column& column : columns) {
        const BattleReport::BattlePlayerInfo& side = *column.side;
        column.height += static_cast<float>(showBattleGeneralWidget(
            &column.y, column.left, column.attacker ? "131005" : "131006", LordInfo::getLordIcon(side.head),
            withShortName(side.allianceShortName, side.name),
            column.attacker ? report->getAttackerServerId() : report->getDefenderServerId(),
            engine::Vec2(static_cast<float>(side.x), static_cast<float>(side.y)),
            num_to_english_brief_text(side.reducePower)));
        int64_t losses = 0;
        // Wounded count as losses here, and traps are included, unlike in doShowBattleTroops().
        // The cast widens the sum before adding, so large counts do not overflow an int.
        for (const auto& result : side.soldiers) losses += static_cast<int64_t>(result.losses) + result.wounded;
        column.height += static_cast<float>(showBattleLossesWidget(
            &column.y, column.left, hasTrapResult(side) ? "131029" : "131008", num_to_english_brief_text(losses)));
        column.height += static_cast<float>(doShowBattleTroops(&column.y, side, column.left));
        // A side without a general has no skill section, one reason why the columns can differ in
        // height.
        if (side.general) column.height += static_cast<float>(doShowBattleSkill(&column.y, side, column.left));
        column.height += static_cast<float>(doShowBattleResearch(&column.y, side, column.left));
    }
    // The columns share the same vertical room, so the taller one counts. With heights 640 and 700
    // from y = 800 the cursors end at 160 and 100; actualHeight grows by 700 and y goes on from
    // 100.
    actualHeight += std::max(columns[0].height, columns[1].height);
    y = std::min(columns[0].y, columns[1].y);
    // Room for the detail button, taken from the cursor and added to the height by the same amount
    // so that the two stay in step.
    y -= 90;
    actualHeight += 90;
    if (container == nullptr) return;
    detailButtonWidget = nullptr;
    addPlainWidget(container, detailButtonWidget, kDetailLayout);
    // Without the layout the report ends here; onClick() tests the pointer before it looks for the
    // button.
    if (detailButtonWidget == nullptr) return;
    detailButtonWidget->setPosition(engine::Vec2(0, y));
    detailButtonWidget->setLocalZOrder(kZOrder);
    game::ui::show(detailButtonWidget, "Button_6");
    game::ui::setButtonText(detailButtonWidget, "Button_6", "B100162");
    // Placed by hand and not through updateReport(), so it must be listed here to be removed with
    // the other sections.
    reportWidgets.push_back(detailButtonWidget);
}

void NewMailReportInfoLayer::doShowBattleResource(float* y, const std::shared_ptr<BattleReport>& report) {
    if (y == nullptr || report == nullptr) return;
    const int flag = report->getBattleRoleFlag();
    // Any flag but 0 shows the resources as a gain and 0 as a loss; the title key below follows
    // the same test.
    const std::string sign = flag != 0 ? "+" : "-";
    const ResourceInfo plunder = report->getResouceInfo();
    ReportResources rows;
    // Zeros are listed too, so the section appears even when nothing was taken.
    addAllReportResources(rows, plunder, true, sign);
    for (const auto& item : plunder.items) addItemReportResource(rows, item, sign);
    showResourceWidget(y, {flag != 0 ? "131021" : "131022", "131023"}, rows);
}

int NewMailReportInfoLayer::doShowBattleTroops(float* y, const BattleReport::BattlePlayerInfo& side, bool left) {
    int64_t total = 0;
    int64_t wounded = 0;
    int64_t losses = 0;
    int64_t survive = 0;
    for (const auto& result : side.soldiers) {
        // Entries that are not soldiers are left out of these sums, though the losses figure above
        // the section counts them.
        if (!isSoldierKind(result.soldierId)) continue;
        // The total is the strength before the battle: 100 lost, 250 wounded and 650 surviving
        // give 1000.
        total += static_cast<int64_t>(result.losses) + result.wounded + result.survive;
        wounded += result.wounded;
        losses += result.losses;
        survive += result.survive;
    }
    const NewMailReportBattleTroopsWidget::BattleResult result{num_to_english_text(total), num_to_english_text(wounded),
                                                               num_to_english_text(losses),
                                                               num_to_english_text(survive)};
    // The title key depends on the column and not on who attacked.
    return showBattleTroopsWidget(y, left, left ? "131030" : "131031", result, side);
}

int NewMailReportInfoLayer::doShowBattleSkill(float* y, const BattleReport::BattlePlayerInfo& side, bool left) {
    NewMailReportBattleSkillWidget* widget = NewMailReportBattleSkillWidget::create();
    if (widget == nullptr) return 0;
    // Same widget class as in doShowBattleResearch(); the fill method decides what it shows, and
    // it runs before the height is read.
    widget->updateBattleSkill(side);
    return doAlignBattleWidget(widget, y, left);
}

int NewMailReportInfoLayer::doShowBattleResearch(float* y, const BattleReport::BattlePlayerInfo& side, bool left) {
    NewMailReportBattleSkillWidget* widget = NewMailReportBattleSkillWidget::create();
    if (widget == nullptr) return 0;
    widget->updateBattleResearch(side);
    return doAlignBattleWidget(widget, y, left);
}

// Injured and monster attack.
void NewMailReportInfoLayer::updateInjuredReport(const std::shared_ptr<MailData>& mail) {
    const auto report = InjuredReport::newInstance(mail);
    if (report == nullptr) return;
    float y = startY();
    showPictureWidget(&y, getReportPictureInfo(mail));
    std::vector<engine::ValueMap> entries;
    int64_t dead = 0;
    for (const auto& [id, count] : report->getTroop()) {
        const ArmDesc* desc = armDesc(id);
        if (desc == nullptr) continue;
        entries.push_back(getSoldier(desc->getIcon(), desc->getName(), toThousandSeparatorString(count)));
        // Counted after the description test, so the figure matches the troops listed below.
        dead += count;
    }
    int64_t hospital = 0;
    // No description is needed for this sum, so it covers ids that the config does not know.
    for (const auto& entry : report->getInHospitalTroop()) hospital += entry.second;
    showLordInfoWidget(&y, "lord_corvane_head", game::ui::getText("901100"),
                       ui_get_string_with_arg_2("131103", sep(hospital), sep(dead)));
    showTroopsWidget(&y, {"131104", "131105"}, entries);
}

void NewMailReportInfoLayer::updateAttackMonsterReport(const std::shared_ptr<MailData>& mail) {
    const auto report = AttackMonsterReport::newInstance(mail);
    if (report == nullptr) return;
    float y = startY();
    showPictureWidget(&y, getReportPictureInfo(mail));
    const MailReportHeroVsMonsterWidget::HeroInfo hero{report->getHeroName(), report->getHeroHead(), report->getExp(),
                                                       report->getAttackRound(), report->getCirt()};
    // A monster without maximum health shows 0 % rather than a non-finite share.
    const float most = static_cast<float>(report->getMonsterHealthMax());
    // Converts to percent in float, so no integer division cuts the share to 0: 500 of 2000 gives
    // 25.
    const auto share = [most](int part) { return most > 0 ? static_cast<float>(part) / most * 100.0f : 0.0f; };
    const MailReportHeroVsMonsterWidget::MonsterInfo monster{report->getMonsterId(),
                                                             share(report->getMonsterHealthReduce()),
                                                             share(report->getMonsterHealth())};
    showHeroVsMonsterWidget(&y, hero, report->getMonsterDesc(), monster);
    showComboAttackWidget(&y, {report->getAttackStreak(), static_cast<float>(report->getAttackEffect())});
    const ResourceInfo reward = report->getReward();
    ReportResources rows;
    // Rewards carry no sign, and amounts of zero are dropped; with no item either, the section is
    // left out.
    addGainedReportResources(rows, reward, "");
    for (const auto& item : reward.items) addItemReportResource(rows, item, "");
    showResourceWidget(&y, {"131312", "131313"}, rows);
    ConfigManager* config = ConfigManager::getInstance();
    std::vector<MailReportSkillsWidget::SkillInfo> skills;
    for (const auto& skill : report->getHuntingSkills()) {
        const SkillDesc* desc = config != nullptr ? config->getSkillDesc(skill.id) : nullptr;
        // Skills without a config entry are dropped, and showSkillsWidget() omits the section if
        // none remain. The techs below follow the same pattern with the science config.
        if (desc != nullptr) skills.push_back({desc->getName()});
    }
    showSkillsWidget(&y, "131314", skills);
    std::vector<MailReportSkillsWidget::SkillInfo> techs;
    for (const auto& tech : report->getTechs()) {
        const ScienceDesc* desc = config != nullptr ? config->getScienceDesc(tech.id) : nullptr;
        if (desc != nullptr) techs.push_back({desc->getName()});
    }
    showSkillsWidget(&y, "131315", techs);
}
