#pragma once
// The bar of per-mail buttons at the bottom of every single-mail screen and
// of the gather-report list. The mail's subtype picks one panel of the
// layout: the player-mail panel (star, delete, reply, block or unblock the
// sender), the report panel and the notice panel (star, delete), or the
// gather-report panel (delete every gather report). It shows whether the mail
// is saved and its sender blocked, and closes its mail's screen when the
// delete answer names that mail.
//
// A delete asks first; a mail whose attachment was not collected yet cannot
// be deleted (the alert tells so, and nothing is sent), exactly as the delete
// request itself leaves such mails out. Unsaving while the saved list is
// browsed steps on to the neighbour, since the mail leaves that list.
//
// Made by create() (null when init fails); its screen owns it as a child of
// its scrolled content, fills it with updateShowStatus and hands it taps. GL
// thread only.

#include <memory>
#include <string>

#include "Data/Mail/MailData.h"
#include "View/Mail/MailCommands.h"
#include "View/Widget/UIWidget.h"
#include "core/Notice.h"

namespace engine {
class Touch;
}

class MailCommandWidget : public UIWidget {
public:
    static constexpr const char* kLayout = "new/mail_collection_detail_04_1";

    // The panel shown: its number in the layout.
    enum EMDBlBarType : int {
        kBarNone = 0,    // none chosen yet
        kBarLetter = 2,  // player mails: star, delete, reply, block
        kBarReport = 4,  // battle, monster and scout reports: star, delete
        kBarNotice = 5,  // every other mail: star, delete
        kBarGather = 7,  // the gather-report list: delete all
    };

    struct Names {
        static constexpr const char* kDelete = "Image_14";
        static constexpr const char* kReply = "Image_36";
        static constexpr const char* kBlock = "Image_37";
        static constexpr const char* kBlockedMark = "Image_45";
        static constexpr const char* kDeleteAll = "Image_Delete";
    };

    static MailCommandWidget* create();
    MailCommandWidget() = default;
    ~MailCommandWidget() override;

    bool init() override;
    void updateShowStatus(const std::shared_ptr<MailData>& mail, MailType type, MailDataPlace place);
    void updateResourceReportShowStatus();
    void setShowType(EMDBlBarType type, const std::shared_ptr<MailData>& mail);
    void updateSaveStatus(const std::shared_ptr<MailData>& mail);
    bool onClick(engine::Touch* touch);

    // Resources or a non-empty item map in the attachment.
    static bool isHaveReward(const std::shared_ptr<MailData>& mail);

    MailType getMailType() const { return commands.getMailType(); }
    MailDataPlace getMailDataPlace() const { return commands.getMailDataPlace(); }
    EMDBlBarType getBarType() const { return barType; }
    int getMailId() const { return mailId; }
    engine::Widget* getLayout() const { return layout; }
    engine::Widget* currentPanel() const;

private:
    bool onStarClicked(const char* starName, const char* markName, engine::Touch* touch);
    void doMailDelete();
    bool doBlock();
    void doDeleteAllGatherReports();
    void backToUpUi();
    void onMailUpdated();
    void onMailDelete(const engine::Notice& object);

    int mailId = 0;
    int mailSubType = 0;
    engine::Widget* layout = nullptr;
    EMDBlBarType barType = kBarNone;
    MailCommands commands;
};
