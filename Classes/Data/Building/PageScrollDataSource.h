#pragma once
// Base of the server-paged lists: how many items a page holds, how many the
// server has in all, and the page last received. Holds no data itself.

class PageScrollDataSource {
public:
    virtual ~PageScrollDataSource() = default;

    virtual int getPerPageCount() const = 0;
    virtual int getTotalCount() const = 0;
    virtual int getCurrentPage() const = 0;
};
