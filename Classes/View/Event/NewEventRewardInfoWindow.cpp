#include "View/Event/NewEventRewardInfoWindow.h"

#include "base/RefCounted.h"

NewEventRewardInfoWindow* NewEventRewardInfoWindow::create() { return engine::createAutoreleased<NewEventRewardInfoWindow>(); }

void NewEventRewardInfoWindow::showAllRankRewardInfoWindow(int eventId) {
    setPayload({{"kind", "all"}, {"values", engine::ValueVector{engine::Value(eventId)}}});
}

void NewEventRewardInfoWindow::showRankRewardInfoWindow(int eventId, int band, int rank, const std::string& name) {
    setPayload({{"kind", "rank"},
                {"values", engine::ValueVector{engine::Value(eventId), engine::Value(band), engine::Value(rank),
                                                 engine::Value(name)}}});
}

void NewEventRewardInfoWindow::showAllianceRankRewardInfoWindow(int eventId, int band, int rank, int score,
                                                                const std::string& name) {
    setPayload({{"kind", "alliance_rank"},
                {"values", engine::ValueVector{engine::Value(eventId), engine::Value(band), engine::Value(rank),
                                                 engine::Value(score), engine::Value(name)}}});
}
