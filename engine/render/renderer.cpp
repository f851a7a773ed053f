// The renderer the host installed for drawing outside a frame (render textures).
#include "engine/render/renderer.h"

namespace wok {

namespace {
Renderer* g_current = nullptr;
}

Renderer* Renderer::current() { return g_current; }
void Renderer::setCurrent(Renderer* r) { g_current = r; }

}  // namespace wok
