#pragma once
// One list of the recipient picker: the members of the player's alliance,
// grouped under their ranks from 5 down (the player left out), or the
// player's mail contacts. Each list asks the server once per opening (the
// members only for a player in an alliance) with a turning spinner; the wait
// ends on the answer, on the refusal of its own request or at its time-out,
// each showing what the stores hold, and later showings rebuild from the
// stores. At most one lord is ticked; a rebuild drops the tick.
//
// Made by create() (null when init fails); the picker owns it. GL thread only.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "View/Mail/Inbox/MailAddLordTableCellWidget.h"
#include "View/RequestWait.h"
#include "View/TableViewLayer.h"
#include "core/Notice.h"

class MailAddLordTableViewLayer : public TableViewLayer {
public:
    enum EMALTVLShowType : int {
        SHOW_NONE = 0,
        SHOW_MEMBERS = 1,   // the alliance's members
        SHOW_CONTACTS = 2,  // the mail contacts
    };
    static constexpr float kTabBarHeight = 90;
    static constexpr float kBottomBorder = 150;
    static constexpr float kDefaultCellHeight = 113;
    static constexpr int kRanks = 6;

    using Row = MailAddLordTableCellWidget::SMALTCWShowInfo;
    using Selection = std::vector<std::pair<std::string, std::string>>;

    static MailAddLordTableViewLayer* create();
    MailAddLordTableViewLayer() = default;
    ~MailAddLordTableViewLayer() override;

    bool init() override;
    bool isRequesting() override;
    bool onClick(engine::Touch* touch) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::Widget* createItem(int32_t index) override;

    void updateUiType(EMALTVLShowType type);
    Selection getSelectLordIdVector() const;
    void onAllianceMemberListUpdated(const engine::Notice& object);
    void onContactListUpdated(const engine::Notice& object);
    void updateShowCellInfo(MailAddLordTableCellWidget* row, int32_t index);

    int getShowType() const { return showType; }
    const std::vector<Row>& getRows() const { return rows; }

    // The rows of the members list and of the contacts list from the stores.
    static std::vector<Row> memberRows();
    static std::vector<Row> contactRows();

private:
    void rebuild();

    int showType = SHOW_NONE;
    std::vector<Row> rows;
    RequestWait membersWait{RequestWait::Spinner::Centred};
    RequestWait contactsWait{RequestWait::Spinner::Centred};
};
