#pragma once
// Opens the quest entrance and names the icons of the quest types. The flag
// follows the life of the quest entrance screen (true from its init to its
// destruction), so that a second opening refreshes the open screen instead.
//
// GL thread only. Every reset of the engine gives a fresh controller.

#include <string>

class TaskController {
public:
    // Posted, without an object, when the entrance is asked for while open.
    static constexpr const char* kRefreshTaskEntrance = "ui_refresh_task_entrace_layer";

    // The process-wide instance, made once on first call; null only when it
    // could not be allocated.
    static TaskController* getInstance();

    TaskController(const TaskController&) = delete;
    TaskController& operator=(const TaskController&) = delete;

    virtual ~TaskController() = default;
    virtual bool isTaskEntranceOpened() const { return entranceOpened_; }
    virtual void setTaskEntranceOpened(bool opened) { entranceOpened_ = opened; }

    // 0 hero, 1 alliance, 2 VIP, any other the city's icon.
    static std::string getTaskTypeIcon(int type);
    // With the entrance open, posts the refresh; else, on the running main
    // scene, closes every screen, opens the entrance on top with its list
    // asked for, and logs the operation "task".
    void openTaskEntranceLayer();

    // Clears the flag.
    void init();

private:
    TaskController() = default;

    bool entranceOpened_ = false;
};
