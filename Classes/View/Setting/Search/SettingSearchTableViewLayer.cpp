/*
 * Draws search results as reusable table rows. The shared base holds the flow, while its two
 * subclasses supply the result count, text field, height, row type and request. A search stores
 * its keyword and sends the request; the answer's notice runs resetList, which takes the count
 * from the data store and reloads the table, and tableCellAtIndex then fills the rows from that
 * same store. Field and height come from the parent screen, so resetList does nothing until the
 * list has been added to it.
 */
#include "View/Setting/Search/SettingSearchTableViewLayer.h"

#include <memory>
#include <new>

#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Mail/MailDataManager.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Logic/Mail/Handler/SearchUserByNickNameHandler.h"
#include "Logic/Mail/MailManager.h"
#include "Logic/Notices.h"
#include "View/NewAlliance/Invitation/NewAllianceInvitationItemWidget.h"
#include "View/NewAlliance/Join/NewAllianceListItemWidget.h"
#include "View/Setting/Search/SettingSearchLayer.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/TableCell.h"
#include "ui/Text.h"
#include "ui/TextField.h"

namespace {

// Links searchCell, which tags the row, with the later lookups in a reused cell and in onClick.
constexpr int kRowTag = 100;

// The cell of the index with its row, made by make when the cell is new.
template <typename Row, typename Make>
engine::TableCell* searchCell(engine::TableView* table, Make make, Row** row) {
    // A reused cell brings its old row along, so the caller has to fill it again. The row can come
    // back null, when make fails or the reused cell has no row of this type, and callers must
    // check it.
    engine::TableCell* cell = table != nullptr ? table->dequeueCell() : nullptr;
    *row = nullptr;
    if (cell != nullptr) {
        *row = dynamic_cast<Row*>(cell->getChildByTag(kRowTag));
    } else {
        cell = engine::TableCell::create();
        *row = make();
        if (*row != nullptr) cell->addChild(*row);
    }
    // Done for new and reused rows alike. Without the tag a reused cell would come back with no
    // row.
    if (*row != nullptr) {
        (*row)->setAnchorPoint(engine::Vec2(0, 0));
        (*row)->setPosition(engine::Vec2(0, 0));
        (*row)->setLocalZOrder(500);
        (*row)->setVisible(true);
        (*row)->setTag(kRowTag);
    }
    return cell;
}

}  // namespace

// ---- The shared list.

SettingSearchTableViewLayer::~SettingSearchTableViewLayer() {
    // The observer added in setUp captures this, so it must not outlive the list.
    engine::NotificationCenter::removeAllObserversIfAlive(this);
}

bool SettingSearchTableViewLayer::setUp(float cellHeightValue, const char* answer) {
    // A starting value without the tip, for instance 100 + 90 + 45 = 235. Once the screen is
    // reachable, resetList replaces it with the full height, such as 295 with a tip of 60.
    topBorder = getUIResourceMenuHeight() + getLeagueMain01Shop09Height() + 45;
    bottomBorder = 150;
    cellWidth = viewWidth;
    cellHeight = cellHeightValue;
    initTableView();
    addEmptyTipWidget(this, &pool, emptyTip, "131501");
    // The notice carries nothing that is used here. It only says that the store has changed, and
    // resetList reads the results from there.
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](const engine::Notice&) { resetList(); }, answer);
    return true;
}

SettingSearchLayer* SettingSearchTableViewLayer::getSearchLayer() const {
    // Null until the list is a direct child of a SettingSearchLayer. The subclasses pass that on
    // as a null text field, or fall back to the present border.
    return dynamic_cast<SettingSearchLayer*>(getParent());
}

// Answers with the count stored at the last reset, not the store's present size, so the table
// keeps one count between reloads.
ssize_t SettingSearchTableViewLayer::numberOfCellsInTableView(engine::TableView* /*table*/) { return rowCount; }

void SettingSearchTableViewLayer::resetList() {
    engine::TextField* field = textField();
    // Without a field the rows, the tip and the border stay as they are.
    if (field == nullptr) return;
    // With 12 results held, an empty field gives 0 rows and "abc" gives 12. The field is tested as
    // typed, untrimmed. The height loses its fraction: 295.6 becomes 295.
    resetTableViewLayer(field->getString().empty() ? 0 : resultCount(), static_cast<int32_t>(widgetHeight()));
}

void SettingSearchTableViewLayer::resetTableViewLayer(int32_t rows, int32_t top) {
    rowCount = rows;
    // Both conditions are needed: "abc" with 0 rows shows the tip, while a tab merely opened has
    // an empty keyword and shows none, although it may have no rows either.
    const bool nothingFound = !keyword.empty() && rowCount <= 0;
    if (emptyTip != nullptr) {
        emptyTip->setVisible(nothingFound);
        if (nothingFound) {
            // The keyword fills the text whole, as typed.
            const std::string text = game::ui::getText("135113", std::vector<std::string>{keyword});
            // Set before the label below, so that the text with the keyword has the last word.
            setEmptyTipText(emptyTip, "131501");
            if (auto* label = dynamic_cast<engine::Text*>(game::ui::getWidget(emptyTip, "Label_4"))) {
                game::ui::setMultiLineText(label, text, true, true);
            }
        }
    }
    setTopBorder(top);
    resetTableView();
}

bool SettingSearchTableViewLayer::onClick(engine::Touch* touch) {
    if (tableView == nullptr || tableView->getContainer() == nullptr) return false;
    // The base serves both lists, so the row's type is found by casting. The first row that takes
    // the touch ends the loop, and cells without a row are passed over.
    for (engine::Node* cell : tableView->getContainer()->getChildren()) {
        engine::Node* row = cell != nullptr ? cell->getChildByTag(kRowTag) : nullptr;
        if (auto* player = dynamic_cast<NewAllianceInvitationItemWidget*>(row)) {
            if (player->onClick(touch)) return true;
        } else if (auto* alliance = dynamic_cast<NewAllianceListItemWidget*>(row)) {
            if (alliance->onClick(touch)) return true;
        }
    }
    return false;
}

// ---- Players.

SettingSearchUserTableViewLayer* SettingSearchUserTableViewLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) SettingSearchUserTableViewLayer());
}

bool SettingSearchUserTableViewLayer::init() {
    // setUp runs only if the base init succeeded. The notice given is the one the search button's
    // spinner waits for, so the rows refresh on the same answer that ends the wait.
    return TableViewLayer::init() && setUp(NewAllianceInvitationItemWidget::kHeight, SearchUserByNickNameHandler::kOk);
}

void SettingSearchUserTableViewLayer::showUserList() {
    keyword.clear();
    resetList();
}

// The keyword is kept for the tip in case nothing is found. Nothing is redrawn here, so the
// earlier rows stay until the answer comes.
void SettingSearchUserTableViewLayer::showUserList(const std::string& searched) {
    keyword = searched;
    if (MailManager* mail = MailManager::getInstance()) mail->doSearchUserByNickName(searched);
}

void SettingSearchUserTableViewLayer::onUserListUpdate(const engine::Notice& /*object*/) { resetList(); }

int32_t SettingSearchUserTableViewLayer::resultCount() const {
    MailDataManager* mail = MailDataManager::getInstance();
    return mail != nullptr ? static_cast<int32_t>(mail->getUserSearchResults().size()) : 0;
}

engine::TextField* SettingSearchUserTableViewLayer::textField() const {
    SettingSearchLayer* screen = getSearchLayer();
    return screen != nullptr ? screen->getUserSearchTextField() : nullptr;
}

float SettingSearchUserTableViewLayer::widgetHeight() const {
    SettingSearchLayer* screen = getSearchLayer();
    // Without a screen the present border is handed back, so a reset would leave it where it is.
    return screen != nullptr ? screen->getUserSearchWidgetHeight() : topBorder;
}

engine::TableCell* SettingSearchUserTableViewLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    NewAllianceInvitationItemWidget* row = nullptr;
    engine::TableCell* cell = searchCell(table, [] { return NewAllianceInvitationItemWidget::create(); }, &row);
    MailDataManager* mail = MailDataManager::getInstance();
    const MailDataManager::SearchResults results =
        mail != nullptr ? mail->getUserSearchResults() : MailDataManager::SearchResults();
    // Checked against the results themselves, since the store may have shrunk after rowCount was
    // taken: with 5 rows counted and 3 results left, indexes 3 and 4 are not read.
    if (row != nullptr && idx >= 0 && static_cast<std::size_t>(idx) < results.size()) {
        row->updateSettingSearchItem(results[static_cast<std::size_t>(idx)]);
    }
    return cell;
}

// ---- Alliances.

SettingSearchAllianceTableViewLayer* SettingSearchAllianceTableViewLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) SettingSearchAllianceTableViewLayer());
}

bool SettingSearchAllianceTableViewLayer::init() {
    return TableViewLayer::init() && setUp(210, notice::kUiGetAllianceSearchListOk);
}

void SettingSearchAllianceTableViewLayer::showAllianceList() {
    keyword.clear();
    resetList();
}

// Works as the player search does: the keyword is stored for the tip, and the rows wait for the
// answer's notice.
void SettingSearchAllianceTableViewLayer::showAllianceList(const std::string& searched) {
    keyword = searched;
    if (AllianceManager* alliances = AllianceManager::getInstance()) alliances->doGetAllianceListForBlacklist("en", 0, searched);
}

void SettingSearchAllianceTableViewLayer::onAllianceListUpdate(const engine::Notice& /*object*/) { resetList(); }

int32_t SettingSearchAllianceTableViewLayer::resultCount() const {
    AllianceDataManager* alliances = AllianceDataManager::getInstance();
    // Only page 0 is counted, and tableCellAtIndex draws from the same page. The two must stay on
    // one page, or the count would not fit the rows.
    return alliances != nullptr ? static_cast<int32_t>(alliances->getSearchPageData().getPage(0).size()) : 0;
}

engine::TextField* SettingSearchAllianceTableViewLayer::textField() const {
    SettingSearchLayer* screen = getSearchLayer();
    return screen != nullptr ? screen->getAllianceSearchTextField() : nullptr;
}

float SettingSearchAllianceTableViewLayer::widgetHeight() const {
    SettingSearchLayer* screen = getSearchLayer();
    return screen != nullptr ? screen->getAllianceSearchWidgetHeight() : topBorder;
}

engine::TableCell* SettingSearchAllianceTableViewLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    NewAllianceListItemWidget* row = nullptr;
    engine::TableCell* cell = searchCell(table, [] { return NewAllianceListItemWidget::create(); }, &row);
    AllianceDataManager* alliances = AllianceDataManager::getInstance();
    // The cell is still returned when there is no row or no store, because the table asks for one
    // for every index it counts.
    if (row == nullptr || alliances == nullptr) return cell;
    const auto& page = alliances->getSearchPageData().getPage(0);
    if (idx >= 0 && static_cast<std::size_t>(idx) < page.size()) row->updateSearchedAlliance(page[static_cast<std::size_t>(idx)]);
    return cell;
}
