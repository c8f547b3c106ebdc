// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

// What the player sees of the window, as both windows make it: each control's place, font,
// colours, caption and names, the title, and the links. A toolkit takes from it what it needs.
namespace session::layout {

struct Rect {
    int left;
    int top;
    int width;  // 0: the control takes the size of its caption
    int height;
};

struct Colour {
    int red;
    int green;
    int blue;
};

// A font by the height of its letters in pixels, not of its cells.
struct Font {
    const char* family;
    int pixels;
    bool bold;
    bool underline;
};

// A control: its designer name (also its object name), the name a screen reader gives it, and its
// caption at the start ("" for none). Without a colour it has the toolkit's own, or the client
// area's background where it has none of its own (the labels and links).
struct Control {
    const char* name;
    const char* accessibleName;
    const char* caption;
    Rect place;
    std::optional<Font> font = std::nullopt;
    std::optional<Colour> text = std::nullopt;
    std::optional<Colour> background = std::nullopt;
};

struct Link {
    Control control;
    const char* address;
};

inline constexpr const char* TITLE = "Zorvane by Brevicor";
inline constexpr int WINDOW_LEFT = 285;
inline constexpr int WINDOW_TOP = 194;
inline constexpr int CLIENT_WIDTH = 650;
inline constexpr int CLIENT_HEIGHT = 441;

inline constexpr Colour BLACK{0, 0, 0};
inline constexpr Colour WHITE{255, 255, 255};
inline constexpr Colour RED{255, 0, 0};
inline constexpr Colour BLUE{0, 0, 255};
inline constexpr Colour CLIENT_BACKGROUND = WHITE;
// The font of whatever sets none of its own: the links' when the pointer is not over them.
inline constexpr Font CLIENT_FONT{"MS Sans Serif", 11, false, false};

inline constexpr Font WORD_FONT{"Courier New", 56, true, false};
inline constexpr Font ENTRY_FONT{"Courier New", 37, true, false};
inline constexpr Font BUTTON_FONT{"Courier New", 24, true, false};
inline constexpr Font LIST_FONT{"Courier New", 21, true, false};
inline constexpr Font LINK_FONT{"Tahoma", 16, true, true};

// In the stacking order: the lists are over the count labels.
inline constexpr Control LABEL1{"Label1", "Valid count", "0", {360, 11, 137, 63}, WORD_FONT, BLUE};
inline constexpr Control LABEL2{"Label2", "Invalid count", "0", {496, 11, 137, 63}, WORD_FONT, RED};
inline constexpr Control EDIT1{"Edit1", "Word", "", {3, 7, 353, 71}, WORD_FONT, WHITE, BLACK};
inline constexpr Control TIMERBAR{"timerbar", "Time", "", {3, 84, 353, 25}};
inline constexpr Control INPUT_WORD{"input_word", "Your word", "", {62, 122, 233, 49}, ENTRY_FONT, WHITE, BLACK};
inline constexpr Control BUTTON3{"Button3", "ctrl A: Add", "ctrl A: Add", {66, 180, 227, 49}, BUTTON_FONT};
inline constexpr Control BUTTON1{"Button1", "ctrl F1: Start", "ctrl F1: Start", {66, 237, 227, 49}, BUTTON_FONT};
inline constexpr Control BUTTON2{"Button2", "ctrl Q: Quit", "ctrl Q: Quit", {66, 296, 227, 49}, BUTTON_FONT};

inline constexpr Link URLLINK1{
    {"URLLink1", "Quorilex Free Download", "Quorilex Free Download", {48, 360, 0, 0}, LINK_FONT},
    "https://www.brevicor.com/html/quorilex.html"};
inline constexpr Link URLLINK2{{"URLLink2",
                                "Software for Blind Computer Users",
                                "Software for Blind Computer Users",
                                {45, 382, 0, 0},
                                LINK_FONT},
                               "https://www.brevicor.com/"};

// The lists keep their top and width and reach down to LIST_BOTTOM_GAP above the client's bottom.
inline constexpr Control LISTBOX1{"ListBox1", "Valid words",        "", {360, 64, 137, 345}, LIST_FONT,
                                  BLACK,      Colour{221, 255, 255}};
inline constexpr Control LISTBOX2{"ListBox2", "Invalid words",      "", {502, 64, 137, 345}, LIST_FONT,
                                  RED,        Colour{250, 211, 213}};
inline constexpr int LIST_BOTTOM_GAP = CLIENT_HEIGHT - LISTBOX1.place.top - LISTBOX1.place.height;
// From the valid list's left edge to the invalid list's right one, as tall as the lists: where a
// list shown only while it has the focus lies over both.
inline constexpr Rect OVER_BOTH_LISTS{LISTBOX1.place.left, LISTBOX1.place.top,
                                      LISTBOX2.place.left + LISTBOX2.place.width - LISTBOX1.place.left,
                                      LISTBOX1.place.height};
// The words missed, after the end: over both lists while it has the focus, hidden otherwise.
inline constexpr Control LISTBOX3{"ListBox3", "Missed words", "", OVER_BOTH_LISTS, LIST_FONT, BLACK, WHITE};

// The texts of this game (Ctrl+H): over both word lists while it has the focus, hidden otherwise,
// so that the word lists are what the window shows. It reaches down as the lists do.
inline constexpr Control MESSAGES{"Messages", "Messages", "", OVER_BOTH_LISTS, LIST_FONT, BLACK, WHITE};

// Across the bottom of the client area, over every other control.
inline constexpr Control STATUSBAR1{"StatusBar1", "Status", "", {0, CLIENT_HEIGHT - 19, CLIENT_WIDTH, 19}};

}  // namespace session::layout
