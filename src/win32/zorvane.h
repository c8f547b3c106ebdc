// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>
#include <windows.h>

#include "accelerators.h"
#include "board.h"
#include "commandtable.h"
#include "font.h"
#include "gamesession.h"
#include "uianotifier.h"
#include "urllink.h"
#include "voice.h"
#include "windowlayout.h"

namespace win32 {

// The window's control identifiers; the commands' are from FIRST_COMMAND (accelerators.h) on.
enum ControlId : int {
    ID_EDIT1 = 101,
    ID_TIMERBAR,
    ID_INPUT_WORD,
    ID_BUTTON3,
    ID_BUTTON1,
    ID_BUTTON2,
    ID_URLLINK1,
    ID_URLLINK2,
    ID_LABEL1,
    ID_LABEL2,
    ID_LISTBOX1,
    ID_LISTBOX2,
    ID_STATUSBAR1,
    ID_EDIT1_NAME,
    ID_INPUT_WORD_NAME,
    ID_LISTBOX3,
    ID_MESSAGES,
    ID_MESSAGES_NAME,
};

// The main window on Win32 controls: its controls hold the game state, and every command, click,
// key, focus change and tick reaches the game through one guard, whose escaping error ends in
// the error box.
class Tzorvania : public game::Board, private session::WindowCommands {
public:
    // The window on voice; with the game's own voice off, its texts go to screenReader where one is
    // given, which must outlive the window.
    explicit Tzorvania(speech::Voice& voice, UiaNotifier* screenReader = nullptr);
    ~Tzorvania() override;
    Tzorvania(const Tzorvania&) = delete;
    Tzorvania& operator=(const Tzorvania&) = delete;

    // Shows the window with the client area at its full size.
    void show(int showCommand);
    // The message loop, until a quit request; the program's exit code.
    int run();

    // game::Board
    std::string shownWord() const override;
    void setShownWord(const std::string& word) override;
    std::string typedWord() const override;
    void setTypedWord(const std::string& word) override;
    std::vector<std::string> items(game::WordList list) const override;
    void appendItem(game::WordList list, const std::string& item) override;
    void clearItems(game::WordList list) override;
    std::optional<std::string> selectedInvalid() const override;
    std::optional<std::string> selectedValid() const override;
    std::string countCaption(game::WordList list) const override;
    void setCountCaption(game::WordList list, const std::string& caption) override;
    int clockPosition() const override;
    void setClockPosition(int position) override;
    bool clockRunning() const override;
    void setClockRunning(bool running) override;
    void setClockLast(int last) override;
    void setStatus(const std::string& text) override;
    void showMissed(const std::string& name, const std::vector<std::string>& words) override;
    void hideMissed() override;
    std::optional<std::string> selectedMissed() const override;
    void focusInvalidList() override;

    // The controls, by their designer names.
    HWND zorvania = nullptr;
    HWND Edit1 = nullptr;                // the shown word, read only
    HWND timerbar = nullptr;             // the clock, 1 to 300 seconds played
    HWND input_word = nullptr;           // the entry field for the typed word
    HWND Button3 = nullptr;              // "ctrl A: Add"
    HWND Button1 = nullptr;              // "ctrl F1: Start"
    HWND Button2 = nullptr;              // "ctrl Q: Quit"
    std::unique_ptr<TURLLink> URLLink1;  // the download page
    std::unique_ptr<TURLLink> URLLink2;  // the home page
    HWND Label1 = nullptr;               // the valid count
    HWND Label2 = nullptr;               // the invalid count
    HWND ListBox1 = nullptr;             // the valid words
    HWND ListBox2 = nullptr;             // the invalid words, walked in review
    HWND ListBox3 = nullptr;             // the missed words, over the other two while it has the focus
    HWND StatusBar1 = nullptr;           // the status line
    HMENU MainMenu1 = nullptr;
    HWND messages = nullptr;  // "Messages": the texts of this game (Ctrl+H)

private:
    struct BrushDeleter {
        void operator()(HBRUSH brush) const { DeleteObject(brush); }
    };
    using Brush = std::unique_ptr<std::remove_pointer_t<HBRUSH>, BrushDeleter>;

    static LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK listProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                     DWORD_PTR self);
    // Every message to the window and to the lists runs through here: an error that escapes is
    // shown in the error box and ends only that message's handling.
    template <typename Handler>
    LRESULT guarded(Handler handler) noexcept;

    LRESULT windowMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT listMessage(HWND list, UINT message, WPARAM wParam, LPARAM lParam);
    // Colours of a control, or nothing for the platform's own.
    std::optional<LRESULT> controlColours(HDC dc, HWND control);
    void activated(WPARAM state);
    void commandMessage(int id, int code);

    HWND make(const wchar_t* kind, const wchar_t* text, DWORD style, DWORD exStyle, int id, int left, int top,
              int width, int height);
    // control where the layout places it, showing its caption.
    HWND make(const wchar_t* kind, const session::layout::Control& control, DWORD style, DWORD exStyle, int id);
    void buildControls();
    // A screen reader names an edit field by the static text just before it: a label of no size
    // at the field's place.
    void name(const session::layout::Control& field, int id);
    void buildCommands();
    // A menu item, shown with its first key.
    void command(HMENU menu, const session::Command& command);
    // session::WindowCommands
    void quitGame() override;
    void focusValidList() override;
    // Over both word lists, the newest entry current, focused.
    void focusMessages() override;
    void placeFollowers();
    // Keys that the window takes before the focused control: the command table's, then Tab.
    bool routeKey(const MSG& message);
    // The entry field gets the focus with its whole text selected.
    void focusEntry();
    HWND list(game::WordList which) const;
    HWND count(game::WordList which) const;
    UiaNotifier* screenReader_;
    session::GameSession session_;

    Font wordFont_;
    Font entryFont_;
    Font buttonFont_;
    Font countFont_;
    Font listFont_;
    Font linkFont_;
    Brush fieldBackground_;
    Brush clientBackground_;
    Brush validBackground_;
    Brush invalidBackground_;

    // The menu's commands by identifier, from FIRST_COMMAND on.
    std::vector<const session::Command*> commands_;
    Accelerators accelerators_;
    bool activated_ = false;
    bool clockRunning_ = false;
    bool pressed_ = false;
    // Set while the window gives the focus back on its reactivation: no control's focus is entered.
    bool restoringFocus_ = false;
    HWND lastFocus_ = nullptr;
};

}  // namespace win32
