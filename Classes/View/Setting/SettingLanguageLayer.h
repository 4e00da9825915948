#pragma once
// The display language: four rows (Simplified and Traditional Chinese,
// English, Russian), the language in use captioned "B100156". A tap on a
// row's button stores the choice on the device ("qwn_show_language"), tells
// the server ("setting") and restarts the game in it through the loading
// scene. Made by create() (null when init fails); the main scene owns it
// once it is added. GL thread only.

#include <map>
#include <string>

#include "View/Setting/SettingMiddleRowList.h"
#include "View/TouchChainMiddleLayer.h"

namespace engine {
class ColorLayer;
class Widget;
}  // namespace engine
class MainScene;

class SettingLanguageListLayer : public SettingMiddleRowList {
public:
    static constexpr const char* kLanguageKey = "qwn_show_language";
    struct Language {
        const char* code = nullptr;
        const char* flag = nullptr;
        const char* nameKey = nullptr;
    };
    static const Language kLanguages[4];

    static SettingLanguageListLayer* create();
    ~SettingLanguageListLayer() override;
    bool init() override;
    bool onClick(engine::Touch* touch) override;

    engine::Widget* createItem(engine::Widget* templateRow, const std::string& flag, const std::string& nameKey,
                               const std::string& buttonKey, int index);
    // The stored choice, else the platform's language.
    static std::string currentLanguage();

    const std::map<int, engine::Widget*>& getRows() const { return rows; }

protected:
    SettingLanguageListLayer() = default;

private:
    std::map<int, engine::Widget*> rows;
};

class SettingLanguageLayer : public TouchChainMiddleLayer {
public:
    static SettingLanguageLayer* create();
    ~SettingLanguageLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;
    MainScene* getMainScene() const;
    SettingLanguageListLayer* getList() const { return list; }

protected:
    SettingLanguageLayer();

private:
    engine::Widget* frameWidget = nullptr;
    engine::ColorLayer* dimLayer = nullptr;
    SettingLanguageListLayer* list = nullptr;
};
