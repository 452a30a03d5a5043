#pragma once

#include <string>
#include <vector>

#include "platform/ui/Graphic.h"

namespace platform {

// A region of the text marked <link="id">…</link>.
struct TextLink {
    std::string id;
    std::string text;
    int firstCharacter = 0; // in the text without tags
    int length = 0;
};

// A text element. With richText, tags such as <b>, <color=…>, <size=…> and <link="id"> are markup, not
// characters. Characters are laid out monospaced from the rectangle's top-left, fontSize × 0.6 wide and
// fontSize × 1.2 per line, wrapping at the rectangle's right edge and at line breaks.
class Text : public Graphic {
public:
    std::string text;
    float fontSize = 36;
    bool richText = true;

    // The characters shown (the text without its markup).
    std::string parsedText() const;
    std::vector<TextLink> links() const;
    // The index in links() of the link under the screen point, or -1.
    int FindIntersectingLink(Vector2 screenPoint) const;
    // The screen position of the middle of a link's first character.
    Vector2 LinkScreenPoint(int linkIndex) const;

private:
    struct Parsed {
        std::string characters;
        std::vector<TextLink> links;
    };
    Parsed Parse() const;
    // Each character's box in the rectangle's own space.
    std::vector<Rect> Layout(const std::string& characters) const;
};

} // namespace platform
