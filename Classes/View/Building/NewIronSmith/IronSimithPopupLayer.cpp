#include "View/Building/NewIronSmith/IronSimithPopupLayer.h"

#include "View/ScreenCreate.h"

IronSimithPopupLayer* IronSimithPopupLayer::create() {
    return screen_create::zeroFilled<IronSimithPopupLayer>(
        [](void* storage) { return new (storage) IronSimithPopupLayer(); });
}

bool IronSimithPopupLayer::init() { return TouchChainMiddleLayer::init(); }

bool IronSimithPopupLayer::onClick(engine::Touch* /*touch*/) { return false; }

void IronSimithPopupLayer::close() {
    if (onClosed) onClosed();
    setVisible(false);
    setTouchChainEnabled(false);
    onHide();
}
