#pragma once
// Stand-in for the hero record: only the level that the tutorial asks about.

// Final: records are freed through their own type, so no virtual destructor is needed.
class General final {
public:
    General() = default;

    virtual int getLevel() const;
    virtual void setLevel(int level);

private:
    int _level = 0;
};
