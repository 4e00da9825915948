#include "View/UIPoolManager.h"

UIPoolManager* UIPoolManager::getInstance() {
    static UIPoolManager instance;
    return &instance;
}

void UIPoolManager::recycleWidget(engine::Widget*) {}
