#pragma once
// The picker of an alliance's language: a list of the language names of the
// fixed language table with one mark, and the screen around it whose confirm
// button hands the chosen (text key, code) back to its opener and closes.
// The list is also used alone by other screens, which select a code in it
// right after creating it and read the selection on their own confirm.
//
// Made by create() (null when init fails); the main scene owns the screen
// under its tag once it is added, and each opening builds a new one. The
// constructors set the whole initial state. GL thread only.

#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "View/NewAlliance/Join/OpenerCallback.h"
#include "View/ScrollLayer.h"
#include "View/TouchChainMiddleLayer.h"

namespace engine {
class Widget;
}

namespace alliance_language {

// A language of the table: the text key of its name and the code the server
// takes. Codes that share a name follow the first one of that name.
struct Entry {
    const char* textKey = nullptr;
    const char* code = nullptr;
};
// The table in list order, "all" first.
const std::vector<Entry>& entries();

}  // namespace alliance_language

class NewAllianceLanguageScrollLayer : public ScrollLayer {
public:
    static NewAllianceLanguageScrollLayer* create();

    ~NewAllianceLanguageScrollLayer() override;
    bool init() override;
    // Moves the mark to the tapped row; true when a row was hit.
    bool onClick(engine::Touch* touch) override;

    engine::Widget* createItem(engine::Widget* row, int index, const std::string& textKey);
    // (text key, code) of the selected entry; two empty texts without one.
    std::pair<std::string, std::string> getSelectLanguageCode() const;
    // Selects the first entry of the code (or of the name) whose name has a
    // row and marks that row; nothing for a code or key the table lacks.
    void setCurSelectLanguageCode(const std::string& code);
    void setCurSelectLanguage(const std::string& textKey);

    int getSelectedIndex() const { return selectedIndex; }
    // The row of the name; null when the name has no row.
    engine::Widget* getRow(const std::string& textKey) const;
    const std::map<std::string, engine::Widget*>& getRows() const { return rowsByKey; }

    static constexpr const char* kRowLayout = "new/league_new_league10_1";
    static constexpr float kRowHeight = 50;

protected:
    NewAllianceLanguageScrollLayer() = default;

private:
    void selectFirst(bool byCode, const std::string& value);
    void markRow(const std::string& textKey, bool marked);

    // Ordered by text key: the tap test walks them in that order.
    std::map<std::string, engine::Widget*> rowsByKey;
    int selectedIndex = -1;
    std::vector<std::pair<std::string, std::string>> languageEntries;
    std::unordered_map<std::string, std::string> shownKeys;
};

class NewAllianceLanguageLayer : public TouchChainMiddleLayer {
public:
    // The chosen text key and code, in this order.
    using LanguageCallback = OpenerCallback<const std::string&, const std::string&>;

    static NewAllianceLanguageLayer* create();

    ~NewAllianceLanguageLayer() override;
    bool onClick(engine::Touch* touch) override;
    bool init() override;

    // Replaces an earlier callback. With the opener's life token the result
    // reaches the opener only while it is open.
    void setLanguageFunc(LanguageCallback::Function callback) { selectionCallback.set(std::move(callback)); }
    void setLanguageFunc(LanguageCallback::Function callback, std::weak_ptr<const void> openerLife) {
        selectionCallback.set(std::move(callback), std::move(openerLife));
    }
    void setCurSelectLanguageCode(const std::string& code);
    void setCurSelectLanguage(const std::string& textKey);

    NewAllianceLanguageScrollLayer* getLanguageList() const { return languageList; }
    engine::Widget* getConfirmButton() const { return confirmButton; }

    static constexpr const char* kTitlePanelLayout = "new/league_new_league09_1";

protected:
    NewAllianceLanguageLayer() = default;

private:
    engine::Widget* titlePanel = nullptr;
    NewAllianceLanguageScrollLayer* languageList = nullptr;
    LanguageCallback selectionCallback;
    engine::Widget* bottomBar = nullptr;
    engine::Widget* confirmButton = nullptr;
    engine::Widget* background = nullptr;
};
