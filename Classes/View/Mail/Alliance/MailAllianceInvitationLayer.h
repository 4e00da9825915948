#pragma once
// An alliance's invitation mail: the alliance's name, flag, power, members,
// language and leader, the sender, and three actions: refuse, reply and join,
// above the command bar. The invitation counts as answered only once the
// server has answered the join or the refusal: while one waits, refuse and
// join are dimmed under a spinner; its refusal or 30 s without an answer
// make them work again. Joining while in an alliance only tells so.
//
// Made by create() (null when init fails); the main scene owns it under tag
// 1010 and destroys it when closed. Callers take it with
// MainScene::getMailAllianceInvitationLayer, call updateUi, then
// showMailAllianceInvitationLayer. The first mail shows once the alliance
// sprite sheet has loaded; later ones at once. GL thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Data/Mail/MailData.h"
#include "View/Mail/MailCommands.h"
#include "View/RequestWait.h"
#include "View/ScrollLayer.h"
#include "View/TouchChainMiddleLayer.h"

namespace engine {
class Sprite;
class Texture;
class Touch;
class Widget;
}  // namespace engine

class AsyncImageLoader;
class MailAllianceInvitationScrollLayer;
class MailCommandWidget;
class MailMenuWidget;
class NewMailReportTitleWidget;

class MailAllianceInvitationLayer : public TouchChainMiddleLayer {
public:
    static constexpr const char* kAtlasTexture = "plist/league-0.pvr.ccz";
    static constexpr const char* kAtlasList = "plist/league-0.plist";

    static MailAllianceInvitationLayer* create();
    ~MailAllianceInvitationLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    void updateUi(const std::shared_ptr<MailData>& mail, MailType type, MailDataPlace place);
    void onResourceLoaded(engine::Texture* texture);
    void doUpdateUi(const std::shared_ptr<MailData>& mail, MailType type, MailDataPlace place);
    void onBackButtonClicked();

    MailMenuWidget* getMenu() const { return menu; }
    NewMailReportTitleWidget* getHeader() const { return header; }
    MailAllianceInvitationScrollLayer* getContent() const { return content; }
    bool isSheetRequested() const { return loader != nullptr; }

protected:
    MailAllianceInvitationLayer();

    engine::Widget* background = nullptr;
    MailMenuWidget* menu = nullptr;
    NewMailReportTitleWidget* header = nullptr;
    MailAllianceInvitationScrollLayer* content = nullptr;
    std::shared_ptr<AsyncImageLoader> loader;
    std::function<void()> pendingUpdate;
};

class MailAllianceInvitationScrollLayer : public ScrollLayer {
public:
    static constexpr const char* kBodyLayout = "new/mail_system_detail_02_1";
    static constexpr float kBodyHeight = 600;

    struct Names {
        static constexpr const char* kRefuse = "Button_4";  // "B100085"
        static constexpr const char* kReply = "Button_5";   // "B100171"
        static constexpr const char* kJoin = "Button_6";    // "B100061"
        static constexpr const char* kAllianceLine = "Label_7";  // "131404" with the alliance's name
        static constexpr const char* kPower = "Label_12";
        static constexpr const char* kMembers = "Label_13";
        static constexpr const char* kLanguage = "Label_14";
        static constexpr const char* kAllianceName = "Label_15";
        static constexpr const char* kSender = "Label_16";
        static constexpr const char* kLeader = "Label_17";
        static constexpr const char* kFlag = "Image_18";
        static constexpr const char* kFlagColour = "Image_21";  // inside the flag
        static constexpr const char* kFlagIcon = "Image_22";    // inside the flag
        static constexpr const char* kHead = "Image_19";
    };

    // What the invitation waits for.
    enum Waiting : int {
        kWaitingNone = 0,
        kWaitingRefuse = 1,  // the refusal's answer
        kWaitingJoin = 2,    // the join's answer
    };

    static MailAllianceInvitationScrollLayer* create();
    MailAllianceInvitationScrollLayer() = default;
    ~MailAllianceInvitationScrollLayer() override;

    bool init() override;
    void update(float seconds) override;
    bool onClick(engine::Touch* touch) override;
    void updateUi(const std::shared_ptr<MailData>& mail, MailType type, MailDataPlace place);

    engine::Widget* getBody() const { return body; }
    MailCommandWidget* getCommandBar() const { return commandBar; }
    Waiting getWaiting() const { return waiting; }
    const std::string& getAllianceId() const { return allianceId; }

private:
    bool answer(bool join);
    void refreshAnswerButtons();
    void endWait(RequestWait::End end);

    int mailId = 0;
    std::string allianceId;
    engine::Widget* body = nullptr;
    MailCommandWidget* commandBar = nullptr;
    Waiting waiting = kWaitingNone;
    int waitingMailId = 0;
    RequestWait wait{RequestWait::Spinner::Centred};
};
