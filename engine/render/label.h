// A text label from a TrueType font file: size, colour, horizontal alignment,
// line breaks ("\n"), text changed at run time. A missing font falls back to
// a system font; content size comes from the font backend's measurement
// (an estimate of 0.55 x size per character and 1.2 x size per line when
// no font backend is installed).
#pragma once
#include <functional>
#include <string>

#include "engine/core/node.h"
#include "engine/core/texture.h"

namespace wok {

enum class TextHAlign { Left, Center, Right };

class Label : public Node {
public:
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float size,
                                Size dimensions = Size(0, 0),
                                TextHAlign align = TextHAlign::Left);
    bool initWithTTF(const std::string& text, const std::string& fontFile, float size, Size dims,
                     TextHAlign align);

    void setString(const std::string& s);
    const std::string& getString() const { return text_; }
    void setTextColor(Color3B c) { setColor(c); }
    void setHorizontalAlignment(TextHAlign a) { align_ = a; dirty_ = true; }
    TextHAlign getHorizontalAlignment() const { return align_; }
    const std::string& getFontFile() const { return font_; }
    float getFontSize() const { return size_; }

    void draw(Renderer& r, const Affine& transform) override;
    std::string describe() const override { return "Label"; }

    // Font backend: measure text and rasterise it to a texture (premultiplied
    // RGBA, white text; the label tints it). Installed by the assets module.
    struct Backend {
        std::function<Size(const std::string& text, const std::string& font, float size)> measure;
        std::function<Texture*(const std::string& text, const std::string& font, float size,
                               TextHAlign align)> rasterise;  // a new (autoreleased) texture; the label retains it
    };
    static void setBackend(Backend b);
    static const Backend& backend();

protected:
    Label() = default;
    void refresh();
    std::string text_, font_;
    float size_ = 12;
    TextHAlign align_ = TextHAlign::Left;
    Size dims_;
    bool dirty_ = true;
    Ptr<Texture> texture_;
    std::string laidOut_;  // text_ with the wrap's line breaks
    Size textSize_;        // measured size of laidOut_
};

}  // namespace wok
