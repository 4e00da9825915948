#pragma once
// The answer to "gcml": every item of its "chat_list" joins the world
// (channel 0) or alliance (channel 1) messages of the chat data, then
// "ui_message_updated" is posted with the answer as its object. An answer
// without "chat_channel" or "chat_list" is ignored; another channel stores
// nothing and still posts. Registered under "egcml".
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class GetChatMessageListHandler : public AnswerHandler<GetChatMessageListHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    // The base's error notices say it all; the chat data stays as it was.
    void onError(int status, const engine::ValueMap& params) override;

    // Adds the answer's messages to their channel; false, storing nothing,
    // when the answer lacks "chat_channel" or a list under "chat_list".
    static bool storeMessages(const engine::ValueMap& params);

private:
    friend class AnswerHandler<GetChatMessageListHandler>;
    GetChatMessageListHandler() = default;
};
