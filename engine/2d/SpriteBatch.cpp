/*
 * Flattens the tree of sprites under a batch into one list of quads and queues it as a single
 * command. Adding a child admits it by texture, then marks the sprites of its whole subtree with
 * the batch pointer; removal and destruction clear that pointer. At draw time the tree is walked
 * afresh, so moves and visibility changes need no bookkeeping here.
 */
#include "2d/SpriteBatch.h"

#include "2d/Sprite.h"
#include "2d/Texture.h"
#include "2d/TextureCache.h"
#include "base/Log.h"
#include "core/ProgramState.h"
#include "core/Renderer.h"

namespace engine {
namespace {

// Plain nodes are walked through as well, so a sprite below a non-sprite child is marked too. A
// null batch detaches the tree.
void setBatchOfTree(Node* node, SpriteBatch* batch) {
    if (auto* sprite = dynamic_cast<Sprite*>(node)) sprite->setBatch(batch);
    for (Node* child : node->getChildren()) setBatchOfTree(child, batch);
}

void collect(const Node* node, const AffineTransform& parent, std::vector<Quad>& out) {
    // An invisible node hides its whole subtree, not just its own quad.
    if (!node->isVisible()) return;
    const AffineTransform transform = parent * node->getNodeToParentTransform();
    forEachInDrawingOrder(
        node->getChildren(), [&](const Node* child) { collect(child, transform, out); },
        [&] {
            const auto* sprite = dynamic_cast<const Sprite*>(node);
            // A sprite without a texture adds no quad, yet its children are still visited. The
            // quad is then copied, so moving its corners into the batch's space leaves the
            // sprite's own quad in local space.
            if (!sprite || !sprite->getTexture()) return;
            Quad quad = sprite->getQuad();
            for (QuadVertex* v : {&quad.bl, &quad.br, &quad.tl, &quad.tr}) v->position = transform.apply(v->position);
            out.push_back(quad);
        });
}

}  // namespace

SpriteBatch* SpriteBatch::create(const std::string& file, std::size_t capacity) {
    Texture* texture = file.empty() ? nullptr : TextureCache::getInstance().addImage(file);
    if (!texture) return nullptr;
    return createWithTexture(texture, capacity);
}

SpriteBatch* SpriteBatch::createWithTexture(Texture* texture, std::size_t capacity) {
    if (!texture) return nullptr;
    auto* batch = new SpriteBatch();
    if (!batch->initWithTexture(texture, capacity)) {
        delete batch;
        return nullptr;
    }
    batch->autorelease();
    return batch;
}

// Children held elsewhere can outlive the batch and would keep a dangling pointer to it. Node's
// destructor runs after this body, so the children are still listed here.
SpriteBatch::~SpriteBatch() {
    for (Node* child : getChildren()) setBatchOfTree(child, nullptr);
    if (texture_) texture_->release();
}

bool SpriteBatch::initWithTexture(Texture* texture, std::size_t capacity) {
    // Both checks come before the retain, so after a failure texture_ is still null and the
    // destructor releases nothing.
    if (!texture || !Node::init()) return false;
    texture->retain();
    texture_ = texture;
    capacity_ = capacity;
    return true;
}

void SpriteBatch::addChild(Node* child, int localZ) {
    auto* sprite = dynamic_cast<Sprite*>(child);
    if (!ENGINE_CHECK(sprite != nullptr, "SpriteBatch: only sprites are added")) return;
    if (sprite->getTexture() && sprite->getTexture() != texture_) {
        ENGINE_CHECK(false, "SpriteBatch: a sprite of another texture");
        return;
    }
    if (!sprite->getTexture()) sprite->setTexture(texture_);
    Node::addChild(child, localZ);
    // The parent is checked in case Node::addChild did not take the child; only a tree really
    // attached here is marked.
    if (child->getParent() == this) setBatchOfTree(child, this);
}

void SpriteBatch::removeChild(Node* child, bool cleanup) {
    // Cleared before the removal, while the child is certainly still alive, and only for a direct
    // child of this batch.
    if (child && child->getParent() == this) setBatchOfTree(child, nullptr);
    Node::removeChild(child, cleanup);
}

void SpriteBatch::removeAllChildrenWithCleanup(bool cleanup) {
    for (Node* child : getChildren()) setBatchOfTree(child, nullptr);
    Node::removeAllChildrenWithCleanup(cleanup);
}

std::vector<Quad> SpriteBatch::collectQuads() const {
    std::vector<Quad> quads;
    const auto& children = getChildren();
    // Starts from identity, not the batch's transform: draw hands that to the command separately,
    // and it would otherwise count twice.
    for (const Node* child : children) collect(child, AffineTransform::identity(), quads);
    return quads;
}

void SpriteBatch::draw(Renderer* renderer, const AffineTransform& transform, uint32_t flags) {
    if (!renderer) return;
    const std::vector<Quad> quads = collectQuads();
    if (quads.empty()) return;
    ProgramState* state = getQuadProgramState();
    command_.init(kDrawCommandOrder, texture_, state, blend_, quads.data(), quads.size(), transform, flags);
    renderer->addCommand(&command_);
}

void SpriteBatch::describe(NodeDescription& out) const {
    Node::describe(out);
    if (texture_) out.images.push_back(texture_->getPath());
}

}  // namespace engine
