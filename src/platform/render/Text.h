#pragma once
// Text in the world or on the interface canvas. Rich text: <color=#RRGGBB>...</color> spans.
// A colour opens with <color=#RRGGBB>, <color=#RRGGBBAA>, <color="#...">, the short <#RRGGBB[AA]>
// or a name (<color=red>: black, blue, green, orange, purple, red, white, yellow); </color> closes
// the innermost. Tags nest; anything else in angle brackets stays literal text.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace raduga {

template <class T>
class TypeBuilder;

enum class TextAlign { Left, Center, Right };

class Text : public Component {
public:
    std::string text;
    Color color{1, 1, 1, 1};
    float fontSize = 0.8f;  ///< line height in world units (interface: canvas units)
    bool bold = true;
    TextAlign align = TextAlign::Center;
    bool markup = true;
    int drawOrder = 0;
    Color outlineColor{0, 0, 0, 0};  ///< alpha 0: no outline

    struct Span {
        std::string text;
        Color color;
    };
    /// The text cut into runs of one colour, colour tags applied (they nest); plain when markup is off.
    std::vector<Span> spans() const;
    static void reflect(TypeBuilder<Text>& t);
};

}  // namespace raduga
