#pragma once
// The push "pc" of configuration tables: each key names a table and holds a
// list of records; every record (a map) replaces the held record of its key
// or joins the table, in list order. The keys are applied in the order of
// pushedTables(): "item" feeds both the item configuration and the item
// description. A key whose value is no list, and elements that are no maps,
// are skipped. Nothing is posted. Registered under "pc".
// GL thread (the base schedules onSuccess and onError there).

#include <functional>
#include <utility>
#include <vector>

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class PushConfigHandler : public AnswerHandler<PushConfigHandler> {
public:
    // A push key and the store operation of one of its records.
    using Table = std::pair<const char*, std::function<void(const engine::ValueMap&)>>;

    static const std::vector<Table>& pushedTables();

    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<PushConfigHandler>;
    PushConfigHandler() = default;
};
