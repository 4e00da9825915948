#pragma once
// The game's pages on outside social services: one entry, the Facebook
// page of the global setting "facebook_like_url", whose button opens it in
// the system browser. Made by create() (null when init fails); the main
// scene owns it once it is added. GL thread only.

#include <map>

#include "View/Setting/SettingMiddleRowList.h"
#include "View/TouchChainMiddleLayer.h"

namespace engine {
class ColorLayer;
class Widget;
}  // namespace engine
class MainScene;

class SettingSocialListLayer : public SettingMiddleRowList {
public:
    enum SSLLListType : int { Facebook = 0, Video = 1 };

    static SettingSocialListLayer* create();
    ~SettingSocialListLayer() override;
    bool init() override;
    bool onClick(engine::Touch* touch) override;

    engine::Widget* createItem(SSLLListType type, const std::string& icon, const std::string& nameKey,
                               const std::string& buttonKey);
    const std::map<SSLLListType, engine::Widget*>& getEntries() const { return entries; }

protected:
    SettingSocialListLayer() = default;

private:
    std::map<SSLLListType, engine::Widget*> entries;
};

class SettingSocialLayer : public TouchChainMiddleLayer {
public:
    static SettingSocialLayer* create();
    ~SettingSocialLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;
    MainScene* getMainScene() const;
    SettingSocialListLayer* getList() const { return list; }

protected:
    SettingSocialLayer();

private:
    engine::Widget* frameWidget = nullptr;
    engine::ColorLayer* dimLayer = nullptr;
    SettingSocialListLayer* list = nullptr;
};
