#pragma once
// One block of the quest screen's list: a header with the group's icon and
// title, then one row per quest with its name, its hint and a marker or a
// claim button. The rows are rebuilt only when the number of quests changes
// or a claim was sent; a claim puts a spinner on its button until the next
// rebuild or the claim's answer, or until the game server refuses it or 30 s
// pass, which frees the button again. A tapped row opens the quest's detail.
//
// Made by create() (null when init fails) and owned by its table cell. GL
// thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Data/Quest/QuestData.h"
#include "View/RequestWait.h"
#include "View/Widget/UIWidget.h"

namespace engine {
class Sprite;
class Touch;
}  // namespace engine

class TaskTableWidget : public UIWidget {
public:
    using QuestList = std::vector<std::shared_ptr<QuestData>>;

    static constexpr const char* kHeaderLayout = "new/mission_new_04_1";
    static constexpr const char* kRowLayout = "new/mission_new_05_1";
    static constexpr float kRowHeight = 80;
    static constexpr float kHeaderHeight = 55;

    struct Names {
        static constexpr const char* kGroupIcon = "Image_3";   // header: the group's icon
        static constexpr const char* kGroupTitle = "Label_4";  // header: the group's title
        static constexpr const char* kName = "Label_3";        // row: the quest's name
        static constexpr const char* kHint = "Label_4";        // row: the quest's hint
        static constexpr const char* kMarker = "Image_7";      // row: the quest cannot be claimed
        static constexpr const char* kClaim = "Button_6";      // row: the claim button
    };

    static TaskTableWidget* create();
    ~TaskTableWidget() override;

    bool init() override;

    void updateTask(const std::string& icon, const std::string& titleKey, const QuestList& quests);
    void updateTask(engine::Widget* row, const std::shared_ptr<QuestData>& quest);
    bool isResetNecessary(const QuestList& quests) const;
    bool isUpdateNecessary(const QuestList& quests) const;
    bool onClick(engine::Touch* touch);

    const std::vector<engine::Widget*>& getRows() const { return rows; }
    engine::Widget* getHeader() const { return header; }
    bool isClaiming() const { return claim.isWaiting(); }
    engine::Sprite* getSpinner() const { return claim.getSpinner(); }

protected:
    TaskTableWidget() = default;

private:
    void clearRows();

    engine::Widget* header = nullptr;
    std::vector<engine::Widget*> rows;
    RequestWait claim{RequestWait::Spinner::Centred};
    float visibleWidth = 0;
    float visibleHeight = 0;
};
