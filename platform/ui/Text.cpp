/*
 * Separates markup from shown characters and finds links on screen. Parse yields the characters
 * and each link's range in them, Layout gives one box per character, and the link queries index
 * those boxes by the ranges. Nothing is cached, so each query parses the current text again.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/ui/RectTransformUtility.h"

namespace platform {

namespace {
// A tag whose name is not listed here stays in the text as ordinary characters. The match is
// exact, so case matters.
constexpr std::array<std::string_view, 16> MarkupTags{"b",    "i",   "u",       "s",    "color", "size",
                                                      "sup",  "sub", "mark",    "font", "alpha", "style",
                                                      "link", "br",  "noparse", "nobr"};

// The tag name of a markup tag ("<color=#fff>" → "color", "</b>" → "b"), or empty when it is not markup.
std::string_view TagName(std::string_view tag, bool& closing) {
    tag = tag.substr(1, tag.size() - 2);
    closing = !tag.empty() && tag[0] == '/';
    if (closing)
        tag.remove_prefix(1);
    // The name ends at the first '=' or space, which drops any value or attributes.
    std::string_view name = tag.substr(0, tag.find_first_of("= "));
    return std::find(MarkupTags.begin(), MarkupTags.end(), name) != MarkupTags.end() ? name : std::string_view();
}

std::string LinkId(std::string_view tag) {
    auto eq = tag.find('=');
    if (eq == std::string_view::npos)
        return {};
    // For <link="a"> the size is 10 and eq is 5, so 3 characters from index 6 are taken: the
    // quoted a, without the '>'.
    std::string_view v = tag.substr(eq + 1, tag.size() - eq - 2);
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return std::string(v);
}
} // namespace

Text::Parsed Text::Parse() const {
    Parsed out;
    if (!richText) {
        out.characters = text;
        return out;
    }
    int openLink = -1;
    for (size_t i = 0; i < text.size();) {
        // A '<' with no '>' after it is plain text.
        size_t end = text[i] == '<' ? text.find('>', i) : std::string::npos;
        bool closing = false;
        std::string_view name = end == std::string::npos
                                    ? std::string_view()
                                    : TagName(std::string_view(text).substr(i, end - i + 1), closing);
        if (name.empty()) {
            // Advancing by one character, not past the '>', lets a real tag later in the same
            // stretch still be found.
            out.characters += text[i++];
            continue;
        }
        std::string_view tag = std::string_view(text).substr(i, end - i + 1);
        if (name == "br") {
            out.characters += '\n';
        } else if (name == "link" && !closing) {
            // The text and length are filled in when the link closes. An index is kept, since
            // push_back may move the elements.
            out.links.push_back({LinkId(tag), "", static_cast<int>(out.characters.size()), 0});
            openLink = static_cast<int>(out.links.size()) - 1;
        } else if (name == "link" && openLink >= 0) {
            TextLink& l = out.links[openLink];
            l.length = static_cast<int>(out.characters.size()) - l.firstCharacter;
            l.text = out.characters.substr(l.firstCharacter, l.length);
            openLink = -1;
        }
        i = end + 1;
    }
    // A link left open runs to the end of the text.
    if (openLink >= 0) {
        TextLink& l = out.links[openLink];
        l.length = static_cast<int>(out.characters.size()) - l.firstCharacter;
        l.text = out.characters.substr(l.firstCharacter);
    }
    return out;
}

std::string Text::parsedText() const {
    return Parse().characters;
}

std::vector<TextLink> Text::links() const {
    return Parse().links;
}

std::vector<Rect> Text::Layout(const std::string& characters) const {
    std::vector<Rect> boxes;
    RectTransform* rt = rectTransform();
    if (!rt)
        return boxes;
    Rect r = rt->rect();
    float w = fontSize * 0.6f, h = fontSize * 1.2f;
    float x = r.xMin(), top = r.yMax();
    // Every character, line breaks included, adds exactly one box, so box n belongs to character
    // n.
    for (char c : characters) {
        if (c == '\n') {
            boxes.push_back({x, top - h, 0, h});
            x = r.xMin(), top -= h;
            continue;
        }
        // At font size 10 a character is 6 wide, so a rectangle 18 wide takes three and wraps the
        // fourth. The tolerance absorbs float error, and the test on x keeps a too narrow
        // rectangle from wrapping before a line's first character.
        if (x + w > r.xMax() + 1e-3f && x > r.xMin())
            x = r.xMin(), top -= h;
        boxes.push_back({x, top - h, w, h});
        x += w;
    }
    return boxes;
}

int Text::FindIntersectingLink(Vector2 screenPoint) const {
    RectTransform* rt = rectTransform();
    Vector2 local;
    if (!rt || !RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, screenPoint, local))
        return -1;
    Parsed p = Parse();
    std::vector<Rect> boxes = Layout(p.characters);
    for (size_t i = 0; i < p.links.size(); ++i)
        for (int c = p.links[i].firstCharacter; c < p.links[i].firstCharacter + p.links[i].length; ++c)
            if (boxes[c].Contains(local))
                return static_cast<int>(i);
    return -1;
}

Vector2 Text::LinkScreenPoint(int linkIndex) const {
    Parsed p = Parse();
    RectTransform* rt = rectTransform();
    // An empty link at the end of the text has a firstCharacter one past the last box, so it must
    // be turned away before indexing.
    if (!rt || linkIndex < 0 || linkIndex >= static_cast<int>(p.links.size()) || p.links[linkIndex].length == 0)
        return {0, 0};
    Rect box = Layout(p.characters)[p.links[linkIndex].firstCharacter];
    rt->GetWorldCorners();
    return Vector2(rt->TransformPoint({box.center(), 0}));
}

} // namespace platform
