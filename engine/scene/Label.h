// Text in a TrueType font. The label's content size is what the font metrics measure for its
// text, so it can be placed and hit-tested like a picture. A font that cannot be read gives no
// text (size 0 x 0), never an error. Font names go through an alias table, so the game can ask
// for the font names it knows and get the font that ships with the content.
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace tc {

class Label : public Node {
public:
    static Label* createWithTTF(const std::string& text, const std::string& fontFile,
                                float fontSize);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    const std::string& getFontFile() const { return fontFile_; }
    float getFontSize() const { return fontSize_; }
    // -1 left, 0 centre, 1 right (for several lines).
    void setHorizontalAlignment(int a) { alignment_ = a; }
    void setTextColor(Color4B c);

    // Maps a font name the game asks for to the file that ships ("" removes the alias).
    static void setFontAlias(const std::string& name, const std::string& file);
    static std::string resolveFont(const std::string& name);

    void draw(Canvas& canvas, const AffineTransform& world) override;
    std::string className() const override { return "Label"; }

protected:
    Label();

private:
    void remeasure();

    std::string text_;
    std::string fontFile_;
    std::string resolvedFont_;
    float fontSize_ = 12;
    int alignment_ = 0;
};

}  // namespace tc
