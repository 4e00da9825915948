#pragma once
// One step of the tutorial table "tutorialx", the step table in id order and the
// questions the game asks about the tutorial: is the player in the new-user
// tutorial, is the tutorial enforced right now. The table is written once by the
// table load and only read afterwards.
// Any thread: the table is filled once by the table load's thread, then read on the GL thread.

#include "Constants/RowTable.h"
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "base/Value.h"

class NewTutorialConfig;
using NewTutorialConfigMap = std::map<int, std::shared_ptr<NewTutorialConfig>>;

// Final: records are freed through their own type, so no virtual destructor is needed.
class NewTutorialConfig final {
public:
    static constexpr const char* TABLE_NAME = "tutorialx";

    enum UIButtonAlign : int32_t { UI_BUTTON_ALIGN_0 = 0, UI_BUTTON_ALIGN_1 = 1 };

    // Where a step's screen button lives.
    struct TutorialUIButtonInfo {
        std::string screenClass;
        std::string widgetKey;
        std::string childPath;
        std::string buttonName;
        UIButtonAlign align = UI_BUTTON_ALIGN_0;
    };
    using TutorialUIButtonInfoMap = std::unordered_map<std::string, TutorialUIButtonInfo>;

    NewTutorialConfig() = default;

    virtual int getId() const;
    virtual void setId(int id);
    virtual int getNext() const;
    virtual void setNext(int next);
    virtual int getType() const;
    virtual void setType(int type);
    virtual std::string getCamera() const;
    virtual void setCamera(std::string camera);
    virtual std::string getMove() const;
    virtual void setMove(std::string move);
    virtual std::string getCartoon() const;
    virtual void setCartoon(std::string cartoon);
    virtual std::string getTipsContent() const;
    virtual void setTipsContent(std::string tipsContent);
    virtual std::string getTipsXY() const;
    virtual void setTipsXY(std::string tipsXY);
    virtual std::string getPlotContent() const;
    virtual void setPlotContent(std::string plotContent);
    virtual std::string getPlotImage() const;
    virtual void setPlotImage(std::string plotImage);
    virtual std::string getPlotXY() const;
    virtual void setPlotXY(std::string plotXY);
    virtual std::string getArrow() const;
    virtual void setArrow(std::string arrow);
    virtual std::string getZoomArea() const;
    virtual void setZoomArea(std::string zoomArea);
    virtual int getTypeArea() const;
    virtual void setTypeArea(int typeArea);
    virtual std::string getArea() const;
    virtual void setArea(std::string area);
    virtual int getLag() const;
    virtual void setLag(int lag);
    virtual std::string getResponse() const;
    virtual void setResponse(std::string response);
    virtual float getShade() const;
    virtual void setShade(float shade);
    virtual int getForce() const;
    virtual void setForce(int force);
    virtual int getKey() const;
    virtual void setKey(int key);
    virtual int getMark() const;
    virtual void setMark(int mark);
    virtual std::string getPrecondition() const;
    virtual void setPrecondition(std::string precondition);
    virtual int getJumpIfTrue() const;
    virtual void setJumpIfTrue(int jumpIfTrue);
    virtual int getJumpIfFalse() const;
    virtual void setJumpIfFalse(int jumpIfFalse);
    virtual std::string getTrigger() const;
    virtual void setTrigger(std::string trigger);
    virtual std::string getCommand() const;
    virtual void setCommand(std::string command);

    // Reads the 26 keys in field order, each with its default when absent.
    void fromValueMap(RowView row);

    bool isNewUser() const;
    bool isTrigger() const;
    bool isGoTo() const;
    bool isForce() const;
    bool isMark() const;
    bool isCamera() const;
    bool isCartoon() const;
    bool isDialogue() const;
    bool isTip() const;
    bool isLag() const;
    bool isShade() const;
    bool isLimit() const;
    bool isUILimit() const;
    bool isCityLimit() const;
    bool isWorldLimit() const;
    bool isViewAreaLimit() const;

    // Adds one record per row of "tutorialx" to the step table; the first
    // record of an id stays.
    static void loadNewTutorialConfig();

    // A copy of the step table, so callers cannot change it.
    static NewTutorialConfigMap getNewTutorialConfigs();
    static std::shared_ptr<NewTutorialConfig> getNewTutorialConfig(int id);
    // The lowest-id step with exactly that trigger name, whatever its type.
    static std::shared_ptr<NewTutorialConfig> getNewTutorialConfigByTrigger(const std::string& name);
    // The lowest-id new-user step at or after the player's guide step.
    static std::shared_ptr<NewTutorialConfig> getCurrentNewUserTutorial();
    // The player's general exists, is at level 2 or lower, and a new-user step remains.
    static bool isInNewUserTutorial();
    // In the new-user tutorial, or the step being played now is forced.
    static bool isInEnforcedTutorial();
    static const TutorialUIButtonInfoMap& getTutorialUIButtonInfos();

    static const TutorialUIButtonInfoMap tutorialUIButtonInfos;

private:
    friend class ConfigManager;
    // Empties the step table: the engine's reset, through the table manager.
    static void clearNewTutorialConfigs();

    int _id = 0;
    int _next = 0;
    int _type = 0;
    std::string _camera;
    std::string _move;
    std::string _cartoon;
    std::string _tipsContent;
    std::string _tipsXY;
    std::string _plotContent;
    std::string _plotImage;
    std::string _plotXY;
    std::string _arrow;
    std::string _zoomArea;
    int _typeArea = 0;
    std::string _area;
    int _lag = 0;
    std::string _response;
    float _shade = 0.0f;
    int _force = 0;
    int _key = 0;
    int _mark = 0;
    std::string _precondition;
    int _jumpIfTrue = 0;
    int _jumpIfFalse = 0;
    std::string _trigger;
    std::string _command;
};
