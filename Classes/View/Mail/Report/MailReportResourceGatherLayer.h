#pragma once
// All gathering reports on one page: the title strip of the newest report, a
// picture banner and a table with one row per report (the tile's name, its
// coordinates as a link to the world map, the date and a line per resource or
// item gained) and a footer row with the gathering-report commands. With no
// report held it asks the server for the first page, dimmed with a spinner
// until the answer, its refusal or a time-out, and shows an empty-state text
// when there is none. It is left through the top bar.
//
// Made by create() (null when init fails); the main scene owns it under tag
// 1060 and destroys it when closed. GL thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "View/RequestWait.h"
#include "View/TableViewLayer.h"
#include "View/TouchChainMiddleLayer.h"
#include "View/Widget/UIWidget.h"
#include "core/Notice.h"

class AsyncImageLoader;
class MailCommandWidget;
class MailReportResourceGatherInfoLayer;
class NewMailReportPictureWidget;
class NewMailReportTitleWidget;

namespace engine {
class ColorLayer;
class Sprite;
class Texture;
}  // namespace engine

class MailReportResourceGatherItemWidget : public UIWidget {
public:
    static constexpr const char* kLayout = "new/mail_collection_detail_03_1";
    static constexpr const char* kLineLayout = "new/mail_battlereport_view_07_1";

    enum ItemType : int { Report = 0, Footer = 1 };
    struct Title {
        std::string tileName;
        int serverId = 0;
        float x = 0;
        float y = 0;
        std::string dateTime;
    };
    struct ReportResource {
        std::string icon;
        std::string name;
        std::string amount;
        int rewardType = 0;
        int quality = 0;
    };
    struct Item {
        ItemType type = Report;
        Title title;
        std::vector<ReportResource> resources;
    };

    static MailReportResourceGatherItemWidget* create();
    bool init() override;
    void onExit() override;
    void updateItem(const Item& item);
    bool onClick(engine::Touch* touch);
    static float getItemHeight(const Item& item);

    engine::Widget* getRoot() const { return root; }
    const std::vector<engine::Widget*>& getLines() const { return lines; }
    MailCommandWidget* getCommandWidget() const { return commandWidget; }

private:
    void clearLines(bool recycle);

    engine::Widget* root = nullptr;
    std::vector<engine::Widget*> lines;
    MailCommandWidget* commandWidget = nullptr;
    Item item;
};

class MailReportResourceGatherInfoLayer : public TableViewLayer {
public:
    static MailReportResourceGatherInfoLayer* create();
    bool init() override;
    bool onClick(engine::Touch* touch) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::Widget* createItem(int32_t index) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    void updateReport();
    static std::pair<bool, MailReportResourceGatherItemWidget::Item> getResourceGatherItem(int mailId);
    void updateItem(engine::Widget* row, ssize_t index);
    const std::vector<MailReportResourceGatherItemWidget::Item>& getRows() const { return rows; }

protected:
    MailReportResourceGatherInfoLayer() = default;

private:
    std::vector<MailReportResourceGatherItemWidget::Item> rows;
    std::vector<float> heights;
};

class MailReportResourceGatherLayer : public TouchChainMiddleLayer {
public:
    static constexpr const char* kBackgroundLayout = "new/general_4_1";
    static constexpr const char* kEmptyLayout = "new/forge_new_17_1";

    static MailReportResourceGatherLayer* create();
    ~MailReportResourceGatherLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;
    void update(float delta) override;
    // Starts loading the gem sheet (once); the page follows when it is in.
    void updateMail();
    void onMailListUpdated(const engine::Notice& object);
    void loadingResourceFinished(engine::Texture* texture);
    bool needRequestListData() const;
    void doUpdateMail();

    bool isWaiting() const { return listWait.isWaiting(); }
    engine::Sprite* getSpinner() const { return listWait.getSpinner(); }
    engine::ColorLayer* getOverlay() const { return overlay; }
    engine::Widget* getEmptyWidget() const { return emptyWidget; }
    MailReportResourceGatherInfoLayer* getInfoLayer() const { return infoLayer; }
    NewMailReportTitleWidget* getTitle() const { return titleWidget; }
    NewMailReportPictureWidget* getPicture() const { return pictureWidget; }
    bool hasImageLoader() const { return imageLoader != nullptr; }

protected:
    MailReportResourceGatherLayer();

private:
    MailReportResourceGatherInfoLayer* infoLayer = nullptr;
    engine::Widget* root = nullptr;
    NewMailReportTitleWidget* titleWidget = nullptr;
    NewMailReportPictureWidget* pictureWidget = nullptr;
    engine::Widget* emptyWidget = nullptr;
    engine::ColorLayer* overlay = nullptr;
    std::shared_ptr<AsyncImageLoader> imageLoader;
    RequestWait listWait{RequestWait::Spinner::Centred};
};
