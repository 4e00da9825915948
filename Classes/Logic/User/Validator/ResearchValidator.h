#pragma once
// The checks of a research before it starts, each over the "science" row of
// the technology's next level (its level-1 row, the tech id, while it was
// never researched):
// - ResearchValidator: the row exists, the level is below the maximum, the
//   required researches and buildings are met;
// - ResearchQueueValidator: the research queue of the id exists and is idle;
// - ResearchResourceValidator: the city holds the row's wood, iron, food,
//   gold and stone;
// - ResearchImmediateResourceValidator: the city's gems pay the instant price
//   (missing resources and the research time).
// A local object of its caller; GL thread.

#include "Config/Science/ScienceConfig.h"
#include "Logic/Validator/RequestValidator.h"

class ResearchRowValidator : public RequestValidator {
public:
    static constexpr const char* kConfigInvalid = "tech config invalid";
    static constexpr const char* kMaxLevel = "tech level reach max";

    virtual int getTechId() const;
    virtual void setTechId(int techId);

protected:
    // The row of the next level to research; null, with the failure
    // recorded, when there is none or the maximum is reached.
    ScienceConfig* findNextRow();

    int techId_ = 0;
};

class ResearchValidator : public ResearchRowValidator {
public:
    static constexpr const char* kPreTechs = "pre techs invalid";
    static constexpr const char* kPreBuildings = "pre buildings invalid";

    bool validate() override;
};

class ResearchQueueValidator : public RequestValidator {
public:
    static constexpr const char* kBusy = "research queue busy";

    bool validate() override;
    virtual int getQueueId() const;
    virtual void setQueueId(int queueId);
    // Carried with the request; not tested.
    virtual int getTechId() const;
    virtual void setTechId(int techId);

private:
    int queueId_ = 0;
    int techId_ = 0;
};

class ResearchResourceValidator : public ResearchRowValidator {
public:
    static constexpr const char* kShort = "W100005";

    bool validate() override;
};

class ResearchImmediateResourceValidator : public ResearchRowValidator {
public:
    static constexpr const char* kTooFewGems = "W203005";

    bool validate() override;
    // The price the last validate() computed.
    virtual double getDiamond() const;

private:
    double diamond_ = 0;
};
