// Textures, and which pictures a frame would draw.
#include "engine/core/texture.h"

#include <chrono>
#include <set>

#include "engine/assets/texture_cache.h"
#include "engine/core/node.h"
#include "engine/render/renderer.h"

namespace wok {

// Textures may outlive the cache at program exit, so gone() is asked before each use of the
// instance.
Texture::~Texture() {
    if (!TextureCache::gone()) TextureCache::instance().forget(this);
    if (job_ && !TextureCache::gone()) TextureCache::instance().dropJob(job_);
    dropBackendCopy();
}

void Texture::dropBackendCopy() {
    // The fields are cleared before the call-back runs, so a second call finds nothing and the
    // handle is let go once. A moved-from std::function has an unspecified state, hence the
    // explicit null.
    auto destroy = std::move(onDestroy);
    uint32_t handle = backendHandle;
    onDestroy = nullptr;
    backendHandle = 0;
    if (destroy && handle) destroy(handle);
}

void Texture::takeDecoded() {
    if (!job_) return;
    // Moving the job out empties job_, so isLoading() is false from here on and later calls return
    // at once.
    std::shared_ptr<DecodeJob> job = std::move(job_);
    Image img;
    bool ok = false;
    TextureCache& cache = TextureCache::instance();
    // The observer hears only of decodes that were not done yet, that is, of real waits. A
    // finished job is collected by the untimed branch.
    if (cache.waitObserver_ && !cache.pool().done(job)) {
        auto start = std::chrono::steady_clock::now();
        cache.pool().wait(job, img, ok);
        cache.waitObserver_(name_, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    } else {
        cache.pool().wait(job, img, ok);
    }
    if (ok) {
        image_ = std::move(img);
    } else {
        placeholder_ = true;  // keeps the header's size
    }
}

// True means that nothing is pending, not that the decode worked; a failed one has become a
// placeholder by then.
bool Texture::pollLoading() {
    if (job_ && TextureCache::instance().pool().done(job_)) takeDecoded();
    return !job_;
}

bool Texture::isPlaceholder() {
    takeDecoded();
    return placeholder_;
}

bool Texture::finishLoading() {
    takeDecoded();
    // Freed pixels still count as a picture, since the backend took them before they went.
    return !placeholder_ && !target_ && (!image_.rgba.empty() || freed_);
}

Image& Texture::image() {
    takeDecoded();
    return image_;
}

void Texture::pixelsUploaded() {
    // Only pictures from a file may lose their pixels, because reloadPixels() needs a file to read
    // them back from.
    if (!fromFile_ || keepPixels_ || image_.rgba.empty()) return;
    freed_ = true;
    image_ = Image{};
    // The emptied image keeps its dimensions, so code that asks image() for them still gets the
    // right numbers.
    image_.width = getPixelsWide();
    image_.height = getPixelsHigh();
}

bool Texture::reloadPixels() {
    takeDecoded();
    // Nothing was freed, so there is nothing to read; the answer is whether pixels are there now.
    if (!freed_) return !placeholder_ && !image_.rgba.empty();
    freed_ = false;
    letGo_ = false;
    auto path = FileSystem::fullPath(name_);
    Image img;
    TextureCache& cache = TextureCache::instance();
    // The new picture must have the old pixel size, because sprites took their content size from
    // it. A file replaced by one of another size counts as a failure.
    if (path && cache.decoder_ && cache.decodeNow(*path, name_, img) && img.width == getPixelsWide() &&
        img.height == getPixelsHigh()) {
        image_ = std::move(img);
        return true;
    }
    image_ = Image{};
    // freed_ is already false, so later calls stop at the first test and do not read the file
    // again.
    placeholder_ = true;
    return false;
}

Texture* Texture::createPlaceholder(const std::string& name, Size size) {
    auto* t = new Texture();
    t->name_ = name;
    t->size_ = size;
    t->placeholder_ = true;
    t->autorelease();
    return t;
}

Texture* Texture::createWithImage(const std::string& name, Image image) {
    auto* t = new Texture();
    t->name_ = name;
    // The size must be read before the image is moved into the texture on the next line.
    t->size_ = Size((float)image.width, (float)image.height);
    t->image_ = std::move(image);
    t->autorelease();
    return t;
}

Texture* Texture::createBlank(const std::string& name, int w, int h) {
    auto* t = new Texture();
    t->name_ = name;
    t->size_ = Size((float)std::max(0, w), (float)std::max(0, h));
    t->target_ = true;
    t->autorelease();
    return t;
}

// ------------------------------------------------------------ hurrying decodes

namespace {

// Visits a tree as a frame would and notes the pictures of quads that show.
class DrawnPictures : public Renderer {
public:
    explicit DrawnPictures(Size window) : window_(window) {}
    void beginFrame(Size) override {}
    void endFrame() override {}
    void drawQuad(Texture* t, const Quad& q, BlendFunc b) override {
        // A picture drawn by several quads is listed once, at its first showing place; the set
        // finds repeats while the list keeps the drawing order.
        if (t && quadShows(q, b, window_) && seen_.insert(t).second) list.push_back(t);
    }
    void beginTarget(RenderTexture*, bool, Color4F) override {}
    void endTarget(RenderTexture*) override {}
    void setColorMask(bool, bool, bool, bool) override {}
    std::vector<Texture*> list;

private:
    Size window_;
    std::set<Texture*> seen_;
};

}  // namespace

std::vector<Texture*> picturesDrawnBy(Node* root, Size window) {
    if (!root) return {};
    DrawnPictures seen(window);
    root->visit(seen, Affine::identity(), true);
    // The list is a member of a local object, which return would copy without the explicit move.
    return std::move(seen.list);
}

}  // namespace wok
