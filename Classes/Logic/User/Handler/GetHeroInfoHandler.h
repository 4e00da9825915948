#pragma once
// The answer to "ghi": with "target_id" the hero of that id is stored or
// updated, then "ui_hero_info_updated" is posted.
// onError does nothing; the base's error notices follow. GL thread.

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class GetHeroInfoHandler : public ResponseHandler {
public:
    static std::shared_ptr<GetHeroInfoHandler> getInstance();

    GetHeroInfoHandler(const GetHeroInfoHandler&) = delete;
    GetHeroInfoHandler& operator=(const GetHeroInfoHandler&) = delete;
    virtual ~GetHeroInfoHandler();

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    GetHeroInfoHandler() = default;
};
