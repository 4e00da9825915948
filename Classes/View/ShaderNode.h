#pragma once
// A node that draws one window-sized quad through a program of its own, built
// from a vertex and a fragment shader file (the tutorial's veils). The quad is
// the window's size when the node was made, from (0, 0) in the node's space;
// centred in the window the node covers it. When the GL context comes back
// ("event_renderer_recreated", heard while the node is on the stage) the
// program is built again from the files, in a new program state: its owner
// sets the parameters again when it next shows the node.
//
// GL thread only.

#include <string>

#include "2d/Node.h"
#include "core/CustomCommand.h"

class ShaderNode : public engine::Node {
public:
    static constexpr const char* kPositionAttribute = "a_position";

    // Autoreleased.
    static ShaderNode* shaderNodeWithVertex(const std::string& vertexFile, const std::string& fragmentFile);

    ShaderNode() = default;
    ~ShaderNode() override;

    // Always true; without a readable shader the node has no program state.
    bool initWithVertex(const std::string& vertexFile, const std::string& fragmentFile);
    // Builds the program (the standard position-texture-colour vertex shader
    // with the model-view-projection for an empty vertex name) and makes its
    // program state the node's.
    void loadShaderVertex(const std::string& vertexFile, const std::string& fragmentFile);

    const engine::Size& getQuadSize() const { return quadSize; }
    // The two triangles of the quad, x and y of six vertices.
    const float* getQuadVertices() const { return vertices; }

    void draw(engine::Renderer* renderer, const engine::AffineTransform& transform, uint32_t flags) override;

private:
    void onDraw(engine::Renderer* renderer, const engine::AffineTransform& transform);

    std::string vertexFile;
    std::string fragmentFile;
    engine::CustomCommand drawCommand;
    engine::Size quadSize;
    float vertices[12] = {};
};
