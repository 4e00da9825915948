#pragma once
// The window of the new join flow: two or three alliances the game server
// recommends, each with a button that joins (open alliance) or applies
// (closed one); a tap elsewhere on a row opens that alliance's profile. In
// filter mode the same window holds the panel on which the player picks the
// language and the ranking of the recommendations; the choice is kept per
// user on the device and sent with the next "gralbf". GL thread only.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "View/Widget/UIWidget.h"
#include "View/Window/AbstractWindowWidget.h"
#include "core/Notice.h"

namespace engine {
class Node;
class Touch;
}  // namespace engine

class AllianceData;
class AsyncImageLoader;

// The text key of a language code's display name; "115000" for a code it does not know.
std::string get_translation_language_id(const std::string& code);

// One recommended alliance.
class NewJoinAllianceWidget : public UIWidget {
public:
    static constexpr const char* kLayout = "new/league_new_league16_1";
    static NewJoinAllianceWidget* create();
    bool init() override;
    void updateAlliance(const std::shared_ptr<AllianceData>& alliance);
    // True when the touch lies on the row: its button joins or applies,
    // elsewhere the alliance's profile opens.
    bool onClick(engine::Touch* touch);
    engine::Widget* getLayout() const { return layout_; }
    const std::string& getAllianceId() const { return allianceId_; }

protected:
    NewJoinAllianceWidget() = default;

private:
    engine::Widget* layout_ = nullptr;
    std::string allianceId_;
};

// The language and ranking choice of the recommendations.
class NewJoinAllianceFilterWidget : public UIWidget {
public:
    static constexpr const char* kLayout = "new/league_new_league17_1";
    static NewJoinAllianceFilterWidget* create();
    bool init() override;
    // Ticks the stored choice; English is not offered to an English player.
    void doUpdateFilter();
    // True when the touch lies on a choice (a new one is stored and logged).
    bool onClick(engine::Touch* touch);
    // True when "Button_ok" confirms: the open windows ask again.
    bool onCloseClick(engine::Touch* touch);
    engine::Widget* getLayout() const { return layout_; }

protected:
    NewJoinAllianceFilterWidget() = default;

private:
    engine::Widget* layout_ = nullptr;
};

class NewJoinAllianceWindow : public AbstractWindowWidget {
public:
    static constexpr const char* kLayout = "new/league_new_league15_1";
    static constexpr const char* kSheetImage = "plist/league-0.pvr.ccz";
    static constexpr const char* kSheetList = "plist/league-0.plist";
    static constexpr int kRowTag = 1992;
    enum Mode { kListMode = 0, kFilterMode = 1 };

    static NewJoinAllianceWindow* create();
    // Opens a second window in filter mode over the others.
    static void showFilterWindow();
    ~NewJoinAllianceWindow() override;

    virtual bool getOpenAllianceLayer() { return openAllianceLayer_; }
    virtual void setOpenAllianceLayer(bool open) { openAllianceLayer_ = open; }

    bool init() override;
    bool onClickAndClose(engine::Touch* touch) override;
    bool onClickAndStay(engine::Touch* touch) override;

    // The content is built once the sprite sheet is there.
    void showRecommendList(bool showFilterButton);
    void showFilter();

    engine::Widget* getLayout() const { return layout_; }
    const std::vector<NewJoinAllianceWidget*>& getRows() const { return rows_; }
    NewJoinAllianceFilterWidget* getFilterWidget() const { return filter_; }
    int getMode() const { return mode_; }
    bool isBuilt() const { return layout_ != nullptr; }

protected:
    NewJoinAllianceWindow() = default;

private:
    void initResource();
    void loadingResourceFinished();
    void initWindow();
    void initAllianceWidgets();
    void initFilter();
    void doResetSize(const engine::Size& size);

    void onJoinAllianceWindowShow(const engine::Notice& object);
    void onJoinAllianceWindowHide(const engine::Notice& object);
    void onApplyAlliance(const engine::Notice& object);
    void onJoinAlliance(const engine::Notice& object);
    void onUpdateAllianceFilter(const engine::Notice& object);
    void onRecommendAllianceUpdated(const engine::Notice& object);

    bool openAllianceLayer_ = false;
    engine::Widget* layout_ = nullptr;
    std::shared_ptr<AsyncImageLoader> sheetLoader_;
    std::vector<NewJoinAllianceWidget*> rows_;
    NewJoinAllianceFilterWidget* filter_ = nullptr;
    int mode_ = kListMode;
    bool showFilterButton_ = false;
    engine::Size layoutSize_;
    // The layout's own content with its Y in the layout as loaded.
    std::vector<std::pair<engine::Node*, float>> headerNodes_;
};
