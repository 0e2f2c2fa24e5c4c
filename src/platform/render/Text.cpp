/*
 * Cuts a text with colour tags into runs of one colour and registers the component's fields.
 * spans() walks the text from front to back, asks openingColor() about each tag and keeps the open
 * colours on a stack, while push() collects the runs. Nothing is cached, so each call works from
 * the current text, colour and markup flag.
 */
#include "platform/render/Text.h"

#include "platform/script/TypeBuilder.h"

RADUGA_ENUM(raduga::TextAlign, "Left", "Center", "Right");

namespace raduga {

namespace {

struct NamedColor {
    const char* name;
    const char* hex;
};
constexpr NamedColor kNamed[] = {
    {"black", "#000000"},  {"blue", "#0000FF"}, {"green", "#00FF00"}, {"orange", "#FF8000"},
    {"purple", "#A020F0"}, {"red", "#FF0000"},  {"white", "#FFFFFF"}, {"yellow", "#FFFF00"},
};

/// The colour a tag opens, if it is an opening colour tag.
bool openingColor(std::string_view tag, Color& c) {
    std::string value;
    if (tag.rfind("color=", 0) == 0)
        value = std::string(tag.substr(6));
    else if (!tag.empty() && tag[0] == '#')
        value = std::string(tag);
    else
        return false;
    // Quotes come off before the name lookup, so color="red" and color=red both become #FF0000.
    if (value.size() > 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    for (const auto& n : kNamed)
        if (value == n.name) value = n.hex;
    return Color::fromHex(value.c_str(), c);
}

void push(std::vector<Text::Span>& out, std::string_view piece, Color c) {
    if (piece.empty()) return;
    // Neighbouring runs of equal colour are joined, so a tag that repeats the current colour makes
    // no extra span.
    if (!out.empty() && out.back().color == c) {
        out.back().text += piece;
        return;
    }
    out.push_back({std::string(piece), c});
}

}  // namespace

std::vector<Text::Span> Text::spans() const {
    std::vector<Span> out;
    if (!markup) {
        push(out, text, color);
        return out;
    }
    // Tags that do not parse stay as literal text, so a stray '<' never eats the rest.
    // A tag's colour replaces the text colour, its alpha scaled by the text's so fades still work.
    std::vector<Color> stack{color};
    std::string_view s = text;
    std::size_t runStart = 0, i = 0;
    while (i < s.size()) {
        if (s[i] != '<') {
            ++i;
            continue;
        }
        std::size_t close = s.find('>', i);
        // No '>' is left, so no later '<' can open a tag either; the rest goes out as literal text
        // after the loop.
        if (close == std::string_view::npos) break;
        std::string_view tag = s.substr(i + 1, close - i - 1);
        bool handled = false;
        Color c;
        if (openingColor(tag, c)) {
            push(out, s.substr(runStart, i - runStart), stack.back());
            // Only the text's own alpha counts, not an enclosing tag's: an opaque tag in a text of
            // alpha 0.5 gets 0.5.
            c.a *= color.a;
            stack.push_back(c);
            handled = true;
        } else if (tag == "/color" && stack.size() > 1) {
            push(out, s.substr(runStart, i - runStart), stack.back());
            stack.pop_back();
            handled = true;
        }
        if (handled) {
            i = close + 1;
            runStart = i;
        } else {
            // Steps past the '<' alone, so a tag that starts before the same '>' is still found.
            ++i;
        }
    }
    // Tags left open need no closing: the last run takes the innermost colour.
    push(out, s.substr(runStart), stack.back());
    return out;
}

void Text::reflect(TypeBuilder<Text>& t) {
    t.field("text", &Text::text);
    t.field("color", &Text::color);
    t.field("fontSize", &Text::fontSize);
    t.field("bold", &Text::bold);
    t.field("align", &Text::align);
    t.field("markup", &Text::markup);
    t.field("drawOrder", &Text::drawOrder);
    t.field("outlineColor", &Text::outlineColor);
}

}  // namespace raduga
