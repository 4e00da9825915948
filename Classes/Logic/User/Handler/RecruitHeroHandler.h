#pragma once
// The answer to "rher": "ui_recruit_hero_ok".
// onError does nothing; the base's error notices follow. GL thread.

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class RecruitHeroHandler : public ResponseHandler {
public:
    static std::shared_ptr<RecruitHeroHandler> getInstance();

    RecruitHeroHandler(const RecruitHeroHandler&) = delete;
    RecruitHeroHandler& operator=(const RecruitHeroHandler&) = delete;
    virtual ~RecruitHeroHandler();

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    RecruitHeroHandler() = default;
};
