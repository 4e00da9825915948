/*
 * Keeps the process's push notification kinds in one map from id to shared record. Rows reach it
 * by two paths that both go through fromValueMap: the bulk load, which keeps a record already
 * held, and a single pushed row, which replaces it. A load that runs after a push therefore does
 * not undo the push. Readers get either the live map or a shared pointer to one record.
 */
#include "Config/Notification/NotificationDesc.h"

#include "Config/MapUtils.h"
#include "Config/RecordTable.h"
#include "Constants/ValueMapUtils.h"

namespace {
// Built on the first call, so it does not depend on the order in which static objects are set up.
// The language makes that construction happen once even across threads, but the guarantee does not
// cover later changes to the map.
NotificationDescMap& table() {
    // Never destroyed: a load still running at the exit may fill it.
    static auto* const descs = new NotificationDescMap();
    return *descs;
}
}  // namespace

int NotificationDesc::getId() const { return _id; }
void NotificationDesc::setId(int id) { _id = id; }
int NotificationDesc::getType1() const { return _type1; }
void NotificationDesc::setType1(int type1) { _type1 = type1; }
std::string NotificationDesc::getType1Name() const { return _type1Name; }
void NotificationDesc::setType1Name(std::string type1Name) { _type1Name = std::move(type1Name); }
std::string NotificationDesc::getType1Des() const { return _type1Des; }
void NotificationDesc::setType1Des(std::string type1Des) { _type1Des = std::move(type1Des); }
int NotificationDesc::getType2() const { return _type2; }
void NotificationDesc::setType2(int type2) { _type2 = type2; }
std::string NotificationDesc::getName() const { return _name; }
void NotificationDesc::setName(std::string name) { _name = std::move(name); }
std::string NotificationDesc::getDescription() const { return _description; }
void NotificationDesc::setDescription(std::string description) { _description = std::move(description); }
std::string NotificationDesc::getSound() const { return _sound; }
void NotificationDesc::setSound(std::string sound) { _sound = std::move(sound); }
std::string NotificationDesc::getUri() const { return _uri; }
void NotificationDesc::setUri(std::string uri) { _uri = std::move(uri); }
int NotificationDesc::getReceive() const { return _receive; }
void NotificationDesc::setReceive(int receive) { _receive = receive; }
int NotificationDesc::getOrder() const { return _order; }
void NotificationDesc::setOrder(int order) { _order = order; }
int NotificationDesc::getActive() const { return _active; }
void NotificationDesc::setActive(int active) { _active = active; }
int NotificationDesc::getMail() const { return _mail; }
void NotificationDesc::setMail(int mail) { _mail = mail; }
int NotificationDesc::getShow() const { return _show; }
void NotificationDesc::setShow(int show) { _show = show; }

// A missing key gives 0 or "", so a row without "id" is filed under 0. The uri comes from the key
// "go_to", not from one of its own name.
void NotificationDesc::fromValueMap(RowView row) {
    setId(try_get_int_value(row, "id", 0));
    setType1(try_get_int_value(row, "type1", 0));
    setType1Name(try_get_string_value(row, "type1_name", ""));
    setType1Des(try_get_string_value(row, "type1_des", ""));
    setType2(try_get_int_value(row, "type2", 0));
    setName(try_get_string_value(row, "name", ""));
    setDescription(try_get_string_value(row, "description", ""));
    setSound(try_get_string_value(row, "sound", ""));
    setUri(try_get_string_value(row, "go_to", ""));
    setReceive(try_get_int_value(row, "receive", 0));
    setOrder(try_get_int_value(row, "order", 0));
    setActive(try_get_int_value(row, "active", 0));
    setMail(try_get_int_value(row, "mail", 0));
    setShow(try_get_int_value(row, "show", 0));
}

// Any non-zero number counts as set, negative ones included.
bool NotificationDesc::isListed() const { return getActive() != 0 && getShow() != 0; }

void NotificationDesc::loadNotificationDesc() { game::config::loadRecords<NotificationDesc>(table(), TABLE_NAME); }

// Replacing swaps the pointer held in the map; a caller that still holds the old record keeps it
// with its old values.
void NotificationDesc::addNotificationDesc(const engine::ValueMap& row) { game::config::addRecord<NotificationDesc>(table(), row); }

const NotificationDescMap& NotificationDesc::getNotificationDescs() { return table(); }

// Null for an unknown id. The shared pointer keeps the record alive after a push replaces it or
// the table is cleared.
std::shared_ptr<NotificationDesc> NotificationDesc::getNotificationDesc(int id) {
    return game::map::getOrDefault(table(), id, nullptr);
}

// Ends iterators and references into the map that getNotificationDescs handed out.
void NotificationDesc::clearNotificationDescs() { table().clear(); }
