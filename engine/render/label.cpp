/*
 * Lays out text, measures it and draws it as one textured quad, using an installable backend for
 * the font work and rough estimates or a placeholder box without one. Setting the string wraps and
 * measures at once, so the content size is right before any draw, while the picture waits for the
 * next draw.
 */
#include "engine/render/label.h"

#include <algorithm>
#include <cmath>

#include "engine/render/renderer.h"

namespace wok {

namespace {
Label::Backend& backendSlot() {
    static Label::Backend b;
    return b;
}

constexpr size_t kMaxLabelChars = 4096;  // longer text is cut, not laid out

// Characters, not bytes, for the estimate (UTF-8 continuation bytes skipped).
size_t charCount(const std::string& s) {
    // "é" is the bytes C3 A9; A9 is a continuation byte, so the count is 1.
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::vector<std::string> splitLines(const std::string& s) {
    // Starting with one empty line means that empty text still counts as a line, and "a\n" gives
    // two.
    std::vector<std::string> out(1);
    for (char c : s) {
        if (c == '\n') out.emplace_back();
        else if (c != '\r') out.back() += c;
    }
    return out;
}
}  // namespace

// Labels already laid out keep their measurements and picture until their text is set again.
void Label::setBackend(Backend b) { backendSlot() = std::move(b); }
const Label::Backend& Label::backend() { return backendSlot(); }

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float size, Size dims,
                            TextHAlign align) {
    auto* l = new (std::nothrow) Label();
    if (!l) return nullptr;
    if (!l->initWithTTF(text, fontFile, size, dims, align)) {
        l->release();
        return nullptr;
    }
    l->autorelease();
    return l;
}

bool Label::initWithTTF(const std::string& text, const std::string& fontFile, float size, Size dims,
                        TextHAlign align) {
    if (!Node::init()) return false;
    anchor_ = {0.5f, 0.5f};
    font_ = fontFile;
    // NaN would pass through clamp unchanged, hence the separate test for finite sizes.
    size_ = std::isfinite(size) ? std::clamp(size, 1.0f, 512.0f) : 12.0f;
    dims_ = Size(std::max(0.0f, dims.width), std::max(0.0f, dims.height));
    align_ = align;
    setString(text);
    return true;
}

void Label::setString(const std::string& s) {
    text_ = s.size() > kMaxLabelChars ? s.substr(0, kMaxLabelChars) : s;
    dirty_ = true;
    refresh();
}

// Lays the text out: explicit line breaks, plus word wrap when a width is set.
// Measures it for the content size; the picture is made at the next draw.
void Label::refresh() {
    const Backend& b = backend();
    auto measure = [&](const std::string& t) {
        // Without a backend, "abcd\nab" at size 20 measures 0.55 * 20 * 4 = 44 wide and 1.2 * 20 *
        // 2 = 48 high.
        if (b.measure) return b.measure(t, font_, size_);
        auto lines = splitLines(t);
        size_t widest = 0;
        for (auto& l : lines) widest = std::max(widest, charCount(l));
        return Size(0.55f * size_ * float(widest), 1.2f * size_ * float(lines.size()));
    };
    laidOut_ = text_;
    if (dims_.width > 0) {
        std::string out;
        for (const std::string& line : splitLines(text_)) {
            if (!out.empty()) out += '\n';
            std::string cur;
            size_t i = 0;
            // The end position is included so that an empty line still makes one pass; after the
            // last word i becomes size + 1 and the loop ends.
            while (i <= line.size()) {
                size_t sp = line.find(' ', i);
                if (sp == std::string::npos) sp = line.size();
                std::string word = line.substr(i, sp - i);
                std::string tryLine = cur.empty() ? word : cur + " " + word;
                // Words are added while the line fits. By the estimate at size 20 and width 60,
                // "aa bb" is 55 and stays, "aa bb cc" is 88, so "cc" starts a new line. A single
                // word wider than the box is kept whole, as an empty line always accepts it.
                if (!cur.empty() && measure(tryLine).width > dims_.width) {
                    out += cur + '\n';
                    cur = word;
                } else {
                    cur = tryLine;
                }
                i = sp + 1;
            }
            out += cur;
        }
        laidOut_ = out;
    }
    // Empty text keeps the height of one line.
    textSize_ = laidOut_.empty() ? Size(0, 1.2f * size_) : measure(laidOut_);
    Size cs = textSize_;
    if (dims_.width > 0) cs.width = dims_.width;
    if (dims_.height > 0) cs.height = dims_.height;
    Node::setContentSize(cs);
}

void Label::draw(Renderer& r, const Affine& t) {
    if (laidOut_.empty()) return;
    const Backend& b = backend();
    if (dirty_) {
        // Cleared before the backend is asked, so a failed rasterise is not tried again on every
        // draw, only after the next setString.
        dirty_ = false;
        texture_.reset();
        if (b.rasterise) {
            texture_ = b.rasterise(laidOut_, font_, size_, align_);
        }
        // No font at all: a box with the text, drawn as a placeholder.
        if (!texture_) texture_ = Texture::createPlaceholder(laidOut_, textSize_);
    }
    if (!texture_) return;
    Size ts = texture_->getContentSize();
    float w = ts.width, h = ts.height;
    float x = 0;
    // For a box 200 wide and a picture 120 wide, x is 40 when centred and 80 when right-aligned;
    // otherwise it stays 0.
    if (align_ == TextHAlign::Center) x = (contentSize_.width - w) * 0.5f;
    else if (align_ == TextHAlign::Right) x = contentSize_.width - w;
    float y = contentSize_.height - h;  // text sits at the top of a fixed box
    Quad q;
    q.pos[0] = t.apply({x, y});
    q.pos[1] = t.apply({x + w, y});
    q.pos[2] = t.apply({x, y + h});
    q.pos[3] = t.apply({x + w, y + h});
    // The lower corners take v = 1 because the picture's first row is its top one, the reverse of
    // a render target.
    q.uv[0] = {0, 1};
    q.uv[1] = {1, 1};
    q.uv[2] = {0, 0};
    q.uv[3] = {1, 0};
    q.r = color_.r;
    q.g = color_.g;
    q.b = color_.b;
    q.a = opacity_;
    r.drawQuad(texture_.get(), q, BlendFunc::ALPHA_PREMULTIPLIED);
}

}  // namespace wok
