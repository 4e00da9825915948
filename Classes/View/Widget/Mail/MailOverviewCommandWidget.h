#pragma once
// The bar of a mail list in edit mode: the checked mail ids and the
// all-checked flag, one command panel by mail category (delete, mark as read,
// and write in the inbox or collect attachments in the system and official
// boxes) and the count of checked mails. Every command goes to the screen
// through its callbacks; the bar sends nothing itself.
//
// Made by create() (null when init fails); its list screen owns it. GL thread
// only.

#include <functional>
#include <string>
#include <vector>

#include "Data/Mail/MailData.h"
#include "View/Widget/UIWidget.h"

namespace engine {
class Touch;
}

class MailOverviewCommandWidget : public UIWidget {
public:
    static constexpr const char* kLayout = "new/mail_collection_detail_04_1";
    static constexpr float kBottom = 150;

    enum ButtonType : int {
        DELETE = 0,
        READ = 2,     // mark as read
        WRITE = 3,    // a new mail
        COLLECT = 4,  // collect the attachments
    };

    struct Names {
        static constexpr const char* kCheckAllPanel = "Panel_8";
        static constexpr const char* kCheckAll = "Image_14";
        static constexpr const char* kCheckAllMark = "Image_15";
        static constexpr const char* kCount = "Label_9";
    };

    using Ids = std::vector<int>;

    static MailOverviewCommandWidget* create();
    MailOverviewCommandWidget() = default;
    ~MailOverviewCommandWidget() override;

    bool init() override;

    // Shows the category's panel with nothing checked; the saved mails and
    // the gather reports name no panel and leave the bar as it was.
    void updateCommand(MailType type);
    bool onClick(engine::Touch* touch);
    void addCheckedMailId(int id);
    void addCheckedMailIds(const Ids& ids);
    void removeCheckedMailId(int id);
    void clearCheckedMailIds();
    bool isAllChecked() const { return allChecked; }
    void updateCheckStatus();

    const Ids& getCheckedMailIds() const { return checkedIds; }
    const std::string& getPanelName() const { return panelName; }
    engine::Widget* getLayout() const { return layout; }

    std::function<void(bool)> onCheckAll = [](bool) {};
    std::function<void(const Ids&)> onDelete = [](const Ids&) {};
    std::function<void(const Ids&)> onRead = [](const Ids&) {};
    std::function<void(const Ids&)> onCollect = [](const Ids&) {};
    std::function<void()> onWrite = []() {};

private:
    engine::Widget* currentPanel() const;

    engine::Widget* layout = nullptr;
    Ids checkedIds;
    std::string panelName;
    bool allChecked = false;
};
