#pragma once
// The popup with every player of one battle report: the attackers' heading
// and each attacker (heading, troops, traps, what they killed), then the
// defenders'. It asks the server for the report's details with a spinner that
// goes on the answer, its refusal or its time-out, takes only the answer for its own mail,
// loads the troop sheet once and then fills a table whose rows are reused
// cells. Closing it posts "mail_report_battle_detail_window_closed".
//
// Made by create() (null when init fails); the popup host owns it once shown.
// GL thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Data/Mail/View/BattleReport.h"
#include "View/RequestWait.h"
#include "View/Widget/UIWidget.h"
#include "View/Window/AbstractWindowWidget.h"
#include "core/Notice.h"
#include "ui/TableView.h"

class AsyncImageLoader;

namespace engine {
class Sprite;
class Texture;
}  // namespace engine

class MailReportBattleDetailItemWidget : public UIWidget {
public:
    enum ItemType : int {
        TitleAttacker = 0,
        TitleDefender = 1,
        NamePlayer = 2,
        NameTraps = 3,
        Soldier = 4,
        KillsSoldier = 5,
        KillsTrap = 6,
    };
    struct Item {
        explicit Item(ItemType t) : type(t) {}
        Item(ItemType t, std::string id, std::string shown) : type(t), uid(std::move(id)), name(std::move(shown)) {}
        Item(ItemType t, const BattleReport::BattleSoliderResult& r) : type(t), result(r) {}
        Item(ItemType t, std::string id, std::string shown, int count)
            : type(t), uid(std::move(id)), name(std::move(shown)), kills(count) {}
        ItemType type{};
        std::string uid;
        std::string name;
        BattleReport::BattleSoliderResult result;
        int kills = 0;
    };

    static MailReportBattleDetailItemWidget* create();
    bool init() override;
    void updateItem(const Item& item);
    void updateTitleItem(const Item& item, const engine::Size& size);
    void updateNameItem(const Item& item, const engine::Size& size);
    void updateSoldierItem(const Item& item, const engine::Size& size);
    void updateKillsItem(const Item& item, const engine::Size& size);
    void hideAll();
    static engine::Size getItemContentSize(int type);

    engine::Widget* getTitleWidget() const { return titleWidget; }
    engine::Widget* getNameWidget() const { return nameWidget; }
    engine::Widget* getSoldierWidget() const { return soldierWidget; }
    engine::Widget* getKillsWidget() const { return killsWidget; }

private:
    engine::Widget* show(engine::Widget*& slot, const char* layout, const engine::Size& size);

    engine::Widget* titleWidget = nullptr;
    engine::Widget* nameWidget = nullptr;
    engine::Widget* soldierWidget = nullptr;
    engine::Widget* killsWidget = nullptr;
};

class MailReportBattleDetailWindow : public AbstractWindowWidget, public engine::TableViewDataSource {
public:
    static constexpr const char* kLayout = "new/mail_battlereport_detail_01_1";
    static constexpr const char* kClosed = "mail_report_battle_detail_window_closed";
    static constexpr int kRowTag = 100;

    static MailReportBattleDetailWindow* create();
    MailReportBattleDetailWindow() = default;
    ~MailReportBattleDetailWindow() override;

    bool init() override;
    bool onClickAndClose(engine::Touch* touch) override;
    void update(float delta) override;
    void updateBattleDetail(int id);
    void onDetailDataUpdated(const engine::Notice& sender);
    void loadingResourceFinished(engine::Texture* texture);
    void doUpdateBattleDetail();
    void updateItem(MailReportBattleDetailItemWidget* widget, ssize_t index);

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    const std::vector<MailReportBattleDetailItemWidget::Item>& getItems() const { return items; }
    engine::TableView* getTableView() const { return tableView; }
    engine::Widget* getRoot() const { return detailRoot; }
    bool isLoading() const { return imageLoader != nullptr; }
    bool isRequesting() const { return detailWait.isWaiting(); }
    engine::Sprite* getSpinner() const { return detailWait.getSpinner(); }

private:
    engine::TableView* tableView = nullptr;
    engine::Widget* detailRoot = nullptr;
    std::vector<MailReportBattleDetailItemWidget::Item> items;
    std::vector<engine::Size> itemSizes;
    std::shared_ptr<AsyncImageLoader> imageLoader;
    int mailId = 2147483647;
    // The shared waiting look on the window.
    RequestWait detailWait{RequestWait::Spinner::Requesting};
};
