/*
 * Lists the mail categories as rows in a scrolling container and opens a category's screen on a
 * tap. init clones the rows from one template and stacks them downwards, with actualHeight as the
 * running position. Each row is stored in rows under its mail type together with its tap action;
 * updateList walks that map to refresh the counts and onClick walks it to find the tapped row.
 * Taps end in showOverviewLayer, which treats the gather reports apart from the other categories.
 */
#include "View/Mail/NewMailListLayer.h"

#include <algorithm>
#include <memory>
#include <new>

#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Data/Mail/MailDataManager.h"
#include "Data/Mail/MailListData.h"
#include "Logic/Mail/MailManager.h"
#include "View/Mail/MailOverviewLayer.h"
#include "View/Mail/Report/MailReportResourceGatherLayer.h"
#include "View/Mail/MailScreens.h"
#include "View/MainScene.h"
#include "View/UIManager.h"
#include "View/Recharge/RechargeBannerWidget.h"
#include "ui/Widget.h"
#include "base/Log.h"
#include "base/RefCounted.h"

namespace {

using N = NewMailListLayer::Names;

// Holds bare pointers, so the texts must be literals or live as long as the table.
struct Category {
    MailType type;
    const char* titleKey;
    const char* icon;
};
// The categories from the top; the gather reports follow under their title row.
constexpr Category kCategories[] = {
    {kMailTypeInbox, "130001", "mail_mian_1"},       {kMailTypeBattleReport, "130002", "mail_mian_2"},
    {kMailTypeAlliance, "130003", "mail_mian_3"},    {kMailTypeSystem, "130004", "mail_mian_4"},
    {kMailTypeOfficial, "130005", "mail_mian_5"},    {kMailTypeSaved, "130006", "mail_mian_6"},
};
// Kept out of the array because the title row has to be placed between it and the others.
constexpr Category kGather = {kMailTypeGatherReport, "130007", "mail_mian_7"};
}  // namespace

float NewMailListLayer::bannerHeight() { return RechargeBannerWidget::getBannerHeight(); }

NewMailListLayer* NewMailListLayer::create() { return engine::initAutoreleased(new (std::nothrow) NewMailListLayer()); }

NewMailListLayer::~NewMailListLayer() = default;

bool NewMailListLayer::init() {
    if (!ScrollLayer::init()) return false;
    layOutBetweenBorders(getUIResourceMenuHeight() + bannerHeight(), kBottomBorder);
    // Both borders are counted in from the start, so after the last row actualHeight is the height
    // of the whole content.
    actualHeight = topBorder + bottomBorder;
    createWidget(itemTemplate, kRowLayout, engine::Vec2(0, 0));
    // The template is never added to the container, so this reference keeps it alive while the
    // rows are cloned; the release below balances it.
    if (itemTemplate != nullptr) itemTemplate->retain();
    for (const Category& c : kCategories) {
        const MailType type = c.type;
        createItem(type, c.titleKey, c.icon, [this, type]() { showOverviewLayer(type); });
    }
    createTitleItem("130008");
    createItem(kGather.type, kGather.titleKey, kGather.icon, [this]() { showOverviewLayer(kMailTypeGatherReport); });
    if (itemTemplate != nullptr) itemTemplate->release();
    itemTemplate = nullptr;
    // Content shorter than the view is raised to the view's height: 600 in a view of 800 becomes
    // 800.
    actualHeight = std::max(actualHeight, viewHeight);
    resize();
    return true;
}

void NewMailListLayer::createItem(MailType type, const std::string& titleKey, const std::string& iconName,
                                  std::function<void()> onTap) {
    if (itemTemplate == nullptr || container == nullptr) return;
    engine::Widget* row = itemTemplate->clone();
    if (row == nullptr) return;
    // y runs upwards, so each row goes lower by what is already used. With a view of 1000, 200
    // used and rows of 100, this row sits at 700 and the next at 600.
    initWidget(row, engine::Vec2(0, viewHeight - actualHeight - kRowHeight));
    container->addChild(row);
    game::ui::setImage(row, N::kIcon, iconName);
    game::ui::setText(row, N::kTitle, titleKey);
    // One entry per type: a second row of the same type would replace the first here, leaving it
    // on screen without counts or taps.
    rows[type] = {row, std::move(onTap)};
    actualHeight += kRowHeight;
    // Sets the text only; hiding a zero is left to updateList, which has to run before the list is
    // seen.
    game::ui::setRawText(row, N::kCount, to99PlusString(MailDataManager::getInstance()->getMailCount(type)));
}

void NewMailListLayer::createTitleItem(const std::string& titleKey) {
    if (container == nullptr) return;
    engine::Widget* title = nullptr;
    addWidget(container, title, kTitleLayout, engine::Vec2(0, viewHeight - actualHeight - kTitleHeight));
    if (title != nullptr) game::ui::setText(title, N::kHeading, titleKey);
    // Added even when the title could not be made, so the rows below keep their places.
    actualHeight += kTitleHeight;
}

void NewMailListLayer::updateList() {
    for (const auto& [type, row] : rows) {
        if (row.first == nullptr) continue;
        const int count = MailDataManager::getInstance()->getMailCount(type);
        // A count is no language key.
        game::ui::setRawText(row.first, N::kCount, to99PlusString(count));
        // At zero both the number and its backing go.
        game::ui::setVisible(row.first, N::kCount, count > 0);
        game::ui::setVisible(row.first, N::kCountBack, count > 0);
    }
}

engine::Widget* NewMailListLayer::getRow(MailType type) const {
    const auto found = rows.find(type);
    return found != rows.end() ? found->second.first : nullptr;
}

// The first row whose tap area is hit takes the touch. Only that child counts, so a tap elsewhere
// on the row is left unhandled.
bool NewMailListLayer::onClick(engine::Touch* touch) {
    for (const auto& [type, row] : rows) {
        if (row.first == nullptr || !row.second || !ui_is_clicked(ui_get_child_widget(row.first, N::kTapArea), touch)) {
            continue;
        }
        row.second();
        return true;
    }
    return false;
}

void NewMailListLayer::showOverviewLayer(MailType type) {
    MainScene* scene = mainScene();
    if (type == kMailTypeGatherReport) {
        // Opening the gather reports marks them all as read, first through the manager and then in
        // the local list if there is one. This happens even without a main scene, before the test
        // that ends the method.
        MailManager::getInstance()->doReadAllMail(kMailTypeGatherReport);
        if (const std::shared_ptr<MailListData> reports =
                MailDataManager::getInstance()->getMailListData(kMailTypeGatherReport)) {
            reports->markAllMailsAsRead(true);
        }
        if (scene == nullptr) return;
        if (MailReportResourceGatherLayer* gather = scene->getMailReportResourceGatherLayer()) gather->updateMail();
        scene->showMailReportResourceGatherLayer();
        return;
    }
    if (scene == nullptr) return;
    if (MailOverviewLayer* overview = scene->getMailOverviewLayer()) {
        // The type goes in before updateMails, so that the refresh works on the tapped category
        // and not on the one opened before.
        overview->setMailType(type);
        overview->updateMails();
    }
    scene->showMailOverviewLayer();
}
