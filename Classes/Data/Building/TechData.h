#pragma once
// One researched technology of the player and its level. The technology's id
// is also the research table id of its first level, so level L has the row
// id + L - 1.
// GL thread: answers fill it and screens read it; no lock of its own.

class ScienceConfig;
class ScienceDesc;

class TechData {
public:
    TechData() = default;
    virtual ~TechData();

    virtual int getId() const;
    virtual void setId(int id);
    virtual int getLevel() const;
    virtual void setLevel(int level);

    // Rows of the table store, which keeps them until exit; null when absent.
    ScienceDesc* getDesc() const;
    // The row of the researched level, and of the next level (the first one at level 0).
    ScienceConfig* getConfig() const;
    ScienceConfig* getNextConfig() const;

private:
    int id_ = 0;
    int level_ = 0;
};
