#pragma once
// The scrolling list of one chat channel: its newest displayable messages, at
// most 100, one ChatTableCellWidget per row, the newest at the bottom. Row
// heights come from the sizes the text size cache stored on the messages;
// a player message not measured yet, or from a blocked sender, is left out,
// and alliance cards only show while the alliance-card switch is on.
//
// After a rebuild the list jumps to the newest row on its first fill, when
// asked to, while its rows do not fill the view, or when the reader had the
// newest row wholly in view (so a line sent and its replies come into sight);
// otherwise it keeps the rows the reader looks at. A tap on a message's head or bubble opens the
// chat screen's command menu; a tap on an alliance card opens that
// alliance's profile.
//
// Made by create() (null when init fails); the chat screen owns it. GL thread only.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "Data/Chat/MessageData.h"
#include "View/Chat/MessageWidget.h"
#include "View/TableViewLayer.h"
#include "core/Notice.h"

class ChatLayer;

// A row: keeps only the shown message's id and finds the record again in the
// chat data, so it always acts on what the data holds now.
class ChatTableCellWidget : public MessageWidget<std::shared_ptr<MessageData>> {
public:
    static ChatTableCellWidget* create();
    ~ChatTableCellWidget() override = default;

    void setMessageData(std::shared_ptr<MessageData> record) override;
    std::shared_ptr<MessageData> getMessageData() override;
    int64_t getMessageId() const { return messageId; }

protected:
    engine::Widget* createCloneInstance() const override { return create(); }

private:
    int64_t messageId = 0;
};

class ChatTableViewLayer : public TableViewLayer {
public:
    static constexpr std::size_t kMaxRows = 100;
    static constexpr float kBottomBorder = 88;
    static constexpr float kDefaultCellHeight = 156;
    static constexpr float kRowWidth = 640;

    static ChatTableViewLayer* create();
    ChatTableViewLayer() = default;
    ~ChatTableViewLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    void updateMessages(int channel, bool reset);
    void refresh();
    bool isBottom();
    // The newest row is wholly in view.
    bool showsNewestRow() const;
    void onTranslateClicked(MessageData& message);
    void onKeyboardDidShow(const engine::Notice& object);
    ChatLayer* getChatLayer();

    engine::Vec2 getContentOffset() const;
    void setContentOffset(const engine::Vec2& offset);
    engine::Size getContainerSize() const;

    int getChannel() const { return channel; }
    const std::vector<std::shared_ptr<MessageData>>& getRows() const { return rows; }
    float getRowHeight(int row) const;
    bool isJumpPending() const { return jumpPending; }

private:
    // The channel's map, copied.
    std::map<int64_t, std::shared_ptr<MessageData>> channelMessages() const;

    int channel = 0;
    std::vector<std::shared_ptr<MessageData>> rows;
    std::unordered_map<int, float> rowHeights{10};
    bool jumpPending = false;
};
