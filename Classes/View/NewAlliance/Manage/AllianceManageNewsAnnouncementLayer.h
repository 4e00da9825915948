#pragma once
// The editor of the alliance's news announcement (title "137200"): saves
// with "as" and "news_announcement"; an empty text is not sent and does not
// wait. An accepted text goes into the record's news announcement and the
// confirmation says "W30009". The shared editing is
// AllianceManageTextEditorLayer's.
//
// Made by create() (null when init fails); the main scene owns it under tag
// 1760. GL thread only.

#include "View/NewAlliance/Manage/AllianceManageTextEditorLayer.h"
#include "core/Notice.h"

class AllianceManageNewsAnnouncementLayer : public AllianceManageTextEditorLayer {
public:
    static AllianceManageNewsAnnouncementLayer* create();

    ~AllianceManageNewsAnnouncementLayer() override;
    void onAllianceNewsAnnouncementUpdated(const engine::Notice& object) { onTextUpdated(object); }

protected:
    AllianceManageNewsAnnouncementLayer();
};
