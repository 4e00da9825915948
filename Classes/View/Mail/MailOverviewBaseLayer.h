#pragma once
// The common base of the two mail list screens: the mails of one box and the
// messages of one reply thread. It holds the header (title, back, edit and
// done), the browse and edit modes, the first page request with its spinner
// over a dimmed screen, the empty notice, the table of rows and the edit
// mode's command bar with its batch commands (delete after confirmation,
// mark as read, collect attachments, write).
//
// The first page waits until a list answer, the refusal of its own request
// or 30 s; the screen then shows what the store holds. A batch delete drops
// from the list only the mails it asked the server to delete; a batch collect
// marks mails collected when its answer comes.
//
// Made through its subclasses' create(); the main scene owns the screen and
// destroys it when closed. GL thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "Data/Mail/MailData.h"
#include "View/LifeToken.h"
#include "View/RequestWait.h"
#include "View/TouchChainMiddleLayer.h"

namespace engine {
class ColorLayer;
class Sprite;
}  // namespace engine

class MailListData;
class MailOverviewCommandWidget;
class MailOverviewTableViewBaseLayer;

class MailOverviewBaseLayer : public TouchChainMiddleLayer {
public:
    static constexpr const char* kMainLayout = "new/mail_main_view_03";
    static constexpr const char* kBackgroundLayout = "new/general_4_1";
    static constexpr const char* kEmptyLayout = "new/font_new_06_1";

    struct Names {
        static constexpr const char* kTitle = "Label_5";
        static constexpr const char* kBack = "Button_3";
        static constexpr const char* kEdit = "Button_13";  // browse mode
        static constexpr const char* kDone = "Button_12";  // edit mode
        static constexpr const char* kEmptyText = "Label_name";  // "130009"
    };

    // The list's mode.
    enum Mode : int {
        BROWSE = 0,
        EDIT = 1,  // rows can be chosen and the command bar shows
    };

    ~MailOverviewBaseLayer() override;

    bool init() override;
    void update(float seconds) override;
    bool onClick(engine::Touch* touch) override;

    virtual std::string getOverviewTitle() = 0;
    virtual std::shared_ptr<MailListData> getMailListData() = 0;
    virtual MailOverviewTableViewBaseLayer* createTableViewLayer() = 0;
    virtual MailType getMailType() = 0;
    virtual void requestMailList() = 0;
    virtual void doDeleteAllMail() = 0;
    virtual void doReadAllMail() = 0;
    virtual void doGetAllRewards() = 0;
    virtual void onMenuBackClicked() = 0;

    void updateMails();
    bool needToRequestMailList();
    bool isMailListEmpty();
    void changeMode();
    void updateMenu();

    MailOverviewTableViewBaseLayer* getTableViewLayer() const { return table; }
    MailOverviewCommandWidget* getCommandBar() const { return commandBar; }
    int getMode() const { return mode; }
    bool isAllChecked() const;
    void addCheckedMailId(int id);
    void removeCheckedMailId(int id);
    bool isWaiting() const { return listWait.isWaiting(); }
    engine::Widget* getMainLayout() const { return mainLayout; }
    engine::Widget* getEmptyNotice() const { return emptyNotice; }
    engine::ColorLayer* getDimLayer() const { return dimLayer; }
    engine::Sprite* getSpinner() const { return listWait.getSpinner(); }

protected:
    MailOverviewBaseLayer() = default;

    bool isSelfRequesting() override { return listWait.isWaiting(); }

    void doUpdateMails(bool keepPosition);
    void doUpdateEmpty();
    void onMailListUpdated();
    void onCheckAllClicked(bool checked);
    void onDeleteClicked(const std::vector<int>& ids);
    void onMarkAsReadClicked(const std::vector<int>& ids);
    void onGetRewardsClicked(const std::vector<int>& ids);
    void onWriteClicked();
    void onRewardsCollected();

    MailOverviewTableViewBaseLayer* table = nullptr;
    MailOverviewCommandWidget* commandBar = nullptr;
    engine::Widget* emptyNotice = nullptr;
    engine::Widget* mainLayout = nullptr;
    engine::Widget* background = nullptr;
    // Shown while the first request waits.
    engine::ColorLayer* dimLayer = nullptr;
    int mode = BROWSE;
    // A list request of the screen waits for its answer.
    RequestWait listWait{RequestWait::Spinner::Centred};
    // The mails of a batch collect awaiting its answer, and its wait.
    std::vector<int> collecting;
    RequestWait collectWait{RequestWait::Spinner::None};
    // Confirmations may be answered after the screen is gone.
    LifeToken life;
};
