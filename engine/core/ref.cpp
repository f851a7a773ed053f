// Reference counting and the per-frame autorelease pool.
#include "engine/core/ref.h"

#include <vector>

namespace wok {
namespace {
std::vector<Ref*>& pool() {
    static std::vector<Ref*> p;
    return p;
}
}  // namespace

void Ref::release() {
    if (--refs_ == 0) delete this;
}

Ref* Ref::autorelease() {
    pool().push_back(this);
    return this;
}

namespace AutoreleasePool {
void drain() {
    // Releasing may autorelease more objects (a node drops its children): loop.
    std::vector<Ref*> batch;
    while (!pool().empty()) {
        batch.clear();
        batch.swap(pool());
        for (Ref* r : batch) r->release();
    }
}
}  // namespace AutoreleasePool

}  // namespace wok
