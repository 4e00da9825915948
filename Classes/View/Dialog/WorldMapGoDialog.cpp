#include "View/Dialog/WorldMapGoDialog.h"

#include "View/ScreenCreate.h"

WorldMapGoDialog* WorldMapGoDialog::create() {
    return screen_create::zeroFilled<WorldMapGoDialog>([](void* storage) { return new (storage) WorldMapGoDialog(); });
}

bool WorldMapGoDialog::init() { return TouchChainNodeLayer::init(); }

bool WorldMapGoDialog::onClick(engine::Touch* /*touch*/) { return false; }
