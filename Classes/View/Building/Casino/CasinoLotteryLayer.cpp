#include "View/Building/Casino/CasinoLotteryLayer.h"

#include "View/ScreenCreate.h"

CasinoLotteryLayer* CasinoLotteryLayer::create() {
    return screen_create::zeroFilled<CasinoLotteryLayer>(
        [](void* storage) { return new (storage) CasinoLotteryLayer(); });
}

bool CasinoLotteryLayer::init() { return TouchChainMiddleLayer::init(); }

bool CasinoLotteryLayer::onClick(engine::Touch* /*touch*/) { return false; }

void CasinoLotteryLayer::updateCasino(int id) { casinoId = id; }
