#pragma once
// A small window offering one alliance: the leader's portrait and name, the
// alliance's name, an invitation text, a button that joins the alliance at
// once (open alliance) or applies to it (closed), and one that opens the
// alliance entry of the bottom bar instead. The HUD shows it for the
// server's recommendation and for an invitation, routes taps to it and
// removes it when onClickAndClose answers true. It sends its request and
// does not wait for the answer. GL thread only.

#include <memory>

#include "View/Window/AbstractWindowWidget.h"

namespace engine {
class Button;
class Touch;
}  // namespace engine

class AllianceData;

class NewAllianceRecommendWindow : public AbstractWindowWidget {
public:
    static constexpr const char* kLayout = "new/league_main_Popup_window_11_1";

    // Null when the allocation or init fails.
    static NewAllianceRecommendWindow* create(const std::shared_ptr<AllianceData>& alliance);
    ~NewAllianceRecommendWindow() override = default;

    using AbstractWindowWidget::init;
    bool init(const std::shared_ptr<AllianceData>& alliance);
    // Close, more, join or apply hit: the button's action ran (close has
    // none) and the window is to go.
    bool onClickAndClose(engine::Touch* touch) override;
    // The tap lies on the window's layout.
    bool onClickAndStay(engine::Touch* touch) override;

    engine::Widget* getLayout() const { return layout_; }
    // Exactly one of join and apply is set; both name "Button_right".
    engine::Button* getJoinButton() const { return joinButton_; }
    engine::Button* getApplyButton() const { return applyButton_; }
    const std::shared_ptr<AllianceData>& getAlliance() const { return alliance_; }

protected:
    NewAllianceRecommendWindow() = default;

private:
    engine::Widget* layout_ = nullptr;
    engine::Button* moreButton_ = nullptr;
    engine::Button* joinButton_ = nullptr;
    engine::Button* applyButton_ = nullptr;
    std::shared_ptr<AllianceData> alliance_;
};
