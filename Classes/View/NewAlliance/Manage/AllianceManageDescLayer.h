#pragma once
// The editor of the alliance's announcement (title "135085"): saves with
// "as" and "announcement", an empty text included; an accepted text goes
// into the record's announcement and the confirmation says "A200035". The
// shared editing is AllianceManageTextEditorLayer's.
//
// Made by create() (null when init fails); the main scene owns it under tag
// 1300. GL thread only.

#include "View/NewAlliance/Manage/AllianceManageTextEditorLayer.h"
#include "core/Notice.h"

class AllianceManageDescLayer : public AllianceManageTextEditorLayer {
public:
    static AllianceManageDescLayer* create();

    ~AllianceManageDescLayer() override;
    void onAllianceDescUpdated(const engine::Notice& object) { onTextUpdated(object); }

protected:
    AllianceManageDescLayer();
};
