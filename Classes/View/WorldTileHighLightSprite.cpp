/*
 * Keeps each diamond value in a field for the getters and passes it on as a shader uniform.
 */
#include "View/WorldTileHighLightSprite.h"

void WorldTileHighLightSprite::setCenter(const engine::Vec2& center) {
    diamondCenter = center;
    setUniformVec2("diamond_center", center);
}

void WorldTileHighLightSprite::setRect(const engine::Vec2& rect) {
    diamondRect = rect;
    setUniformVec2("diamond_rect", rect);
}
