#pragma once
// One researched technology of the player and its level.

class TechData {
public:
    TechData() = default;
    virtual ~TechData();

    virtual int getId() const;
    virtual void setId(int id);
    virtual int getLevel() const;
    virtual void setLevel(int level);

private:
    int id_ = 0;
    int level_ = 0;
};
