#pragma once
// One mail template of the table "mail": tab, type and the language keys of the
// title, sender and body of a system mail. The templates live in a map owned by
// the table registry, filled once by loadMailDesc.
// Any thread: the map is filled once by the table load's thread, then read on the GL thread.

#include "Constants/RowTable.h"
#include <string>
#include <unordered_map>

#include "Config/ConfigController.h"
#include "base/Value.h"

class MailDesc;
using MailDescMap = std::unordered_map<int, MailDesc*>;

// Final: records are freed through their own type, so no virtual destructor is needed.
class MailDesc final {
public:
    static constexpr const char* TABLE_NAME = "mail";

    MailDesc() = default;

    virtual int getId() const;
    virtual void setId(int id);
    virtual int getTab() const;
    virtual void setTab(int tab);
    virtual int getType() const;
    virtual void setType(int type);
    virtual std::string getTitle() const;
    virtual void setTitle(std::string title);
    virtual std::string getSender() const;
    virtual void setSender(std::string sender);
    virtual std::string getContent() const;
    virtual void setContent(std::string content);
    virtual std::string getReward() const;
    virtual void setReward(std::string reward);

    // Reads every key with its default (0 or the empty text).
    void fromValueMap(RowView row);

    // Fills the map from the table "mail" of the table database; a null map or an
    // absent table does nothing.
    static void loadMailDesc(MailDescMap* map);

private:
    // The same from a table given as record id to row. A row lacking "id", "tab"
    // or "type" is skipped with a log line; the first record of an id stays.
    static void loadMailDescFromTable(MailDescMap* map, const ConfigController::ConfigData& table);
    int _id = 0;
    int _tab = 0;
    int _type = 0;
    std::string _title;
    std::string _sender;
    std::string _content;
    std::string _reward;
};
