#pragma once
// The header strip of a mail screen: the mail's local date and time, a
// sender line and a title line filled by the mail's subtype. The sender line
// of a scout, battle or monster report shows the map position and is a link
// that moves the world map there. Player-written topics and names show as
// written; the widget keeps no mail between updates.
//
// Made by create() (null when init fails); its screen owns it as a child and
// calls updateTitle each time it shows a mail. GL thread only.

#include <memory>
#include <string>

#include "Data/Mail/MailData.h"
#include "View/Widget/UIWidget.h"

class NewMailReportTitleWidget : public UIWidget {
public:
    static constexpr const char* kLayout = "new/mail_collection_detail_01_1";

    struct Names {
        static constexpr const char* kDate = "Label_3";
        static constexpr const char* kTime = "Label_4";
        static constexpr const char* kSender = "Label_6";
        static constexpr const char* kTitle = "Label_7";
    };

    static NewMailReportTitleWidget* create();
    NewMailReportTitleWidget() = default;
    ~NewMailReportTitleWidget() override = default;

    bool init() override;
    void updateTitle(int mailId);
    // "mm/dd/yy" and "hh:mm:ss" of the mail's date in local time.
    static std::string getDate(const MailData& mail);
    static std::string getTime(const MailData& mail);

    engine::Widget* getLayout() const { return layout; }

private:
    engine::Widget* layout = nullptr;
};

// The sender and title lines of a system mail of kind T from its template.
template <typename T>
void setSenderAndTitle(engine::Widget* root, const std::shared_ptr<MailData>& mail);
