#pragma once
// The template of one kind of scrolling system notice, a row of the table
// "notice_des": its kind, text key, icon and display numbers.
// Any thread: a record is filled once by the table load's thread, then only read.

#include "Constants/RowTable.h"
#include <string>

#include "base/Value.h"

// Final: held through shared pointers of its own type, so no virtual destructor is needed.
class SystemNoticeDesc final {
public:
    SystemNoticeDesc() = default;

    virtual int getId() const;
    virtual void setId(int id);
    virtual int getType() const;
    virtual void setType(int type);
    // Language key of the notice's text.
    virtual std::string getContent() const;
    virtual void setContent(std::string content);
    virtual std::string getIcon() const;
    virtual void setIcon(std::string icon);
    virtual int getNum1() const;
    virtual void setNum1(int num1);
    virtual int getNum2() const;
    virtual void setNum2(int num2);
    virtual std::string getDistance() const;
    virtual void setDistance(std::string distance);
    virtual int getOverlay() const;
    virtual void setOverlay(int overlay);

    // Every field from its key (the type from "type_des"); a missing key reads as 0 or "".
    void fromValueMap(RowView row);

private:
    int _id = 0;
    int _type = 0;
    std::string _content;
    std::string _icon;
    int _num1 = 0;
    int _num2 = 0;
    std::string _distance;
    int _overlay = 0;
};
