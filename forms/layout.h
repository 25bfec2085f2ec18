#pragma once

// Stored layouts: each form of a program is described by one constant table, which the run time
// builds into a window when the form is loaded. Positions and sizes are in twips (15 to the pixel),
// in the coordinates of the control's container: the form's client area or one Frame.

#include "text.h"

#include <cstdint>
#include <span>

namespace forms {

enum class Kind { CommandButton, OptionButton, Image, Label, Frame };

inline constexpr int twipsPerPixel = 15;
inline constexpr int noTabIndex = -1;

// Colours as stored: 0x00BBGGRR, or 0x80000000 plus a system colour number.
inline constexpr std::uint32_t noColor = 0xFFFFFFFF;
inline constexpr std::uint32_t systemHighlightText = 0x8000000E;

// A font as a layout names it; no name means the platform's default font.
struct Font {
    const char *name = nullptr;
    double size = 0; // points
    int weight = 400;
    bool italic = false;
    int charset = 0;
};

inline constexpr int cyrillicCharset = 204;

enum class Alignment { Left = 0, Right = 1, Center = 2 };

struct Control {
    Kind kind;
    const char *name;
    Cp1251 caption;
    int left, top, width, height;
    int tabIndex = noTabIndex;
    Font font = {};
    Alignment alignment = Alignment::Left;
    const char *picture = nullptr;   // resource path of an Image's picture
    const char *container = nullptr; // the Frame that holds the control; none: the form
    std::uint32_t backColor = noColor;
};

struct FormLayout {
    const char *name;
    Cp1251 caption;
    int clientWidth, clientHeight;
    int startUpPosition; // 3: placement left to the window system, the only one supported
    std::uint32_t backColor;
    std::span<const Control> controls;
};

// One maker per kind, so that a table row reads like the layout it stores.

constexpr Control commandButton(const char *name, Cp1251 caption, int left, int top, int width, int height,
                                int tabIndex, Font font = {})
{
    return {Kind::CommandButton, name, caption, left, top, width, height, tabIndex, font};
}

constexpr Control optionButton(const char *name, Cp1251 caption, int left, int top, int width, int height,
                               int tabIndex, Font font = {}, const char *container = nullptr,
                               std::uint32_t backColor = noColor)
{
    return {Kind::OptionButton, name, caption,         left,    top,       width,    height,
            tabIndex,           font, Alignment::Left, nullptr, container, backColor};
}

constexpr Control image(const char *name, const char *picture, int left, int top, int width, int height,
                        const char *container = nullptr)
{
    return {Kind::Image,     name,    {},       left, top, width, height, noTabIndex, {},
            Alignment::Left, picture, container};
}

constexpr Control label(const char *name, Cp1251 caption, int left, int top, int width, int height,
                        int tabIndex, Font font, Alignment alignment)
{
    return {Kind::Label, name, caption, left, top, width, height, tabIndex, font, alignment};
}

constexpr Control frame(const char *name, Cp1251 caption, int left, int top, int width, int height,
                        int tabIndex, std::uint32_t backColor = noColor)
{
    return {Kind::Frame, name, caption,         left,    top,     width,    height,
            tabIndex,    {},   Alignment::Left, nullptr, nullptr, backColor};
}

} // namespace forms
