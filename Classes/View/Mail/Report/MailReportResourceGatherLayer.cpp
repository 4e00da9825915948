/*
 * Turns the stored gathering mails into one page, in three layers: a screen that decides when
 * there is data to show, a table that converts mails to plain row values, and row widgets that
 * draw them. updateMail() loads an image sheet; its callback fills the page at once or requests
 * the list first, and both ways end in doUpdateMail(). That method builds title, picture and table
 * top down, since each is placed by the ones above it. The table keeps rows and heights as
 * parallel vectors, which must be refilled together before it is reset.
 */
#include "View/Mail/Report/MailReportResourceGatherLayer.h"

#include <cstdio>
#include <ctime>
#include <new>

#include "Config/Reward/RewardContent.h"
#include "Config/World/TileDesc.h"
#include "Constants/CommonUtils.h"
#include "Constants/GameLookupUtils.h"
#include "Constants/ResponseConstants.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/ResourceController.h"
#include "Controller/WorldController.h"
#include "Data/Mail/MailDataManager.h"
#include "Data/Mail/View/MarchReports.h"
#include "Data/World/WorldPoint.h"
#include "Logic/Mail/Handler/MailHandlers.h"
#include "Logic/Mail/MailManager.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "Plugin/Kivo/ImageDownloaderNode.h"
#include "Plugin/Kivo/LanguageDownloaderNode.h"
#include "View/ScreenParts.h"
#include "View/UIPoolManager.h"
#include "View/Widget/Mail/MailCommandWidget.h"
#include "View/Widget/Mail/MailReportWidgets.h"
#include "View/Widget/Mail/NewMailReportTitleWidget.h"
#include "2d/ColorLayer.h"
#include "2d/Sprite.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/TableCell.h"
#include "ui/Text.h"
#include "ui/Widget.h"

namespace {

// Sizes of a report row: kRowHeight already has room for one resource line, and each further line
// adds kLineStep.
constexpr float kRowWidth = 640;
constexpr float kRowHeight = 120;
constexpr float kLineStep = 45;
// Distance of the lowest resource line from the row's bottom edge; the other lines stack upward
// from it.
constexpr float kLineBottom = 17;
constexpr float kFooterHeight = 80;
constexpr uint8_t kOverlayAlpha = 175;
// Far above the 500 given to the title and the picture, so the mask covers them while it is
// visible.
constexpr int kOverlayZOrder = 9984;

// Formats seconds since the epoch in the device's local time zone. tm_mon counts from 0 and
// tm_year from 1900, hence the + 1 and the % 100: tm_mon 2 prints as 03 and tm_year 124 as 24.
std::string dateTimeOf(int64_t seconds) {
    const std::time_t stamp = static_cast<std::time_t>(seconds);
    std::tm local{};
    // The reentrant form writes into the local struct instead of a buffer shared by the whole
    // process.
    localtime_r(&stamp, &local);
    char text[48];
    std::snprintf(text, sizeof(text), "%02d/%02d/%02d %02d:%02d:%02d", local.tm_mon + 1, local.tm_mday,
                  local.tm_year % 100, local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

// The sign is added whatever the amount is, so a gain of zero still carries a plus.
std::string plus(int64_t amount) { return "+" + num_to_english_text(amount); }

}  // namespace

// A row.
MailReportResourceGatherItemWidget* MailReportResourceGatherItemWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) MailReportResourceGatherItemWidget());
}

// Succeeds even when the layout gives no root widget; root then stays null, and updateItem() and
// onClick() test it before use.
bool MailReportResourceGatherItemWidget::init() {
    if (!UIWidget::init()) return false;
    addPlainWidget(this, root, kLayout);
    setAnchorPoint(engine::Vec2(0, 0));
    if (root == nullptr) return true;
    root->setPosition(engine::Vec2(0, 0));
    root->setLocalZOrder(500);
    // The size for one resource line, good until updateItem() sets the height that fits the
    // report.
    root->setContentSize(engine::Size(kRowWidth, kRowHeight));
    setContentSize(engine::Size(kRowWidth, kRowHeight));
    return true;
}

// Static, so the table can size a row before a widget for it exists. No resource or one gives 120,
// three give 120 + 45 * 2 = 210. The line positions in updateItem() rely on the same step and must
// change along with this.
float MailReportResourceGatherItemWidget::getItemHeight(const Item& item) {
    if (item.type == Footer) return kFooterHeight;
    // Counting an empty list as one line also keeps n - 1 from wrapping around in the unsigned
    // type.
    const std::size_t n = item.resources.empty() ? 1 : item.resources.size();
    return kRowHeight + kLineStep * static_cast<float>(n - 1);
}

// Takes the resource lines off the row. With recycle set they are first handed to the widget pool,
// while the parent still holds them; without it they are just detached.
void MailReportResourceGatherItemWidget::clearLines(bool recycle) {
    for (engine::Widget* line : lines) {
        if (recycle) UIPoolManager::getInstance()->recycleWidget(line);
        line->removeFromParent();
    }
    // The vector does not own the lines, so pointers left in it could outlive the widgets.
    lines.clear();
}

// Gives the lines back to the pool when the row leaves the scene. The row then has no lines until
// updateItem() runs again.
void MailReportResourceGatherItemWidget::onExit() {
    clearLines(true);
    UIWidget::onExit();
}

// Makes the row show any given value. A reused cell may have held another report or the footer
// before, so each part is either set anew or removed.
void MailReportResourceGatherItemWidget::updateItem(const Item& shown) {
    clearLines(false);
    // The copy is kept because onClick() needs the type and the coordinates later.
    item = shown;
    if (item.type == Footer) {
        // The report part is hidden and not removed, so the same widget can turn back into a
        // report row; onClick() also tests this visibility.
        if (root != nullptr) root->setVisible(false);
        if (commandWidget == nullptr) {
            commandWidget = MailCommandWidget::create();
            if (commandWidget != nullptr) {
                commandWidget->updateResourceReportShowStatus();
                addChild(commandWidget);
            }
        }
        if (commandWidget != nullptr) setContentSize(commandWidget->getContentSize());
        return;
    }
    // Back from footer to report: the pointer must be cleared with the removal, as onClick()
    // offers each tap to the command widget first.
    if (commandWidget != nullptr) {
        commandWidget->removeFromParent();
        commandWidget = nullptr;
    }
    if (root == nullptr) return;
    root->setVisible(true);
    game::ui::setText(root, "Label_6", item.title.tileName);
    ui_set_text_with_arg_3(root, "Label_7", "900306", toThousandSeparatorString(item.title.serverId),
                           toThousandSeparatorString(item.title.x), toThousandSeparatorString(item.title.y));
    if (engine::Text* coordinates = ui_get_child_text(root, "Label_7")) {
        // The link is an extra: without a world controller the coordinates stay plain text.
        if (WorldController* world = WorldController::getInstance()) {
            world->addJumpHyperLink(coordinates, WorldPoint{item.title.x, item.title.y,
                                                            static_cast<float>(item.title.serverId)});
        }
    }
    game::ui::setRawText(root, "Label_8", item.title.dateTime);
    // Signed on purpose of the arithmetic below, where n - 1 - i is computed from an int index.
    const int n = static_cast<int>(item.resources.size());
    for (int i = 0; i < n; ++i) {
        const ReportResource& resource = item.resources[static_cast<std::size_t>(i)];
        engine::Widget* line = nullptr;
        // The first resource takes the top place: with n = 3 the lines sit at 2 * 45 + 17 = 107,
        // then 62, then 17.
        addWidget(root, line, kLineLayout, engine::Vec2(0, kLineStep * static_cast<float>(n - 1 - i) + kLineBottom));
        // A line that can't be made leaves its place blank; the others keep their positions, which
        // depend on i and not on the lines made so far.
        if (line == nullptr) continue;
        lines.push_back(line);
        ImageDownloaderNode::setImage(line, "Image_6", resource.icon, "", false);
        if (engine::Widget* icon = ui_get_child_widget(line, "Image_6")) {
            // Brings icons to 35 units across: a width of 70 is scaled by 0.5, and a width of 140
            // by 0.5 * 70 / 140 = 0.25.
            const float width = icon->getContentSize().width;
            // An icon without width keeps the plain half scale.
            icon->setScale(width == 70 || width <= 0 ? 0.5f : static_cast<float>(0.5 * 70.0 / width));
        }
        LanguageDownloaderNode::setText(line, "Label_7", resource.name, resource.name, false);
        game::ui::setRawText(line, "Label_8", resource.amount);
        // Quality is read for type 2 alone, so the 0 or -1 that getResourceGatherItem() stores
        // along with type 0 does not reach the lookup. The background must be hidden explicitly
        // for the rest.
        if (resource.rewardType == 2) {
            game::ui::setImage(line, "Image_12", ResourceController::getQualityBackground(resource.quality));
        } else {
            game::ui::hide(line, "Image_12");
        }
    }
    // The same function gave the table its row height, so the widget and its cell agree.
    const engine::Size size(kRowWidth, getItemHeight(item));
    root->setContentSize(size);
    setContentSize(size);
}

// The command widget gets the tap first, then the coordinates. A tap on the coordinates counts as
// taken even when there is no world controller to carry out the jump.
bool MailReportResourceGatherItemWidget::onClick(engine::Touch* touch) {
    if (commandWidget != nullptr && commandWidget->onClick(touch)) return true;
    if (item.type == Report && root != nullptr && root->isVisible() && ui_child_is_clicked(root, "Label_7", touch)) {
        if (WorldController* world = WorldController::getInstance()) {
            world->goToTile(WorldPoint{item.title.x, item.title.y, static_cast<float>(item.title.serverId)});
        }
        return true;
    }
    return false;
}

// The table.
MailReportResourceGatherInfoLayer* MailReportResourceGatherInfoLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) MailReportResourceGatherInfoLayer());
}

bool MailReportResourceGatherInfoLayer::init() {
    if (!TableViewLayer::init()) return false;
    // Borders and cell sizes are in place before initTableView() is called. cellHeight does not
    // describe a real row; the heights come from tableCellSizeForIndex().
    topBorder = getUIResourceMenuHeight() + 80 + 275;
    bottomBorder = 150;
    cellWidth = viewWidth;
    cellHeight = 1;
    initTableView();
    return true;
}

std::pair<bool, MailReportResourceGatherItemWidget::Item> MailReportResourceGatherInfoLayer::getResourceGatherItem(
    int mailId) {
    using Row = MailReportResourceGatherItemWidget;
    // Yields {false, {}} when the mail is not held or can't be read as a gathering report; the
    // caller then leaves the row out.
    const std::shared_ptr<MailData> mail = MailDataManager::getInstance()->getMailData_(mailId);
    if (mail == nullptr) return {false, {}};
    const auto report = ResGaterReport::newInstance(mail);
    if (report == nullptr) return {false, {}};
    Row::Item item;
    item.type = Row::Report;
    const std::shared_ptr<TileDesc> tile = TileDesc::getTileDesc(report->getResTileId());
    // An unknown tile costs the row its name and nothing else.
    item.title.tileName = tile != nullptr ? tile->getName() : "";
    item.title.x = static_cast<float>(mail->getX());
    item.title.y = static_cast<float>(mail->getY());
    item.title.dateTime = dateTimeOf(mail->getDateTime());
    const engine::ValueMap& params = mail->getParam();
    const auto server = params.find("to_server");
    // A server named in the mail's parameters goes before the one of the mail's owner.
    item.title.serverId = server != params.end() ? server->second.asInt() : mail->getOwnerServerId();
    // The gathered resource comes first, so a row that is found has at least one line.
    item.resources.push_back({get_resource_icon(report->getResType()), ui_get_resource_name(report->getResType()),
                              plus(report->getResValue()), 0, 0});
    const auto drop = params.find("drop_rewards");
    const auto material = params.find("material");
    // Drop rewards go before materials. The choice hangs on the value being a map, not on its
    // content: an empty drop_rewards map still takes this branch and material is not read.
    if (drop != params.end() && drop->second.getType() == engine::Value::Type::MAP) {
        const engine::ValueMap& map = drop->second.asValueMap();
        const std::shared_ptr<RewardContent> reward = map.empty() ? nullptr : RewardContent::getRewardContent(map);
        if (reward != nullptr) {
            for (const RewardContent::RewardInfo& info : reward->getRewardInfos()) {
                item.resources.push_back({info.icon, info.name, plus(info.count), info.type, info.quality});
            }
        }
    } else if (material != params.end() && material->second.getType() == engine::Value::Type::MAP) {
        for (const auto& [key, count] : material->second.asValueMap()) {
            // The map's keys are texts, so the id is parsed through a Value.
            const int id = engine::Value(key).asInt();
            const auto [found, desc] = get_reward_item_desc(id, count.asInt());
            if (found) {
                item.resources.push_back({desc.icon, desc.name, plus(desc.count), 0, desc.color});
            } else {
                // Fallback for ids the reward lookup does not know: name and icon come from the
                // material lookups instead.
                item.resources.push_back({getMaterialIcon(id), getMaterialName(id), plus(count.asInt()), 0, -1});
            }
        }
    }
    return {true, item};
}

// Rebuilds the row values from the mail store and resets the table. With no list in the store the
// present rows stay.
void MailReportResourceGatherInfoLayer::updateReport() {
    const auto list = MailDataManager::getInstance()->getMailListData(kMailTypeGatherReport);
    if (list == nullptr) return;
    rows.clear();
    heights.clear();
    for (int id : list->getMailIds()) {
        auto [found, item] = getResourceGatherItem(id);
        // Unreadable mails are skipped, so a row index is not an index into the list's mail ids.
        if (found) rows.push_back(std::move(item));
    }
    MailReportResourceGatherItemWidget::Item footer;
    footer.type = MailReportResourceGatherItemWidget::Footer;
    // The footer is added even when no report was readable, so the table has at least this one row
    // after an update.
    rows.push_back(footer);
    // Heights are computed once the footer is in, which keeps both vectors the same length and
    // index.
    for (const auto& row : rows) heights.push_back(MailReportResourceGatherItemWidget::getItemHeight(row));
    // Comes last, because the table takes its row count and sizes from the two vectors.
    resetTableView();
}

engine::Size MailReportResourceGatherInfoLayer::tableCellSizeForIndex(engine::TableView* /*table*/, ssize_t idx) {
    // An index out of range is logged and gets a row of no height.
    if (idx < 0 || idx >= static_cast<ssize_t>(heights.size())) {
        ENGINE_ASSERT_LOG();
        return engine::Size(cellWidth, 0);
    }
    return engine::Size(cellWidth, heights[static_cast<std::size_t>(idx)]);
}

ssize_t MailReportResourceGatherInfoLayer::numberOfCellsInTableView(engine::TableView* /*table*/) {
    return static_cast<ssize_t>(rows.size());
}

// Rows are made blank whatever the index; tableCellAtIndex() fills them through updateItem().
engine::Widget* MailReportResourceGatherInfoLayer::createItem(int32_t /*index*/) {
    return MailReportResourceGatherItemWidget::create();
}

engine::TableCell* MailReportResourceGatherInfoLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    MailReportResourceGatherItemWidget* row = nullptr;
    engine::TableCell* cell = rowCell(table, idx, rows.size(), &row);
    // rowCell() hands back the row widget through the pointer; when it stays null the cell is
    // returned unfilled.
    if (row != nullptr) updateItem(row, idx);
    return cell;
}

void MailReportResourceGatherInfoLayer::updateItem(engine::Widget* row, ssize_t index) {
    auto* widget = dynamic_cast<MailReportResourceGatherItemWidget*>(row);
    if (widget == nullptr) return;
    if (index < 0 || index >= static_cast<ssize_t>(rows.size())) {
        ENGINE_ASSERT_LOG();
        return;
    }
    widget->updateItem(rows[static_cast<std::size_t>(index)]);
}

bool MailReportResourceGatherInfoLayer::onClick(engine::Touch* touch) {
    return clickVisibleRows<MailReportResourceGatherItemWidget>(touch);
}

// The screen.
MailReportResourceGatherLayer* MailReportResourceGatherLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) MailReportResourceGatherLayer());
}

MailReportResourceGatherLayer::MailReportResourceGatherLayer()
    : infoLayer(nullptr),
      root(nullptr),
      titleWidget(nullptr),
      pictureWidget(nullptr),
      emptyWidget(nullptr),
      overlay(nullptr) {}

MailReportResourceGatherLayer::~MailReportResourceGatherLayer() {
    // The observer and the loader's callback both capture this, so they are let go before the
    // members are destroyed.
    engine::NotificationCenter::removeAllObserversIfAlive(this);
    imageLoader.reset();
}

bool MailReportResourceGatherLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    auto& center = engine::NotificationCenter::getInstance();
    center.addObserver(
        this, [this](const engine::Notice& object) { onMailListUpdated(object); }, mail_notice::kListUpdated);
    // A refused list request ends the wait on what is held: the empty state.
    listWait.endOn({}, {USER_DATA_ERROR, LOGIC_ERROR_MESSAGE});
    // Runs however the wait ends, as the reason is ignored: the mask is hidden first, then the
    // page is drawn from what the store holds.
    listWait.setOnEnd([this](RequestWait::End) {
        if (overlay != nullptr) overlay->setVisible(false);
        doUpdateMail();
    });
    addUIMenu("130007");
    const engine::Size size = getContentSize();
    addScreenBackground(this, root, kBackgroundLayout, size);
    addWidget(this, emptyWidget, kEmptyLayout, engine::Vec2(0, 0));
    if (emptyWidget != nullptr) {
        emptyWidget->setPosition(engine::Vec2(0, size.height / 2));
        game::ui::setText(emptyWidget, "Label_up", "130102");
        // Hidden until doUpdateMail() has found out whether there is a report.
        emptyWidget->setVisible(false);
    }
    overlay = screen_parts::addMask(this, engine::Size(size.width, size.height), kOverlayZOrder, kOverlayAlpha);
    scheduleUpdate();
    return true;
}

bool MailReportResourceGatherLayer::onClick(engine::Touch* /*touch*/) { return false; }

void MailReportResourceGatherLayer::updateMail() {
    // The loader is kept after it has finished and so doubles as the mark that loading was
    // started; a second call does nothing.
    if (imageLoader != nullptr) return;
    imageLoader = std::make_shared<AsyncImageLoader>(
        "plist/gem-0.pvr.ccz", "plist/gem-0.plist",
        [this](engine::Texture* texture) { loadingResourceFinished(texture); });
}

// A list that was not fetched and one that is empty count alike.
bool MailReportResourceGatherLayer::needRequestListData() const {
    const auto list = MailDataManager::getInstance()->getMailListData(kMailTypeGatherReport);
    return list == nullptr || list->empty();
}

// Reports already held are shown without a request. The texture itself is not used; its arrival is
// the signal.
void MailReportResourceGatherLayer::loadingResourceFinished(engine::Texture* /*texture*/) {
    if (!needRequestListData()) {
        doUpdateMail();
        return;
    }
    // A request under way is not sent a second time.
    if (listWait.isWaiting()) return;
    // The mask is shown before the wait starts, so the end handler finds it in place however soon
    // it runs.
    if (overlay != nullptr) overlay->setVisible(true);
    listWait.start(this, [] { MailManager::getInstance()->doGetMailByType(kMailTypeGatherReport, 0); });
}

// Just ends the wait; the redraw happens in the end handler set in init().
void MailReportResourceGatherLayer::onMailListUpdated(const engine::Notice& /*object*/) { listWait.answered(); }

// The list wait turns and ends its spinner itself.
void MailReportResourceGatherLayer::update(float /*delta*/) {}

// May run again: widgets built by an earlier run are kept and the title and rows refilled.
void MailReportResourceGatherLayer::doUpdateMail() {
    const auto list = MailDataManager::getInstance()->getMailListData(kMailTypeGatherReport);
    const bool empty = list == nullptr || list->empty();
    if (emptyWidget != nullptr) emptyWidget->setVisible(empty);
    // Without a report there is no first mail id for the title, so nothing further is built.
    if (empty) return;
    const float width = visibleSize.width;
    const float height = visibleSize.height;
    const float top = getUIResourceMenuHeight();
    if (titleWidget == nullptr) {
        titleWidget = NewMailReportTitleWidget::create();
        if (titleWidget != nullptr) {
            titleWidget->setLocalZOrder(500);
            // y grows upward and the position is the lower edge: with height 1136, top 100 and a
            // title 60 high it is 976.
            titleWidget->setPosition(engine::Vec2(0, height - top - titleWidget->getContentSize().height));
            addChild(titleWidget);
        }
    }
    if (titleWidget != nullptr) titleWidget->updateTitle(list->getFirstMailId());
    if (pictureWidget == nullptr) {
        pictureWidget = NewMailReportPictureWidget::create();
        if (pictureWidget != nullptr) {
            pictureWidget->setLocalZOrder(500);
            pictureWidget->updatePicture("130100", "image_mail_4");
            addChild(pictureWidget);
            // Without a title widget the picture moves up to the lower edge of the resource menu.
            const float titleY = titleWidget != nullptr ? titleWidget->getPosition().y : height - top;
            pictureWidget->setPosition(engine::Vec2(0, titleY - pictureWidget->getContentSize().height));
        }
    }
    if (infoLayer == nullptr) {
        infoLayer = MailReportResourceGatherInfoLayer::create();
        if (infoLayer == nullptr) return;
        // Parts that could not be made count as zero height, so the list gets their room.
        const float t = titleWidget != nullptr ? titleWidget->getContentSize().height : 0;
        const float p = pictureWidget != nullptr ? pictureWidget->getContentSize().height : 0;
        screen_parts::addList(this, infoLayer, engine::Size(width, height - top - t - p - 75));
    }
    infoLayer->updateReport();
}
