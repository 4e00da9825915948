#pragma once
// One push notification kind of the table "gcm_push", grouped into categories by
// type1. The class also holds the table, which the server may extend through the
// configuration push.
// The table load fills the table on its thread; pushes then replace rows
// on the GL thread. No lock.

#include "Constants/RowTable.h"
#include <map>
#include <memory>
#include <string>

#include "Config/ConfigController.h"
#include "base/Value.h"

class NotificationDesc;
using NotificationDescMap = std::map<int, std::shared_ptr<NotificationDesc>>;

// Final: records are freed through their own type, so no virtual destructor is needed.
class NotificationDesc final {
public:
    static constexpr const char* TABLE_NAME = "gcm_push";

    NotificationDesc() = default;

    virtual int getId() const;
    virtual void setId(int id);
    virtual int getType1() const;
    virtual void setType1(int type1);
    virtual std::string getType1Name() const;
    virtual void setType1Name(std::string type1Name);
    virtual std::string getType1Des() const;
    virtual void setType1Des(std::string type1Des);
    virtual int getType2() const;
    virtual void setType2(int type2);
    virtual std::string getName() const;
    virtual void setName(std::string name);
    virtual std::string getDescription() const;
    virtual void setDescription(std::string description);
    virtual std::string getSound() const;
    virtual void setSound(std::string sound);
    virtual std::string getUri() const;
    virtual void setUri(std::string uri);
    virtual int getReceive() const;
    virtual void setReceive(int receive);
    virtual int getOrder() const;
    virtual void setOrder(int order);
    virtual int getActive() const;
    virtual void setActive(int active);
    virtual int getMail() const;
    virtual void setMail(int mail);
    virtual int getShow() const;
    virtual void setShow(int show);

    void fromValueMap(RowView row);
    // Active and shown: listed by the push settings screen.
    bool isListed() const;

    // Fills the table from "gcm_push"; the first record of an id stays.
    static void loadNotificationDesc();
    // A pushed record: replaces the record of its id.
    static void addNotificationDesc(const engine::ValueMap& row);
    static const NotificationDescMap& getNotificationDescs();
    static std::shared_ptr<NotificationDesc> getNotificationDesc(int id);

private:
    friend class ConfigManager;
    // Empties the table: the engine's reset, through the table manager.
    static void clearNotificationDescs();

    int _id = 0;
    int _type1 = 0;
    std::string _type1Name;
    std::string _type1Des;
    int _type2 = 0;
    std::string _name;
    std::string _description;
    std::string _sound;
    std::string _uri;
    int _receive = 0;
    int _order = 0;
    int _active = 0;
    int _mail = 0;
    int _show = 0;
};
