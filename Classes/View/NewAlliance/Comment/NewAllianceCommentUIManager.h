#pragma once
// The alliance comment board's text-size cache. Once a comment page has been
// stored ("ui_get_alliance_comment_list_ok") it measures, in one batch per
// kind, every stored comment text and translation that has no size yet, in a
// label styled as a comment row's text, stores the sizes on the records and
// only then posts "ui_update_alliance_comment_list_ok" with the same object.
// Without the player's membership record nothing is measured or posted.
//
// One instance for the process, made by the screen facade; it survives
// engine resets (its observer is added again, its label made anew). GL thread only.

#include <string>
#include <vector>

#include "2d/TextMetrics.h"
#include "core/Notice.h"

namespace engine {
class Text;
}

class NewAllianceCommentUIManager {
public:
    // The row layout whose comment label the measuring label copies.
    static constexpr const char* kRowLayout = "new/league_main_02_comment01_1";
    static constexpr const char* kRowTextName = "Label_5";
    static constexpr const char* kFontName = "Thonburi";
    static constexpr float kFontSize = 18.0f;
    static constexpr float kTextWidth = 440.0f;
    static constexpr float kTextHeight = 30.0f;

    static NewAllianceCommentUIManager* getInstance();

    NewAllianceCommentUIManager(const NewAllianceCommentUIManager&) = delete;
    NewAllianceCommentUIManager& operator=(const NewAllianceCommentUIManager&) = delete;
    ~NewAllianceCommentUIManager();

    void onCommentUpdated(const engine::Notice& object);
    // The alliance id is not a filter: every stored comment is considered.
    void initMessageSizes(const std::string& allianceId);
    void initTranslatedMessageSizes(const std::string& allianceId);
    // Makes the measuring label once; false when the row layout has no text label.
    bool initText();
    engine::Text* getMeasuringText() const { return measuringText_; }

    // The text renderer's batch measure in the label's font size, width and
    // line breaking (MeasuringLabel.h).
    static engine::MultiTextRenderInfo measureWithLabel(const std::vector<std::string>& texts, engine::Text* label);

private:
    NewAllianceCommentUIManager();
    void addObserver();
    // After an engine reset: the label is made again, the observer added again.
    void reset();
    void measureKind(bool translated);

    engine::Text* measuringText_ = nullptr;
};
