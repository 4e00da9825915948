#pragma once
// The answer to "mhh": with "hero_head" (a number) the own hero, when
// there is one, takes the portrait; "ui_modify_hero_head_ok" and
// "ui_hero_info_updated" are posted and the use-item events of item 1000041
// queued either way.
// onError does nothing; the base's error notices follow. GL thread.

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class ModifyHeroHeadHandler : public ResponseHandler {
public:
    static std::shared_ptr<ModifyHeroHeadHandler> getInstance();

    ModifyHeroHeadHandler(const ModifyHeroHeadHandler&) = delete;
    ModifyHeroHeadHandler& operator=(const ModifyHeroHeadHandler&) = delete;
    virtual ~ModifyHeroHeadHandler();

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    ModifyHeroHeadHandler() = default;
};
