#pragma once
// One row of a mail list: head, sender, title, the first line of the body,
// time since sent, unread mark, save star, attachment mark, thread count and,
// while the list selects, a check box that slides the row's content aside.
// The same row is the list's "more" button (mail id LOAD_MORE).
//
// The row holds no mail: it keeps the category, mail id and reply id, reads
// the mail from the mail store on every fill and reports taps through the
// four callbacks its table sets. A reused row shows nothing of the mail it
// showed before; player-written names, topics and texts show as written.
//
// Made by create() (null when init fails); its table cell owns it. GL thread
// only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Data/Mail/MailData.h"
#include "View/Widget/UIWidget.h"
#include "base/Geometry.h"
#include "core/Notice.h"

namespace engine {
class Text;
class Touch;
}  // namespace engine

class MailOverviewItemWidget : public UIWidget {
public:
    static constexpr int LOAD_MORE = 2147483647;
    static constexpr const char* kLetterLayout = "new/mail_letter_view_02_1";
    static constexpr const char* kMoreLayout = "new/mail_main_view_04_1";
    static constexpr const char* kTranslateChanged = "ui_mail_translate_status_changed";
    static constexpr float kSlideSeconds = 0.15f;
    static constexpr float kSlide = 60;
    static constexpr float kUnreadShift = 25;
    static constexpr const char* kFont = "Thonburi";
    static constexpr const char* kAdvisorHead = "lord_corvane_head";

    struct Names {
        static constexpr const char* kContent = "Panel_1";  // slides while the check box shows
        static constexpr const char* kCheckBox = "Image_9";
        static constexpr const char* kTick = "Image_10";
        static constexpr const char* kUnread = "Image_17";
        static constexpr const char* kMailPanel = "Panel_8";
        static constexpr const char* kCountMark = "Image_12";
        static constexpr const char* kCount = "Label_15";
        static constexpr const char* kStar = "Image_13";       // not saved
        static constexpr const char* kSavedStar = "Image_14";  // saved
        static constexpr const char* kHead = "Image_16";
        static constexpr const char* kAttachment = "Image_18";
        static constexpr const char* kSender = "Label_6";
        static constexpr const char* kTitle = "Label_7";
        static constexpr const char* kThirdLine = "Label_8";
        static constexpr const char* kTime = "Label_11";
        static constexpr const char* kMore = "Button_5";  // "B100176"
    };

    static MailOverviewItemWidget* create();
    MailOverviewItemWidget() = default;
    ~MailOverviewItemWidget() override;

    bool init() override;

    void updateItem(MailType type, int mailId, int replyId, bool isLastLevel);
    void updateItem();
    void doUpdateItem();
    void showCheckBox(bool show, bool animated, bool checked);
    bool onClick(engine::Touch* touch);
    bool isChecked() const { return checked; }
    int getMailId() const { return mailId; }
    static bool haveAttachment(const std::shared_ptr<MailData>& mail);

    void setFirstLineWithEllipsis(engine::Widget* root, const std::shared_ptr<MailData>& mail);
    void setFirstLineWithEllipsis(engine::Widget* root, const std::shared_ptr<MailData>& mail, const std::string& text);
    void onMailTranslateStatusChanged(const engine::Notice& object);

    void updateInboxItem(const std::shared_ptr<MailData>& mail);
    void updateSavedItem(const std::shared_ptr<MailData>& mail);
    void updateBattleReportItem(const std::shared_ptr<MailData>& mail);
    void updateAllianceItem(const std::shared_ptr<MailData>& mail);
    void updateSystemItem(const std::shared_ptr<MailData>& mail);
    void updateOfficalItem(const std::shared_ptr<MailData>& mail);

    // The advisor's head and the template's sender and title of a system
    // mail of kind T; the rank line of a rank reward of kind T.
    template <typename T>
    void setHeadSenderTitle(const std::shared_ptr<MailData>& mail);
    template <typename T>
    void setRankContent(const std::shared_ptr<MailData>& mail);

    engine::Widget* getLetterView() const { return letterView; }
    engine::Widget* getMoreView() const { return moreView; }

    std::function<void(MailOverviewItemWidget*, int)> onMailClicked = [](MailOverviewItemWidget*, int) {};
    std::function<void(int, bool)> onMailCheckBoxClicked = [](int, bool) {};
    std::function<void(int, bool)> onMailStarClicked = [](int, bool) {};
    std::function<void(engine::Widget*)> onMoreButtonClicked = [](engine::Widget*) {};

private:
    void doSetFirstLineWithEllipsis(engine::Widget* root, const std::shared_ptr<MailData>& mail,
                                    const std::string& text);
    engine::Text* getThirdLine(engine::Widget* root);
    void clearContent();

    engine::Widget* letterView = nullptr;
    engine::Widget* moreView = nullptr;
    engine::Vec2 panelOrigin;
    engine::Vec2 senderOrigin;
    MailType mailType = static_cast<MailType>(0);
    int mailId = -1;
    int replyId = -1;
    bool checked = false;
    bool isLastLevel = false;
};
