/*
 * Holds one notice row as plain fields, which fromValueMap fills through the setters. Text getters
 * return copies, so a caller's string does not change when the row is read again.
 */
#include "Config/Notice/SystemNoticeDesc.h"

#include <utility>

#include "Constants/ValueMapUtils.h"

int SystemNoticeDesc::getId() const { return _id; }
void SystemNoticeDesc::setId(int id) { _id = id; }
int SystemNoticeDesc::getType() const { return _type; }
void SystemNoticeDesc::setType(int type) { _type = type; }
std::string SystemNoticeDesc::getContent() const { return _content; }
void SystemNoticeDesc::setContent(std::string content) { _content = std::move(content); }
std::string SystemNoticeDesc::getIcon() const { return _icon; }
void SystemNoticeDesc::setIcon(std::string icon) { _icon = std::move(icon); }
int SystemNoticeDesc::getNum1() const { return _num1; }
void SystemNoticeDesc::setNum1(int num1) { _num1 = num1; }
int SystemNoticeDesc::getNum2() const { return _num2; }
void SystemNoticeDesc::setNum2(int num2) { _num2 = num2; }
std::string SystemNoticeDesc::getDistance() const { return _distance; }
void SystemNoticeDesc::setDistance(std::string distance) { _distance = std::move(distance); }
int SystemNoticeDesc::getOverlay() const { return _overlay; }
void SystemNoticeDesc::setOverlay(int overlay) { _overlay = overlay; }

// No column is required: a missing one gives 0 or an empty text. A row without "id" therefore gets
// id 0, and of several such rows SystemNoticeConfigManager keeps the first it inserts.
void SystemNoticeDesc::fromValueMap(RowView row) {
    setId(try_get_int_value(row, "id", 0));
    // The column is named "type_des", unlike the field.
    setType(try_get_int_value(row, "type_des", 0));
    setContent(try_get_string_value(row, "content", ""));
    setIcon(try_get_string_value(row, "icon", ""));
    setNum1(try_get_int_value(row, "num1", 0));
    setNum2(try_get_int_value(row, "num2", 0));
    // Read as text, unlike the numeric columns around it.
    setDistance(try_get_string_value(row, "distance", ""));
    setOverlay(try_get_int_value(row, "overlay", 0));
}
