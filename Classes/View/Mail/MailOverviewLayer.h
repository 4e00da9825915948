#pragma once
// The mails of one mail box (types 1 to 6). In the inbox, pulling the list
// down past its top shows a search bar that keeps the rows whose sender's
// name holds the typed text; an empty search hides it again.
//
// Made by create() (null when init fails); the main scene owns it under tag
// 1000. Callers call setMailType, then updateMails, then
// MainScene::showMailOverviewLayer. GL thread only.

#include "View/Mail/MailOverviewBaseLayer.h"
#include "ui/TextField.h"

class TextFieldWrapper;

class MailOverviewLayer : public MailOverviewBaseLayer {
public:
    static constexpr const char* kSearchLayout = "new/mail_letter_detail_05_1";
    static constexpr float kSearchHeight = 88;

    struct SearchNames {
        static constexpr const char* kField = "input";
        static constexpr const char* kScroll = "ScrollView";
        static constexpr const char* kFieldBack = "Image_39_0";
    };

    static MailOverviewLayer* create();
    ~MailOverviewLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    void setMailType(MailType type) { mailType = type; }
    std::string getOverviewTitle() override;
    std::shared_ptr<MailListData> getMailListData() override;
    MailOverviewTableViewBaseLayer* createTableViewLayer() override;
    MailType getMailType() override { return mailType; }
    void requestMailList() override;
    void doDeleteAllMail() override;
    void doReadAllMail() override;
    void doGetAllRewards() override;
    void onMenuBackClicked() override;

    void refreshShowMailUi(int mailId);
    void onSearchShow();
    void updateTextField();

    engine::Widget* getSearchBar() const { return searchBar; }
    engine::TextField* getSearchField() const { return searchField; }
    engine::Widget* getSearchButton() const { return searchButton; }

protected:
    MailOverviewLayer() = default;

private:
    void initSearchWidget();
    void onTextFieldEvent(engine::Widget* sender, engine::TextField::EventType type);

    MailType mailType = static_cast<MailType>(0);
    engine::Widget* searchBar = nullptr;
    engine::Widget* searchButton = nullptr;
    engine::TextField* searchField = nullptr;
    TextFieldWrapper* fieldWrapper = nullptr;
};
