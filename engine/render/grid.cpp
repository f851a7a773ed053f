/*
 * Draws a node's subtree into an offscreen picture and then shows that picture as a mesh whose
 * vertices an action can push towards or away from the viewer. Waves3D sizes the grid when it
 * starts and rewrites the vertex offsets on each update; GridNode::visit reads them at the next
 * draw. The offsets are the only state the two share, so the action never touches the renderer.
 */
#include "engine/render/grid.h"

#include <algorithm>
#include <cmath>

#include "engine/core/director.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"

namespace wok {

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr int kMaxGridSide = 256;
// The eye sits this far in front of the screen, as a 60-degree vertical
// field of view puts it; z offsets scale the mesh about the window centre.
float eyeDistance(float height) { return height / 1.1566f; }
}  // namespace

GridNode* GridNode::create() {
    auto* g = new (std::nothrow) GridNode();
    if (!g) return nullptr;
    if (!g->init()) {
        g->release();
        return nullptr;
    }
    g->autorelease();
    return g;
}

bool GridNode::init() { return Node::init(); }

// A zero or negative side switches the grid off as a whole, so hasGrid() can test the columns
// alone. Each call also flattens the mesh, as the offsets are refilled with zeros.
void GridNode::setGrid(int cols, int rows) {
    cols_ = std::clamp(cols, 0, kMaxGridSide);
    rows_ = std::clamp(rows, 0, kMaxGridSide);
    if (cols_ == 0 || rows_ == 0) cols_ = rows_ = 0;
    z_.assign(size_t(cols_ + 1) * size_t(rows_ + 1), 0.0f);
}

void GridNode::visit(Renderer& r, const Affine& parentTransform, bool parentVisible) {
    if (!isVisible() || !parentVisible) return;
    if (!hasGrid() || !r.isGpu()) {
        Node::visit(r, parentTransform, parentVisible);
        return;
    }
    Size win = Director::instance().getWinSize();
    int tw = std::max(1, int(win.width)), th = std::max(1, int(win.height));
    // The target is kept between frames and made again only when the window's whole-point size
    // changes.
    if (!target_ || target_->getPixelsWide() != tw || target_->getPixelsHigh() != th)
        target_ = RenderTexture::create(tw, th);
    if (!target_) {
        Node::visit(r, parentTransform, parentVisible);
        return;
    }

    // 1. The subtree, flat, into the grid's own target.
    r.beginTarget(target_.get(), true, Color4F{0, 0, 0, 0});
    Affine world = parentTransform * getNodeToParentTransform();
    // The loop below stops at the first child with a z order of 0 or more, so the children must be
    // in order first.
    sortChildren();
    for (Node* c : children_) {
        if (c->getLocalZOrder() >= 0) break;
        c->visit(r, world, true);
    }
    draw(r, world);
    for (Node* c : children_)
        if (c->getLocalZOrder() >= 0) c->visit(r, world, true);
    // Drawing has to leave the target before its texture is used as the source of the mesh.
    r.endTarget(target_.get());

    // 2. The target as a mesh of (cols x rows) cells over the window, each
    // vertex pushed towards or away from the eye by its z offset.
    float W = float(tw), H = float(th), eye = eyeDistance(H);
    float cx = W * 0.5f, cy = H * 0.5f;
    auto vertex = [&](int i, int j) {
        float x = W * i / cols_, y = H * j / rows_;
        float z = z_[size_t(j) * size_t(cols_ + 1) + size_t(i)];
        // With an eye distance of 1000, z = 200 gives k = 1000 / 800 = 1.25, and a vertex 100 from
        // the centre lands at 125. The lower limit of 1 keeps a vertex at or behind the eye from
        // dividing by zero or flipping over.
        float k = eye / std::max(1.0f, eye - z);
        return Vec2{cx + (x - cx) * k, cy + (y - cy) * k};
    };
    Texture* tex = target_->getTexture();
    for (int j = 0; j < rows_; ++j) {
        for (int i = 0; i < cols_; ++i) {
            Quad q;
            q.pos[0] = vertex(i, j);
            q.pos[1] = vertex(i + 1, j);
            q.pos[2] = vertex(i, j + 1);
            q.pos[3] = vertex(i + 1, j + 1);
            // The target's first row is its bottom one: v grows upwards.
            float u0 = float(i) / cols_, u1 = float(i + 1) / cols_;
            float v0 = float(j) / rows_, v1 = float(j + 1) / rows_;
            q.uv[0] = {u0, v0};
            q.uv[1] = {u1, v0};
            q.uv[2] = {u0, v1};
            q.uv[3] = {u1, v1};
            r.drawQuad(tex, q, BlendFunc::ALPHA_PREMULTIPLIED);
        }
    }
}

Waves3D* Waves3D::create(float duration, Size gridSize, unsigned waves, float amplitude) {
    auto* a = new (std::nothrow) Waves3D();
    if (!a) return nullptr;
    a->duration_ = std::max(0.0f, duration);
    a->grid_ = gridSize;
    a->waves_ = waves;
    a->amplitude_ = amplitude;
    a->autorelease();
    return a;
}

Action* Waves3D::clone() const {
    return create(float(duration_), grid_, waves_, amplitude_);
}

void Waves3D::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (auto* g = dynamic_cast<GridNode*>(target)) {
        int cols = int(grid_.width), rows = int(grid_.height);
        // A grid that already fits is left alone, because setGrid would wipe its offsets.
        if (g->gridCols() != cols || g->gridRows() != rows) g->setGrid(cols, rows);
    }
}

void Waves3D::update(float t) {
    auto* g = dynamic_cast<GridNode*>(target_);
    if (!g || !g->hasGrid()) return;
    Size win = Director::instance().getWinSize();
    int cols = g->gridCols(), rows = g->gridRows();
    auto& z = g->zOffsets();
    for (int j = 0; j <= rows; ++j) {
        for (int i = 0; i <= cols; ++i) {
            float x = win.width * i / cols, y = win.height * j / rows;
            // As t runs from 0 to 1 the phase makes waves_ full turns, so the last shape equals
            // the first and is not flat. Along x + y one wave is about 628 points long (2 * pi /
            // 0.01).
            z[size_t(j) * size_t(cols + 1) + size_t(i)] =
                std::sin(t * kPi * float(waves_) * 2 + (x + y) * 0.01f) * amplitude_;
        }
    }
}

}  // namespace wok
