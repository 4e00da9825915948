#pragma once
// A renamed captured hero ("emchn"): renames it in the prison and posts
// "building_ui_capture_name_changed" with the answer. The use of the renaming
// item 1000045 is reported ("ui_use_item_ok" info and sound events) only when
// the rename used it: as the answer's "use_item" says, else as the request
// for that capture id said.
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class ModifyCaptureHeroNameHandler : public AnswerHandler<ModifyCaptureHeroNameHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    // The base posts the error notification; nothing changes here.
    void onError(int status, const engine::ValueMap& params) override;

    // The rename request's item choice, for its answer.
    static void noteRequest(int captureId, bool useItem);

private:
    friend class AnswerHandler<ModifyCaptureHeroNameHandler>;
    ModifyCaptureHeroNameHandler() = default;
};
