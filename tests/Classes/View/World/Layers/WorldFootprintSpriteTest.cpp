/*
 * Checks a footprint trail: a batch sprite placed between two points, and the cells under it that
 * cover its length with slices of one repeating picture. Lengths of cells are in picture pixels,
 * while the batch's end points and distance are in scene units; kTrailScale converts the first
 * into the second. The tests build a trail, collect its cells with cellsOf and read their geometry
 * at once, but for scrolling and fade uniforms they first put the trail into the scene and step
 * frames. Speed, colour and fade flags are set on the batch and read back from the cells.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "../../ShaderStage.h"
#include "2d/TextureCache.h"
#include "View/World/Layers/WorldFootprintBatchSprite.h"
#include "View/World/Layers/WorldFootprintSpriteCell.h"
#include "core/ShaderProgram.h"

namespace shader_test {
namespace {

// The footprint picture of the bundle is 64 x 32; a trail 15 high scales it by 15 / 32.
constexpr float kImageWidth = 64;
constexpr float kImageHeight = 32;
// Scene units per picture pixel: a full cell of 15360 picture pixels covers 15360 x 15 / 32 = 7200
// units.
constexpr float kTrailScale = 15.0f / 32.0f;

using FootprintSpriteTest = ShaderStage;

// Returns the cells in child order, which the tests rely on as start-to-end order when they index
// them or take back() as the far end. Children of another type are skipped. The batch is
// dereferenced unchecked, so callers assert it is not null first.
std::vector<WorldFootprintSpriteCell*> cellsOf(const WorldFootprintBatchSprite* batch) {
    std::vector<WorldFootprintSpriteCell*> cells;
    for (engine::Node* child : batch->getChildren()) {
        if (auto* cell = dynamic_cast<WorldFootprintSpriteCell*>(child)) cells.push_back(cell);
    }
    return cells;
}

// A horizontal trail whose length is `pixels` picture pixels.
WorldFootprintBatchSprite* trailOf(int pixels, float speed = 20) {
    // The end point is scaled down because the batch divides its distance by the scale again: 1000
    // picture pixels are 468.75 units here, and come back as a cell 1000 wide.
    return WorldFootprintBatchSprite::create(engine::Vec2(100, 200), engine::Vec2(100 + pixels * kTrailScale, 200), 15,
                                             speed);
}

// A full cell is 15360 wide, which is 240 whole pictures of 64, so the next cell starts at the
// same phase of the pattern and the seam does not show. For 40000 that gives two full cells and a
// rest of 40000 - 30720 = 9280. The count is length / 15360 rounded down, plus one, so even a
// trail of length 0 has a cell.
TEST_F(FootprintSpriteTest, TrailIsCutIntoCellsOfAtMostFifteenThousandPixelsEndToEnd) {
    struct Case {
        int length;
        std::vector<std::pair<float, float>> cells;  // width, x
    };
    const std::vector<Case> cases = {
        {1000, {{1000, 0}}},
        {20000, {{15360, 0}, {4640, 15360}}},
        {40000, {{15360, 0}, {15360, 15360}, {9280, 30720}}},
        // A trail ending on a full chunk keeps that cell whole; the next one is empty.
        {15360, {{15360, 0}, {0, 15360}}},
        {0, {{0, 0}}},
        {63, {{63, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        WorldFootprintBatchSprite* batch = trailOf(c.length);
        ASSERT_NE(batch, nullptr);
        const std::vector<WorldFootprintSpriteCell*> cells = cellsOf(batch);
        // Must be an assert: the loop below indexes c.cells by the number of cells found.
        ASSERT_EQ(cells.size(), c.cells.size());
        for (std::size_t i = 0; i < cells.size(); ++i) {
            EXPECT_FLOAT_EQ(cells[i]->getWindowRect().size.width, c.cells[i].first);
            EXPECT_FLOAT_EQ(cells[i]->getWindowRect().size.height, kImageHeight);
            // The texture rectangle is as wide as the window, even where that exceeds the 64 pixel
            // picture; the repeat wrap mode fills the rest.
            EXPECT_FLOAT_EQ(cells[i]->getTextureRect().size.width, c.cells[i].first);
            EXPECT_FLOAT_EQ(cells[i]->getPositionX(), c.cells[i].second);
            EXPECT_FLOAT_EQ(cells[i]->getPositionY(), 0);
            EXPECT_FLOAT_EQ(cells[i]->getAnchorPoint().x, 0);
            EXPECT_FLOAT_EQ(cells[i]->getAnchorPoint().y, 0.5f);
            EXPECT_FLOAT_EQ(cells[i]->getSpScale(), kTrailScale);
            EXPECT_FLOAT_EQ(cells[i]->getHalfTextureWidth(), kImageWidth / 2);
            EXPECT_EQ(cells[i]->getTexture(), batch->getTexture());
        }
    }
}

TEST_F(FootprintSpriteTest, TrailStandsAtItsStartTurnedTowardsItsEndAndDrawsNothingItself) {
    struct Case {
        engine::Vec2 end;
        float rotation;  // clockwise degrees
    };
    const engine::Vec2 start(300, 300);
    const std::vector<Case> cases = {
        {engine::Vec2(400, 300), 0}, {engine::Vec2(300, 400), 270}, {engine::Vec2(200, 300), 180},
        {engine::Vec2(300, 200), 90}, {engine::Vec2(400, 400), 315},
    };
    for (const Case& c : cases) {
        WorldFootprintBatchSprite* batch = WorldFootprintBatchSprite::create(start, c.end, 15, 20);
        ASSERT_NE(batch, nullptr);
        // Rotation is clockwise while y points up, so an end straight above the start is -90
        // degrees. Adding 360 before fmod brings negative angles into the range of the table, here
        // 270.
        EXPECT_NEAR(std::fmod(batch->getRotation() + 360.0f, 360.0f), c.rotation, 1e-3) << c.end.x << "," << c.end.y;
        EXPECT_EQ(batch->getPosition(), start);
        EXPECT_FLOAT_EQ(batch->getScale(), kTrailScale);
        EXPECT_EQ(batch->getTextureRect(), engine::Rect(0, 0, 0, 0));
        EXPECT_EQ(batch->getContentSize(), engine::Size(0, 0));
        EXPECT_FLOAT_EQ(batch->getAnchorPoint().y, 0.5f);
        const float dx = c.end.x - start.x;
        const float dy = c.end.y - start.y;
        // The distance stays in scene units; it is not divided by the scale as the cell widths
        // are.
        EXPECT_FLOAT_EQ(batch->getDistance(), std::sqrt(dx * dx + dy * dy));
        // The last cell's far end lies on the end point.
        const WorldFootprintSpriteCell* last = cellsOf(batch).back();
        // The batch has no parent here, so its own position, rotation and scale are the whole
        // transform, and a point in picture pixels lands directly in the coordinates of c.end.
        const engine::Vec2 far = batch->convertToWorldSpace(
            engine::Vec2(last->getPositionX() + last->getWindowRect().size.width, 0));
        EXPECT_NEAR(far.x, c.end.x, 0.5f);
        EXPECT_NEAR(far.y, c.end.y, 0.5f);
    }
    // The picture repeats and is sampled smoothly.
    const engine::Texture::TexParams& params =
        engine::TextureCache::getInstance().addImage(WorldFootprintSpriteCell::kTextureFile)->getTexParameters();
    EXPECT_EQ(params.wrapS, engine::Texture::kRepeat);
    EXPECT_EQ(params.wrapT, engine::Texture::kRepeat);
    EXPECT_EQ(params.minFilter, engine::Texture::kLinear);
    EXPECT_EQ(params.magFilter, engine::Texture::kLinear);
}

TEST_F(FootprintSpriteTest, CellsScrollTheirWindowOnlyOnTheStageAndWrapWithoutAJump) {
    WorldFootprintBatchSprite* batch = trailOf(1000, 20);
    ASSERT_NE(batch, nullptr);
    // Held by the test while it is off the stage.
    batch->retain();
    // The cell is owned by the batch, so this pointer stays good after removal only because the
    // batch is retained until the last line.
    WorldFootprintSpriteCell* cell = cellsOf(batch).front();
    step(0.5f, 2);
    EXPECT_FLOAT_EQ(cell->getProgress(), 0);
    EXPECT_FLOAT_EQ(cell->getTextureRect().origin.x, 0);

    scene->addChild(batch);
    // 20 px/s over a half width of 32: 0.3125 of the cycle per half second,
    // the window moving 2 x 20 picture pixels a second.
    const std::vector<std::pair<float, float>> expected = {
        {0.3125f, -20}, {0.625f, -40}, {0.9375f, -60}, {0.25f, -16}, {0.5625f, -36}};
    // The fourth step wraps: 0.9375 + 0.3125 = 1.25 becomes 0.25, and the origin goes to -0.25 x
    // 64 = -16 instead of -80. The two differ by exactly one picture width, so the repeated
    // picture looks the same.
    for (const auto& [progress, origin] : expected) {
        step(0.5f);
        EXPECT_NEAR(cell->getProgress(), progress, 1e-5);
        EXPECT_FLOAT_EQ(cell->getTextureRect().origin.x, origin);
        EXPECT_FLOAT_EQ(cell->getTextureRect().size.width, 1000);
    }
    batch->removeFromParent();
    const float stopped = cell->getProgress();
    // Three more frames without a parent must leave the progress where it was, neither advanced
    // nor reset.
    step(0.5f, 3);
    EXPECT_FLOAT_EQ(cell->getProgress(), stopped);
    batch->release();
}

TEST_F(FootprintSpriteTest, CellsSetTheirOwnFadeUniformsEachFrame) {
    // Long enough for two cells, since the point is that each has a program state of its own: with
    // a shared one, the second cell's fppos would overwrite the first's.
    WorldFootprintBatchSprite* batch = trailOf(20000);
    ASSERT_NE(batch, nullptr);
    scene->addChild(batch);
    batch->setUseOpacity(1);
    batch->setUseReverse(1);
    step(1 / 30.0f);
    const std::vector<WorldFootprintSpriteCell*> cells = cellsOf(batch);
    ASSERT_EQ(cells.size(), 2u);
    ASSERT_NE(cells[0]->getProgramState(), nullptr);
    EXPECT_NE(cells[0]->getProgramState(), cells[1]->getProgramState());
    for (const WorldFootprintSpriteCell* cell : cells) {
        engine::ProgramState* state = cell->getProgramState();
        // The -1 is the fallback for a uniform that was not set, so a missing one cannot pass as 0
        // or 1.
        EXPECT_EQ(state->getUniformInt("fpopacity", -1), 1);
        EXPECT_EQ(state->getUniformInt("fpreverse", -1), 1);
        // A 960 pixel wide window at zoom 1: 256 map pixels are 384 window pixels.
        EXPECT_FLOAT_EQ(state->getUniformFloat("fpdistance"), 1.0f / 384.0f);
        EXPECT_EQ(cell->getUseOpacity(), 1);
        EXPECT_EQ(cell->getUseReverse(), 1);
    }
    // Each cell's own start on the screen.
    EXPECT_EQ(cells[0]->getProgramState()->getUniformVec2("fppos"), engine::Vec2(100, 200));
    const engine::Vec2 second = cells[1]->getProgramState()->getUniformVec2("fppos");
    // 100 + 7200 = 7300: the second cell's start, taken through the batch's scale.
    EXPECT_NEAR(second.x, 100 + 15360 * kTrailScale, 1e-2);
    EXPECT_NEAR(second.y, 200, 1e-2);

    // Changing one flag reaches the cells at the next frame and leaves the other flag as it was.
    batch->setUseOpacity(0);
    step(1 / 30.0f);
    EXPECT_EQ(cells[1]->getProgramState()->getUniformInt("fpopacity", -1), 0);
    EXPECT_EQ(cells[1]->getProgramState()->getUniformInt("fpreverse", -1), 1);
}

TEST_F(FootprintSpriteTest, SpeedChangesBelowAThousandthLeaveTheCellsAlone) {
    struct Case {
        float to;
        float expected;
    };
    // A change of 0.0005 either way is ignored and the old speed kept, while 0.01 is taken over.
    // Zero is an ordinary value that stops the scrolling, not a request to keep the speed.
    const std::vector<Case> cases = {{20.0005f, 20}, {19.9995f, 20}, {20.01f, 20.01f}, {40, 40}, {0, 0}};
    for (const Case& c : cases) {
        WorldFootprintBatchSprite* batch = trailOf(20000, 20);
        ASSERT_NE(batch, nullptr);
        batch->changeUpdatingSpeed(c.to);
        EXPECT_FLOAT_EQ(batch->getSpeed(), c.expected) << c.to;
        for (const WorldFootprintSpriteCell* cell : cellsOf(batch)) EXPECT_FLOAT_EQ(cell->getSpeed(), c.expected);
    }
}

TEST_F(FootprintSpriteTest, ColourReachesTheBatchAndEveryCell) {
    WorldFootprintBatchSprite* batch = trailOf(20000);
    ASSERT_NE(batch, nullptr);
    batch->setColor(engine::Color3B(255, 0, 0));
    EXPECT_EQ(batch->getColor(), engine::Color3B(255, 0, 0));
    for (const WorldFootprintSpriteCell* cell : cellsOf(batch)) {
        EXPECT_EQ(cell->getColor(), engine::Color3B(255, 0, 0));
        // The vertex colour is checked as well as the property, because the quad is what gets
        // drawn.
        EXPECT_EQ(cell->getQuad().tl.color.r, 255);
        EXPECT_EQ(cell->getQuad().tl.color.g, 0);
    }
}

TEST_F(FootprintSpriteTest, FadeShaderOfTheBundleCompilesWithItsUniforms) {
    WorldFootprintSpriteCell* cell = WorldFootprintSpriteCell::create(20, 32, engine::Rect(0, 0, 100, 32));
    ASSERT_NE(cell, nullptr);
    engine::ShaderProgram* program = cell->getProgramState()->getProgram();
    ASSERT_NE(program, nullptr);
    EXPECT_TRUE(program->isLinked());
    EXPECT_EQ(program->getVertexSource(), engine::ShaderProgram::kPositionTextureColorNoMvpVertex);
    // Matched as literal text, so a change of spacing in the shader's declarations fails here even
    // if it compiles.
    for (const char* declaration :
         {"uniform vec2 fppos;", "uniform int fpopacity;", "uniform int fpreverse;", "uniform float fpdistance;"}) {
        EXPECT_NE(program->getFragmentSource().find(declaration), std::string::npos) << declaration;
    }
}

TEST_F(FootprintSpriteTest, ARecreatedRendererRebuildsEachCellsProgramKeepingItsUniforms) {
    WorldFootprintBatchSprite* batch = trailOf(20000);
    ASSERT_NE(batch, nullptr);
    scene->addChild(batch);
    batch->setUseOpacity(1);
    step(1 / 30.0f);
    for (const WorldFootprintSpriteCell* cell : cellsOf(batch)) {
        engine::ProgramState* state = cell->getProgramState();
        engine::ShaderProgram* program = state->getProgram();
        // Read anew for each cell, because the renderer is recreated inside the loop: the second
        // cell's program has already been linked again once by the first pass. The source is
        // copied for comparison after the rebuild.
        const int links = program->getLinkCount();
        const std::string fragment = program->getFragmentSource();
        recreateRenderer();
        EXPECT_EQ(cell->getProgramState(), state);
        EXPECT_EQ(program->getLinkCount(), links + 1);
        EXPECT_TRUE(program->isLinked());
        EXPECT_EQ(program->getFragmentSource(), fragment);
        EXPECT_EQ(state->getUniformInt("fpopacity", -1), 1);
    }
}

// A plain TEST, without the ShaderStage fixture and its set-up. Both factories must return null,
// and the count of live nodes shows that no half-built batch or cell is left behind.
TEST(FootprintSpriteMissingPicture, FactoriesGiveNothingWithoutThePicture) {
    EXPECT_EQ(WorldFootprintBatchSprite::create(engine::Vec2(0, 0), engine::Vec2(100, 0), 15, 20), nullptr);
    EXPECT_EQ(WorldFootprintSpriteCell::create(20, 32, engine::Rect(0, 0, 100, 32)), nullptr);
    EXPECT_EQ(engine::Node::liveNodeCount(), 0u);
}

}  // namespace
}  // namespace shader_test
