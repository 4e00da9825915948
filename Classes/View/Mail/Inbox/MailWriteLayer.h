#pragma once
// The compose screen of a mail: recipient, subject and body lines, the
// recipient picker and bookmark buttons, send and back. It writes a new
// personal mail by nickname ("wl"), an answer to a stored mail ("lre" in the
// mail's thread while the recipient is still its sender, else "wl") or a mail
// to the player's alliance ("wal").
//
// A send waits with a turning spinner in the screen's middle; while it waits
// a second send is refused. The success notification closes the screen; a
// failure (with the alert for refusal 69) or its time-out end the
// wait and keep the screen open with its text, to be sent again. The name
// check of the recipient line (its return key, "cn") waits the same way; an
// answer nobody here asked for is ignored.
//
// Made by create() (null when init fails); the main scene owns it under tag
// 1050 and removes it when closed, so each opening starts empty. Callers take
// it with MainScene::getMailWriteLayer, call one of the setters, then
// MainScene::showMailWriteLayer. The picker and the bookmark screen only hide
// it and hand their choice back through the setters. GL thread only.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "View/RequestWait.h"
#include "View/TouchChainMiddleLayer.h"
#include "core/Notice.h"
#include "ui/EditBox.h"

namespace engine {
class Sprite;
class Touch;
class Widget;
}  // namespace engine

class MailWriteLayer : public TouchChainMiddleLayer, public engine::EditBoxDelegate {
public:
    enum EMWLWriteMailType : int32_t {
        NEW_MAIL = 0,       // a personal mail to a lord named by nickname
        REPLY_MAIL = 1,     // an answer to a stored mail
        ALLIANCE_MAIL = 2,  // a mail to the whole alliance
    };

    static constexpr const char* kBackgroundLayout = "new/general_4_1";
    static constexpr const char* kFormLayout = "new/mail_letter_view_04_1";
    static constexpr const char* kQuotedLayout = "new/mail_letter_view_11_1";
    static constexpr int kMaxLength = 500;
    static constexpr float kFormOffset = 450.0f;
    static constexpr float kQuotedOffset = 450.0f + 180.0f + 25.0f;
    static constexpr int kSenderBlockedCode = 69;

    // Widgets the screen looks up.
    struct Names {
        // Header.
        static constexpr const char* kTitle = "Label_5";  // "131600"
        static constexpr const char* kBack = "Button_3";  // asks before discarding
        static constexpr const char* kSend = "Button_15";
        // Form.
        static constexpr const char* kRecipientField = "TextField_14";  // replaced by an edit box
        static constexpr const char* kSubjectField = "TextField_15";    // replaced by an edit box
        static constexpr const char* kBodyField = "TextField_16";       // replaced by an edit box
        static constexpr const char* kPick = "Button_7";                // choose the recipient
        static constexpr const char* kAttach = "Button_8";              // attach bookmarks
        static constexpr const char* kNameTaken = "Image_r";            // a lord bears the name
        static constexpr const char* kNameFree = "Image_w";             // no lord bears it
        // Quoted mail.
        static constexpr const char* kQuotedText = "Label_14";
        static constexpr const char* kQuotedScroll = "ScrollView_5";
    };

    // One recipient: the lord's user id and nickname.
    using SMWLReceiveLordInfo = std::pair<std::string, std::string>;
    using Recipients = std::vector<SMWLReceiveLordInfo>;

    static MailWriteLayer* create();
    ~MailWriteLayer() override;

    bool init() override;
    void onExit() override;
    void update(float seconds) override;
    bool onClick(engine::Touch* touch) override;
    void editBoxReturn(engine::EditBox* box) override;
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;

    // Sets the write type and the answered mail's id and fills the form.
    void setOriginalMail(EMWLWriteMailType type, int mailId);
    // The recipients as (user id, nickname) pairs, in place of any before;
    // the recipient line shows the first. The write type stays.
    void setReceiveLordInfo(const Recipients& recipients);
    // The attached bookmarks' tile ids, in place of any before.
    void setBookmarkInfo(std::vector<int64_t> tileIds) { bookmarks = std::move(tileIds); }

    void checkName();
    void showOldMailInfo();
    void onMailSendUpdate(const engine::Notice& object);
    void onMailSendFailed(const engine::Notice& object);
    void onNameChecked(const engine::Notice& object);

    EMWLWriteMailType getWriteType() const { return writeType; }
    int getSourceMailId() const { return sourceMailId; }
    const Recipients& getReceiveLordInfo() const { return receivers; }
    const std::vector<int64_t>& getBookmarks() const { return bookmarks; }
    bool isSending() const { return sendWait.isWaiting(); }
    bool isCheckingName() const { return nameWait.isWaiting(); }
    engine::Widget* getHeader() const { return header; }
    engine::Widget* getForm() const { return form; }
    engine::Widget* getQuotedPanel() const { return quotedPanel; }
    engine::EditBox* getRecipientBox() const { return recipientBox; }
    engine::EditBox* getSubjectBox() const { return subjectBox; }
    engine::EditBox* getBodyBox() const { return bodyBox; }
    engine::Sprite* getSpinner() const { return sendWait.getSpinner(); }

    // The quoted header of an answered mail: local "d/m/yy h:m:s," (no
    // leading zeros) and the sender's nickname, then ":" and a line break.
    static std::string quotedHeader(int64_t dateTime, const std::string& ownerName);

protected:
    MailWriteLayer() = default;

    bool isSelfRequesting() override { return sendWait.isWaiting(); }

private:
    void doInit();
    void doSetOriginalMail();
    void doSetReceiveLordInfo();
    bool send();
    void closeLater();
    engine::EditBox* addEditBox(const char* fieldName, engine::EditBox::InputMode mode);
    static void enableBox(engine::EditBox* box, bool enabled);

    EMWLWriteMailType writeType = NEW_MAIL;
    int sourceMailId = 0;
    engine::Widget* header = nullptr;
    engine::Widget* background = nullptr;
    engine::Widget* form = nullptr;
    engine::Widget* quotedPanel = nullptr;
    engine::EditBox* recipientBox = nullptr;
    engine::EditBox* subjectBox = nullptr;
    engine::EditBox* bodyBox = nullptr;
    RequestWait sendWait{RequestWait::Spinner::Centred};
    RequestWait nameWait;
    Recipients receivers;
    std::vector<int64_t> bookmarks;
};
