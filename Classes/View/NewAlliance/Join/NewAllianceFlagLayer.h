#pragma once
// The editor of an alliance flag: a shape (1-6), a colour (1-8, the flag
// colour table) and an icon (1-10), each picked with left and right arrows in
// its row while a preview draws the flag. In creation mode (updateFlag) the
// action button hands the chosen flag to the opener's callback and closes; in
// own-alliance mode (updateMyAllianceFlag) it checks the member's privilege
// and opens the paid confirmation page when the flag changed.
//
// Made by create() (null when init fails); the main scene owns the editor
// under its tag once it is added, and each opening after a close builds a new
// one. Every member starts from its default. GL thread only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "View/NewAlliance/Join/OpenerCallback.h"
#include "View/ScrollLayer.h"
#include "View/TouchChainMiddleLayer.h"

namespace engine {
class Widget;
}

namespace alliance_flag {

// The function id of changing the alliance's flag in the rank table.
constexpr int kChangeFlagFunction = 1613;
// Draws a flag into three image children: the shape background, the shape's
// colour layer tinted with the flag colour (any colour outside the table
// draws the first) and the icon.
void draw(engine::Widget* root, const std::string& shapeImage, const std::string& colourImage,
          const std::string& iconImage, int shape, int colour, int icon);
// The shape background, the shape's colour layer and the icon image names.
std::string shapeImage(int shape);
std::string colourImage(int shape);
std::string iconImage(int icon);
// Tints the named child with flag colour (1-based); outside the table the first.
void tint(engine::Widget* root, const std::string& name, int colour);

}  // namespace alliance_flag

class NewAllianceFlagListLayer : public ScrollLayer {
public:
    static NewAllianceFlagListLayer* create();

    ~NewAllianceFlagListLayer() override;
    bool init() override;
    // The arrows of the three rows; true when a row was hit.
    bool onClick(engine::Touch* touch) override;

    int getFlagShape() const { return flagShape; }
    int getFlagColor() const { return flagColor; }
    int getFlagIcon() const { return flagIcon; }
    void updateFlag(int shape, int colour, int icon);
    // Select one value; a value outside 1..count is ignored.
    void showFlagShape(int shape);
    void showFlagColor(int colour);
    void showFlagIcon(int icon);

    engine::Widget* getDesign() const { return design; }

    // Called with the value each time one is selected (the same one again too).
    std::function<void(int)> onFlagShapeChanged = [](int) {};
    std::function<void(int)> onFlagColorChanged = [](int) {};
    std::function<void(int)> onFlagIconChanged = [](int) {};

    static constexpr const char* kDesignLayout = "new/alliance_flagdesign_1";
    static constexpr float kDesignHeight = 740;

protected:
    NewAllianceFlagListLayer();

private:
    struct RowChoice;
    void select(const RowChoice& row, int n);

    engine::Widget* design = nullptr;
    engine::Widget* shapeRow = nullptr;
    engine::Widget* colourRow = nullptr;
    engine::Widget* iconRow = nullptr;
    std::vector<int> shapeChoices;
    std::vector<int> iconChoices;
    int flagShape = -1;
    int flagColor = -1;
    int flagIcon = -1;
};

class NewAllianceFlagLayer : public TouchChainMiddleLayer {
public:
    using SetFlagCallback = OpenerCallback<int, int, int>;

    static NewAllianceFlagLayer* create();

    ~NewAllianceFlagLayer() override;
    bool onClick(engine::Touch* touch) override;
    bool init() override;

    // Creation mode, opened with the form's flag.
    void updateFlag(int shape, int colour, int icon);
    // Own-alliance mode, opened with the own alliance's flag.
    void updateMyAllianceFlag();
    // Replaces an earlier callback. With the opener's life token the flag
    // reaches the opener only while it is open.
    void setSetFlagCallFunc(SetFlagCallback::Function callback) { setFlagCallback.set(std::move(callback)); }
    void setSetFlagCallFunc(SetFlagCallback::Function callback, std::weak_ptr<const void> openerLife) {
        setFlagCallback.set(std::move(callback), std::move(openerLife));
    }
    bool isFlagChanged() const;
    void changeButtonText(const std::string& key);
    // The list's callbacks: the action button is bright exactly while the flag
    // differs from the opening one (the look only; it always responds).
    void onFlagShapeChanged(int shape);
    void onFlagColorChanged(int colour);
    void onFlagIconChanged(int icon);

    bool isOwnAllianceMode() const { return ownAllianceMode; }
    NewAllianceFlagListLayer* getList() const { return list; }
    engine::Widget* getActionButton() const { return actionButton; }
    int getShape() const;
    int getColour() const;
    int getIcon() const;


protected:
    NewAllianceFlagLayer() = default;

private:
    void refreshActionLook();
    // Creation mode's action: the chosen flag to the callback, then close.
    void confirmChosenFlag();
    void enter(bool ownAlliance, int shape, int colour, int icon, const char* buttonKey);

    NewAllianceFlagListLayer* list = nullptr;
    engine::Widget* background = nullptr;
    engine::Widget* bottomPanel = nullptr;
    engine::Widget* actionButton = nullptr;
    bool ownAllianceMode = false;
    int openingShape = 0;
    int openingColour = 0;
    int openingIcon = 0;
    SetFlagCallback setFlagCallback;
};
