// Intrusive reference counting for engine objects (nodes, actions, textures,
// listeners). A new object starts with one reference; autorelease() hands that
// reference to the pool, which drops it at the end of the current frame
// (Director::mainLoop) or when AutoreleasePool::drain() is called.
// Parents retain their children; a node holds the actions it runs.
#pragma once
#include <new>
#include <utility>

namespace wok {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    void retain() { ++refs_; }
    void release();           // deletes at zero
    Ref* autorelease();        // the pool releases it once, later
    int getReferenceCount() const { return refs_; }

protected:
    Ref() = default;
    virtual ~Ref() = default;

private:
    int refs_ = 1;
};

namespace AutoreleasePool {
void drain();  // releases everything autoreleased so far
}

// Owning smart pointer that retains/releases.
template <class T>
class Ptr {
public:
    Ptr() = default;
    Ptr(T* p) : p_(p) { if (p_) p_->retain(); }
    Ptr(const Ptr& o) : Ptr(o.p_) {}
    Ptr(Ptr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    ~Ptr() { if (p_) p_->release(); }
    Ptr& operator=(Ptr o) { std::swap(p_, o.p_); return *this; }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    bool operator==(const Ptr& o) const { return p_ == o.p_; }
    void reset() { Ptr().swap(*this); }
    void swap(Ptr& o) { std::swap(p_, o.p_); }

private:
    T* p_ = nullptr;
};

// Create a T with new, run init(args...), autorelease it; null when init fails.
template <class T, class... A>
T* makeAutoreleased(A&&... args) {
    T* t = new (std::nothrow) T();
    if (!t) return nullptr;
    if (!t->init(std::forward<A>(args)...)) { t->release(); return nullptr; }
    t->autorelease();
    return t;
}

}  // namespace wok
