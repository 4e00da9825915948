#pragma once
// The screen on which the player ticks world-map bookmarks to attach to the
// mail being written: confirm hands the ticked tile ids to the compose
// screen, back leaves its attachments as they were.
//
// Made by create() (null when init fails); the main scene owns it under tag
// 1100 and removes it when closed, so each opening lists the bookmarks
// afresh. The compose screen calls updateBookmark with the ids it holds, then
// MainScene::showMailWriteAttachmentLayer. GL thread only.

#include <cstdint>
#include <vector>

#include "View/TouchChainMiddleLayer.h"

namespace engine {
class Touch;
class Widget;
}  // namespace engine

class MailWriteAttachmentTableViewLayer;

class MailWriteAttachmentLayer : public TouchChainMiddleLayer {
public:
    static constexpr const char* kBackgroundLayout = "new/general_4_1";

    struct Names {
        static constexpr const char* kTitle = "Label_5";  // "131605"
        static constexpr const char* kBack = "Button_3";
        static constexpr const char* kConfirm = "Button_12";
    };

    static MailWriteAttachmentLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // Ticks the bookmarks of these tile ids.
    void updateBookmark(const std::vector<int64_t>& tileIds);
    std::vector<int64_t> getSelectInfoVector() const;

    engine::Widget* getHeader() const { return header; }
    MailWriteAttachmentTableViewLayer* getTable() const { return table; }

protected:
    MailWriteAttachmentLayer() = default;

private:
    engine::Widget* header = nullptr;
    engine::Widget* background = nullptr;
    MailWriteAttachmentTableViewLayer* table = nullptr;
};
