#pragma once
// The sections a report body stacks one under the other: a header picture,
// a one-line tip, a title with one or two lines, a lord block, a two-column
// title row, tables of (label, value) rows, and titled lists of resources and
// of troops. Each is built from one layout, filled once (the tables may be
// filled again and then show only the last fill) and leaves its content size
// equal to the height its section needs, which the body uses to stack it.
// Every text goes through the language table, so a key shows its text and
// any other string (a name, a number) shows as handed in.
//
// Made by create() (null when init fails); the body owns them as children of
// its scroll content. GL thread only.

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "View/Widget/UIWidget.h"
#include "base/Value.h"

// "" for a count of 0 or less; else the count with thousands separators,
// after "~" when approximate.
std::string getTroopText(int count, bool approximate);
// "LV." and the level with thousands separators.
std::string getLevelText(int level);

// The common part: one root layout loaded in init as the only child.
class MailReportSectionWidget : public UIWidget {
public:
    engine::Widget* getRoot() const { return root; }

protected:
    MailReportSectionWidget() = default;
    // Loads the layout prepared as a fresh widget at (0, 0); false only when
    // the base init fails (a missing layout is logged and leaves root null).
    bool initSection(const char* layout, bool prepare);
    // The layout's own pieces (its header) stay at the top when the section
    // is grown to height for its lines.
    void keepHeaderOnTop(float height, const std::vector<engine::Widget*>& lines);

    engine::Widget* root = nullptr;
    float headerLift = 0;
};

class MailReportTipWidget : public MailReportSectionWidget {
public:
    static constexpr const char* kLayout = "new/mail_battlereport_view_02_1";
    static MailReportTipWidget* create();
    bool init() override;
    void updateWidget(const std::string& text);
};

class MailReportInfosWidget : public MailReportSectionWidget {
public:
    static constexpr const char* kLayout = "new/mail_battlereport_view_09_1";
    static MailReportInfosWidget* create();
    bool init() override;
    void updateInfos(const std::string& title, const std::vector<std::string>& infos);
};

class MailReportLordInfoWidget : public MailReportSectionWidget {
public:
    static constexpr const char* kLayout = "new/mail_system_detail_06_1";
    static MailReportLordInfoWidget* create();
    bool init() override;
    void updateWidget(const std::string& image, const std::string& name, const std::string& text);
};

class MailReportRowTitleWidget : public MailReportSectionWidget {
public:
    static constexpr const char* kLayout = "new/mail_battlereport_view_10_1";
    static MailReportRowTitleWidget* create();
    bool init() override;
    void updateWidget(const std::string& title, const std::string& value);
};

using ReportTextRows = std::vector<std::tuple<std::string, std::string>>;
using ReportCountRows = std::vector<std::tuple<std::string, int, bool>>;
using ReportLevelRows = std::vector<std::tuple<std::string, int>>;
using ReportNumberRows = std::vector<std::tuple<std::string, int>>;

// A row table: a header (title, value) over rows 60 apart, the last at 17.
class MailReportRowTextNumWidget : public MailReportSectionWidget {
public:
    static constexpr const char* kLayout = "new/mail_battlereport_view_01_1";
    static constexpr const char* kRowLayout = "new/mail_battlereport_view_06_1";
    static constexpr float kWidth = 640;
    static constexpr float kBaseHeight = 120;
    static constexpr float kRowStep = 60;
    static constexpr float kBottom = 17;

    static MailReportRowTextNumWidget* create();
    bool init() override;
    void onExit() override;

    void updateWidget(const std::string& title, const std::string& value, const ReportTextRows& rows);
    // Values are troop texts; the header shows the sum of the counts.
    void updateWidget(const std::string& title, const ReportCountRows& rows);
    void updateWidget(const std::string& title, const std::string& value, const ReportCountRows& rows);
    // Values are level texts; the header shows the level text of the sum.
    void updateWidgetLevel(const std::string& title, const ReportLevelRows& rows);
    // Levels of 0 or less show empty.
    void updateWidgetLevel(const std::string& title, const std::string& value, const ReportLevelRows& rows);

    const std::vector<engine::Widget*>& getRows() const { return rows; }

private:
    void clearRows();
    std::vector<engine::Widget*> rows;
};

class MailReportRowTextTimeWidget : public MailReportSectionWidget {
public:
    static constexpr const char* kLayout = "new/mail_battlereport_view_08_1";
    static MailReportRowTextTimeWidget* create();
    bool init() override;
    void updateWidget(const std::string& title, ReportNumberRows rows);
    void updateWidget(const std::string& title, ReportTextRows rows);
    const std::vector<engine::Widget*>& getRows() const { return rows; }

private:
    void placeRows(const std::string& title, const std::vector<std::pair<std::string, std::string>>& values,
                   bool lookUp);
    std::vector<engine::Widget*> rows;
};

class NewMailReportPictureWidget : public MailReportSectionWidget {
public:
    static constexpr const char* kLayout = "new/mail_collection_detail_02_1";
    static NewMailReportPictureWidget* create();
    bool init() override;
    void updatePicture(const std::string& title, const std::string& image);
};

class NewMailReportResourceWidget : public MailReportSectionWidget {
public:
    static constexpr const char* kLayout = "new/mail_battlereport_view_01_1";
    static constexpr const char* kLineLayout = "new/mail_battlereport_view_07_1";
    static constexpr float kLineStep = 45;

    struct ReportResource {
        std::string icon;
        std::string name;
        std::string count;
    };

    static NewMailReportResourceWidget* create();
    bool init() override;
    void onExit() override;
    void updateResource(const std::pair<std::string, std::string>& titles, const std::vector<ReportResource>& list);
    const std::vector<engine::Widget*>& getLines() const { return lines; }

private:
    void clearLines();
    std::vector<engine::Widget*> lines;
};

class NewMailReportTroopsWidget : public MailReportSectionWidget {
public:
    static constexpr const char* kLayout = "new/mail_battlereport_view_01_1";
    static constexpr const char* kLineLayout = "new/mail_battlereport_view_06_1";
    static constexpr float kLineStep = 60;

    struct SoldierInfo {
        std::string name;
        std::string info;
    };

    static NewMailReportTroopsWidget* create();
    bool init() override;
    void onExit() override;
    void updateTroops(const std::pair<std::string, std::string>& titles, const std::vector<engine::ValueMap>& entries);
    void updateItem(engine::Widget* line, const engine::ValueMap& entry);
    static SoldierInfo getSoldierInfo(const engine::ValueMap& entry);
    const std::vector<engine::Widget*>& getLines() const { return lines; }

private:
    void clearLines();
    std::vector<engine::Widget*> lines;
};
