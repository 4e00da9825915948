#pragma once
// The common base of the two mail list screens: the mails of one category and
// the messages of one reply thread. It holds the list's table, the command bar
// of the edit mode, the empty notice, the layouts and the request spinner.
// Every member starts from its default, or 0, false or null.
//
// Made through its subclasses' create(); GL thread only.

#include "View/TouchChainMiddleLayer.h"

namespace engine {
class ColorLayer;
class Sprite;
}  // namespace engine

class MailOverviewCommandWidget;
class MailOverviewTableViewBaseLayer;

class MailOverviewBaseLayer : public TouchChainMiddleLayer {
public:
    // The list's mode.
    enum Mode : int {
        BROWSE = 0,
        EDIT = 1,  // rows can be chosen and the command bar shows
    };

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    int getMode() const { return mode; }
    // The category the list shows; the list itself is still to be built, so
    // updateMails only keeps it.
    void setMailType(int type) { mailType = type; }
    int getMailType() const { return mailType; }
    void updateMails() {}
    bool isRequesting() const { return requesting; }

protected:
    MailOverviewBaseLayer() = default;

    // Made on the first display of data.
    MailOverviewTableViewBaseLayer* table = nullptr;
    MailOverviewCommandWidget* commandBar = nullptr;
    engine::Widget* emptyNotice = nullptr;
    engine::Widget* mainLayout = nullptr;
    engine::Widget* background = nullptr;
    // Shown while the first request waits.
    engine::ColorLayer* dimLayer = nullptr;
    engine::Sprite* spinner = nullptr;
    int mode = BROWSE;
    int mailType = 0;
    // A list request of the screen waits for its answer.
    bool requesting = false;
};
