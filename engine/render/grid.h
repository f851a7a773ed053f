// A node that draws its children through a deformable grid, and the 3D waves
// effect that deforms it. Without a GPU renderer the children draw normally.
#pragma once
#include "engine/actions/action.h"
#include "engine/core/node.h"
#include "engine/render/render_texture.h"

namespace wok {

class GridNode : public Node {
public:
    static GridNode* create();
    bool init() override;
    void visit(Renderer& r, const Affine& parentTransform, bool parentVisible = true) override;
    std::string describe() const override { return "GridNode"; }

    // Grid of (cols x rows) cells; vertex z displacement in points.
    void setGrid(int cols, int rows);
    int gridCols() const { return cols_; }
    int gridRows() const { return rows_; }
    std::vector<float>& zOffsets() { return z_; }  // (cols+1)*(rows+1)
    bool hasGrid() const { return cols_ > 0; }

protected:
    GridNode() = default;
    int cols_ = 0, rows_ = 0;
    std::vector<float> z_;
    Ptr<RenderTexture> target_;  // the children, drawn flat, before the mesh bends them
};

// Waves over the grid of a GridNode target: z = sin(t*pi*waves*2 + (x+y)*0.01) * amplitude.
struct Waves3D : ActionInterval {
    static Waves3D* create(float duration, Size gridSize, unsigned waves, float amplitude);
    Action* clone() const override; void startWithTarget(Node*) override; void update(float t) override;
    Size grid_; unsigned waves_ = 0; float amplitude_ = 0;
};

}  // namespace wok
