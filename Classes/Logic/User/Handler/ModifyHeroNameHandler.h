#pragma once
// The answer to "mhn": with a text "hero_name" the own hero, when there is
// one, takes the name; "ui_modify_hero_name_ok" and "ui_hero_info_updated"
// are posted and the use-item events of item 1000040 queued either way.
// onError does nothing; the base's error notices follow. GL thread.

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class ModifyHeroNameHandler : public ResponseHandler {
public:
    static std::shared_ptr<ModifyHeroNameHandler> getInstance();

    ModifyHeroNameHandler(const ModifyHeroNameHandler&) = delete;
    ModifyHeroNameHandler& operator=(const ModifyHeroNameHandler&) = delete;
    virtual ~ModifyHeroNameHandler();

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    ModifyHeroNameHandler() = default;
};
