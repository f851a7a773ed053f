// The renderer the host installed for drawing outside a frame (render textures).
#include "engine/render/renderer.h"

#include <algorithm>
#include <cmath>

namespace wok {

namespace {
Renderer* g_current = nullptr;
}

bool quadShows(const Quad& q, BlendFunc blend, Size target) {
    float x0 = q.pos[0].x, x1 = x0, y0 = q.pos[0].y, y1 = y0;
    for (const Vec2& p : q.pos) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    if (!(x1 > 0 && y1 > 0 && x0 < target.width && y0 < target.height)) return false;  // NaN too
    Vec2 ex = q.pos[1] - q.pos[0], ey = q.pos[2] - q.pos[0];
    if (std::fabs(ex.x * ey.y - ex.y * ey.x) < 1e-6f) return false;
    // A clear quad's colour is zero (colours are premultiplied): what stays is dst * dstFactor.
    bool keepsDst = blend.dst == blend::ONE || blend.dst == blend::ONE_MINUS_SRC_ALPHA ||
                    blend.dst == blend::ONE_MINUS_SRC_COLOR;
    return !(q.a == 0 && keepsDst);
}

Renderer* Renderer::current() { return g_current; }
void Renderer::setCurrent(Renderer* r) { g_current = r; }

}  // namespace wok
