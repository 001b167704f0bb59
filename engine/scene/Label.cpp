// Text labels; see Label.h.
#include "engine/scene/Label.h"

#include <unordered_map>

#include "engine/platform/FontMetrics.h"
#include "engine/platform/Renderer.h"
#include "engine/scene/Director.h"

namespace tc {

namespace {
// Makes text nodes whose box is the measured size of their text. Creation looks the font name up
// once in an alias table shared by the labels, so a later alias change leaves existing labels as
// they are. New text is measured again at once through the live Director's font metrics, and
// drawing passes on the stored box without measuring.
std::unordered_map<std::string, std::string>& aliases() {
    static std::unordered_map<std::string, std::string> table;
    return table;
}
}  // namespace

Label::Label() {
    setAnchorPoint({0.5f, 0.5f});
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize) {
    auto* label = adopt(std::unique_ptr<Label>(new Label()));
    label->fontFile_ = fontFile;
    label->resolvedFont_ = resolveFont(fontFile);
    label->fontSize_ = fontSize;
    label->text_ = text;
    label->remeasure();
    return label;
}

void Label::setString(const std::string& text) {
    // Setting the same text again, as a score display may do each frame, costs no measuring.
    if (text == text_) return;
    text_ = text;
    remeasure();
}

void Label::setTextColor(Color4B c) {
    setColor({c.r, c.g, c.b});
    setOpacity(c.a);
}

void Label::setFontAlias(const std::string& name, const std::string& file) {
    if (file.empty())
        aliases().erase(name);
    else
        aliases()[name] = file;
}

std::string Label::resolveFont(const std::string& name) {
    auto it = aliases().find(name);
    return it == aliases().end() ? name : it->second;
}

void Label::remeasure() {
    FontMetrics* metrics = Director::get()->fontMetrics();
    setContentSize(metrics ? metrics->measure(resolvedFont_, fontSize_, text_) : Size());
}

void Label::draw(Canvas& canvas, const AffineTransform& world) {
    if (text_.empty() || getOpacity() == 0) return;
    TextRun run;
    // The run points at the label's own strings, so they must stay unchanged during the drawText
    // call.
    run.fontFile = &resolvedFont_;
    run.fontSize = fontSize_;
    run.text = &text_;
    run.box = getContentSize();
    run.horizontalAlignment = alignment_;
    Color3B c = getColor();
    canvas.drawText(run, world, {c.r, c.g, c.b, getOpacity()});
}

}  // namespace tc
