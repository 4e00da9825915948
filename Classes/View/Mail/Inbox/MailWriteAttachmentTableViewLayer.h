#pragma once
// The table of the attach-bookmarks screen: the player's world-map
// bookmarks, oldest first, each with its icon, name and coordinates and a
// tick; any number can be ticked.
//
// Made by create() (null when init fails); the attach screen owns it. GL
// thread only.

#include <cstdint>
#include <vector>

#include "View/TableViewLayer.h"

class MailWriteAttachmentTableViewLayer : public TableViewLayer {
public:
    static constexpr const char* kRowLayout = "new/mail_letter_view_12_1";
    static constexpr float kBottomBorder = 150;
    static constexpr float kCellHeight = 80;

    struct Names {
        static constexpr const char* kTickArea = "Image_5";
        static constexpr const char* kTick = "Image_6";
        static constexpr const char* kIcon = "Image_8";
        static constexpr const char* kName = "Label_7";
        static constexpr const char* kCoordinates = "Label_8";
    };

    struct SMWATVLShowInfo {
        bool selected = false;
        int64_t tileId = 0;
        int64_t createdAt = 0;
    };
    // Rows of the same bookmark.
    struct FindMapBookmarkFunc {
        bool operator()(const SMWATVLShowInfo& a, const SMWATVLShowInfo& b) const { return a.tileId == b.tileId; }
    };

    static MailWriteAttachmentTableViewLayer* create();
    MailWriteAttachmentTableViewLayer() = default;
    ~MailWriteAttachmentTableViewLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    void updateShowCellInfo(engine::Widget* widget, int32_t index);
    // Ticks the rows of the ids (ids without a row are skipped).
    void updateBookmark(const std::vector<int64_t>& tileIds);
    // The ticked rows' tile ids, oldest bookmark first.
    std::vector<int64_t> getSelectInfoVector() const;

    const std::vector<SMWATVLShowInfo>& getRows() const { return rows; }

private:
    std::vector<SMWATVLShowInfo> rows;
};
