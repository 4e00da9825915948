#pragma once
// Chat translation per language: English and Russian switches in one row.
// A tap on a switch's image flips it, stores the state in the player state
// and sends it ("setting" with "translate"); nothing waits for an answer.
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include <map>
#include <string>

#include "View/ScrollLayer.h"
#include "View/TouchChainMiddleLayer.h"

namespace engine {
class ColorLayer;
class Widget;
}  // namespace engine
class MainScene;

class SettingTranslationListLayer : public ScrollLayer {
public:
    static constexpr const char* kRowLayout = "ui/new/Set_onoff_02_1.csb";
    static constexpr float kHeaderHeight = 65;
    static constexpr float kRowHeight = 136;

    static SettingTranslationListLayer* create();
    ~SettingTranslationListLayer() override;
    bool init() override;
    bool onClick(engine::Touch* touch) override;

    engine::Widget* createItem(const std::string& leftCode, const std::string& leftKey, int leftState,
                               const std::string& rightCode, const std::string& rightKey, int rightState);

    const std::map<std::string, engine::Widget*>& getSwitches() const { return switches; }

protected:
    SettingTranslationListLayer() = default;

private:
    std::map<std::string, engine::Widget*> switches;
    engine::Widget* itemTemplate = nullptr;
};

class SettingTranslationLayer : public TouchChainMiddleLayer {
public:
    static SettingTranslationLayer* create();
    ~SettingTranslationLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;
    MainScene* getMainScene() const;
    SettingTranslationListLayer* getList() const { return list; }

protected:
    SettingTranslationLayer();

private:
    engine::Widget* frameWidget = nullptr;
    engine::ColorLayer* dimLayer = nullptr;
    SettingTranslationListLayer* list = nullptr;
};
