#pragma once
// One skill a hero has learnt and its level.
// GL thread: answers fill it and screens read it; no lock of its own.

class SkillData {
public:
    SkillData() = default;
    virtual ~SkillData();

    virtual int getId() const;
    virtual void setId(int id);
    virtual int getLevel() const;
    virtual void setLevel(int level);

private:
    int id_ = 0;
    int level_ = 0;
};
