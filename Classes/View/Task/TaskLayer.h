#pragma once
// The quest screen: the recommended quest in a panel at the top (a tap opens
// its detail) and below it a table of eight blocks, the completed quests and
// then the accepted quests of the seven categories. updateTask loads the quest
// sheet once per screen object, then asks for the quest list ("gql") with a
// spinner over a dimmed screen; the wait ends on the list, on the refusal of
// that request or after 30 s, and a second request is never sent while one is
// outstanding. A claim's answer ("ui_quest_info_updated") redraws it too.
//
// Made by create() (null when init fails); the main scene owns it under its
// tag once it is added. GL thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "Data/Quest/QuestData.h"
#include "View/RequestWait.h"
#include "View/TableViewLayer.h"
#include "View/TouchChainMiddleLayer.h"
#include "core/Notice.h"

class AsyncImageLoader;
class MainScene;
class TaskLayer;
class TaskTableWidget;
namespace engine {
class ColorLayer;
class Texture;
class Widget;
}  // namespace engine

// The quest screen's table: row 0 the completed quests, row i the accepted
// quests of category i; each row holds one TaskTableWidget under tag 100.
class TaskInfoLayer : public TableViewLayer {
public:
    static constexpr int kRowCount = 8;
    static constexpr int kGuideStep = 200024;
    static constexpr float kBottomBorder = 150;

    static TaskInfoLayer* create();
    ~TaskInfoLayer() override;

    bool init() override;
    engine::Widget* getUIButton(int32_t* align) override;
    bool onClick(engine::Touch* touch) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    // A new group widget for a new cell.
    engine::Widget* createItem(int32_t index) override;

    void updateTask();
    std::vector<std::shared_ptr<QuestData>> getQuests(int row) const;
    TaskLayer* getTaskLayer();
    // The row widget of a row that has a cell, or null.
    TaskTableWidget* getRowWidget(int row) const;

protected:
    TaskInfoLayer() = default;

private:
    int rowCount = 0;
};

class TaskLayer : public TouchChainMiddleLayer {
public:
    static constexpr int kTag = 190;
    static constexpr const char* kBackgroundLayout = "new/general_4_1";
    static constexpr const char* kPanelLayout = "new/mission_new_03_1";
    static constexpr const char* kSheetImage = "plist/task-0.pvr.ccz";
    static constexpr const char* kSheetList = "plist/task-0.plist";
    static constexpr float kPanelHeight = 190;

    struct Names {
        static constexpr const char* kPanelIcon = "Image_10";     // the fixed quest picture
        static constexpr const char* kPanelCaption = "Label_11";  // caption "150100"
        static constexpr const char* kQuestIcon = "Image_9";      // the recommended quest's icon
        static constexpr const char* kQuestName = "Label_5";      // its name
        static constexpr const char* kQuestHint = "Label_6";      // its hint
    };

    static TaskLayer* create();
    ~TaskLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;
    void updateTask();
    void onResourceLoaded(engine::Texture* texture);
    void onTaskListUpdated(const engine::Notice& sender);
    MainScene* getMainScene();
    TaskInfoLayer* getInfoLayer() const { return infoLayer; }

    engine::Widget* getPanel() const { return panel; }
    engine::ColorLayer* getDim() const { return dim; }
    bool isLoading() const { return list.isWaiting(); }
    engine::Sprite* getSpinner() const { return list.getSpinner(); }

protected:
    TaskLayer() = default;

private:
    void endWait();

    TaskInfoLayer* infoLayer = nullptr;
    engine::Widget* background = nullptr;
    engine::Widget* panel = nullptr;
    engine::ColorLayer* dim = nullptr;
    RequestWait list{RequestWait::Spinner::Centred};
    std::shared_ptr<AsyncImageLoader> sheetLoader;
};
