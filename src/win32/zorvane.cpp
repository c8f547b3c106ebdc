// SPDX-License-Identifier: GPL-3.0-or-later
#include "zorvane.h"

#include <commctrl.h>
#include <stdexcept>
#include <utility>
#include <windowsx.h>

#include "accelerators.h"
#include "errorbox.h"
#include "guard.h"
#include "orcavoice.h"
#include "ownrate.h"
#include "wide.h"
#include "windowlayout.h"

namespace win32 {

namespace {

namespace layout = session::layout;

// Runs the game's main window: it builds the menu and controls from the layout tables, turns
// window messages into calls on the session and its game, and carries out what they ask of the
// view, such as filling lists or starting the clock. The message loop offers each message to
// routeKey before dispatching it; what is dispatched reaches windowMessage or listMessage through
// guarded, which reports errors in a box. Words, list entries, captions and the clock position are
// kept in the controls themselves and read back from there, so the getters need a finished window.
constexpr const wchar_t* WINDOW_CLASS = L"Tzorvania";
constexpr UINT_PTR CLOCK_TIMER = 1;
constexpr UINT CLOCK_INTERVAL_MS = 1000;
constexpr UINT_PTR LIST_SUBCLASS = 1;
// Posted at the first activation, so the game starts once the activation itself is through.
constexpr UINT FIRST_ACTIVATION = WM_APP + 1;
constexpr DWORD WINDOW_STYLE = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr DWORD CHILD = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;

COLORREF rgb(const layout::Colour& c)
{
    return RGB(c.red, c.green, c.blue);
}

Font fontOf(const layout::Font& font)
{
    return Font::named(toWide(font.family).c_str(), font.pixels, font.bold, font.underline);
}

HBRUSH brushOf(const layout::Colour& c)
{
    // The caller owns the new brush; the constructor puts each one in a member, so it lives as
    // long as the window paints with it.
    return CreateSolidBrush(rgb(c));
}

std::wstring windowText(HWND control)
{
    // The reported length leaves out the terminating zero, so the count passed on is one more: 5
    // characters give a string of 5 and a count of 6, the zero falling on the string's own
    // terminator. The reported length may be larger than the real one, hence the cut to what was
    // copied.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)), L'\0');
    const int length = GetWindowTextW(control, text.data(), static_cast<int>(text.size() + 1));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

std::string listEntry(HWND list, LRESULT row)
{
    const LRESULT length = SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(row), 0);
    if (length == LB_ERR)
        return {};
    // LB_GETTEXT is told no buffer size and writes a terminating zero, so the buffer must have
    // room for it beforehand; the extra character is cut off again below.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return fromWide(text);
}

std::optional<std::string> selectedEntry(HWND list)
{
    // LB_ERR means that no row is selected. It becomes an empty optional, so callers can tell it
    // from a selected row whose text is empty.
    const LRESULT row = SendMessageW(list, LB_GETCURSEL, 0, 0);
    if (row == LB_ERR)
        return std::nullopt;
    return listEntry(list, row);
}

bool isListMove(WPARAM vk)
{
    // End and Page Down are left out, so with no current entry listMessage passes these two on to
    // the list box.
    return vk == VK_UP || vk == VK_DOWN || vk == VK_LEFT || vk == VK_RIGHT || vk == VK_HOME || vk == VK_PRIOR;
}

void registerClass(HINSTANCE instance)
{
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = instance;
    wc.hIcon = LoadIconW(instance, L"MAINICON");
    if (!wc.hIcon)
        wc.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = WINDOW_CLASS;
    WNDCLASSEXW known{};
    // Registering the same class name twice in one process fails, so a class that is already known
    // is used as it is. This lets a second window object be made after the first.
    if (!GetClassInfoExW(instance, WINDOW_CLASS, &known) && !RegisterClassExW(&wc))
        throw std::runtime_error("Cannot register the window class");
}

}  // namespace

// The initialisers dereference the font and background entries of the layout controls they name,
// so these entries must stay filled. In the body the order counts: the common control classes and
// the window class must exist before windows of them are made, the menu is built before the window
// that takes its handle, and the screen reader is attached once there is a window to attach.
Tzorvania::Tzorvania(speech::Voice& voice, UiaNotifier* screenReader)
    : screenReader_(screenReader), session_(*this, *this, voice, screenReader,
                                            {voiceprefs::orcaFolder(), "zorvane", voiceprefs::OWN_SETTINGS_FILE}),
      wordFont_(fontOf(*layout::EDIT1.font)), entryFont_(fontOf(*layout::INPUT_WORD.font)),
      buttonFont_(fontOf(*layout::BUTTON3.font)), countFont_(fontOf(*layout::LABEL1.font)),
      listFont_(fontOf(*layout::LISTBOX1.font)), linkFont_(fontOf(*layout::URLLINK1.control.font)),
      fieldBackground_(brushOf(*layout::EDIT1.background)), clientBackground_(brushOf(layout::CLIENT_BACKGROUND)),
      validBackground_(brushOf(*layout::LISTBOX1.background)),
      invalidBackground_(brushOf(*layout::LISTBOX2.background))
{
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES | ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&controls);
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    registerClass(instance);

    buildCommands();
    RECT outer{0, 0, layout::CLIENT_WIDTH, layout::CLIENT_HEIGHT};
    // Turns the wanted client size into the outer size, menu bar included (TRUE). The left and top
    // edges go below zero: with a frame of 8 pixels on each side, left becomes -8 and right grows
    // by 8, so the width is right minus left and not right alone.
    AdjustWindowRectEx(&outer, WINDOW_STYLE, TRUE, 0);
    // Made with DefWindowProc and switched to ours once it knows this object: no handler of the
    // game runs while the window is built.
    zorvania = CreateWindowExW(0, WINDOW_CLASS, toWide(layout::TITLE).c_str(), WINDOW_STYLE, layout::WINDOW_LEFT,
                               layout::WINDOW_TOP, outer.right - outer.left, outer.bottom - outer.top, nullptr,
                               MainMenu1, instance, nullptr);
    if (!zorvania)
        throw std::runtime_error("Cannot create the window");
    SetWindowLongPtrW(zorvania, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(zorvania, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(windowProc));
    buildControls();
    if (screenReader_)
        screenReader_->attach(zorvania);
}

Tzorvania::~Tzorvania()
{
    // The two callbacks set in buildControls hold this object and write to the messages list, so
    // they are taken out before the list goes.
    session_.messages().watch({}, {});
    if (screenReader_)
        screenReader_->detach();
    // After a normal close the window is already destroyed and the handle is stale. After quitGame
    // it still exists and has to be destroyed here.
    if (zorvania && IsWindow(zorvania)) {
        KillTimer(zorvania, CLOCK_TIMER);
        // Its messages no longer reach this object, which is going.
        SetWindowLongPtrW(zorvania, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(DefWindowProcW));
        // Destroying the window still sends messages to its child lists, and listProc would pass
        // them to the session through this object, so the subclassing is undone first.
        for (HWND l : {ListBox1, ListBox2, ListBox3})
            RemoveWindowSubclass(l, listProc, LIST_SUBCLASS);
        DestroyWindow(zorvania);
    }
}

template <typename Handler>
LRESULT Tzorvania::guarded(Handler handler) noexcept
{
    // Windows calls these handlers through its own frames, which no exception may cross. As
    // guarded is noexcept, one that got past guardedRun would end the program.
    const auto show = [this](const char* message) { errorbox::show(zorvania, message); };
    return session::guardedRun(handler, show);
}

HWND Tzorvania::make(const wchar_t* kind, const layout::Control& control, DWORD style, DWORD exStyle, int id)
{
    const layout::Rect& at = control.place;
    return make(kind, toWide(control.caption).c_str(), style, exStyle, id, at.left, at.top, at.width, at.height);
}

HWND Tzorvania::make(const wchar_t* kind, const wchar_t* text, DWORD style, DWORD exStyle, int id, int left,
                     int top, int width, int height)
{
    // For a child window the menu parameter carries the control's id, which comes back in the low
    // word of WM_COMMAND; commandMessage tells the controls apart by it.
    HWND control =
        CreateWindowExW(exStyle, kind, text, CHILD | style, left, top, width, height, zorvania,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    if (!control)
        throw std::runtime_error("Cannot create the window's controls");
    return control;
}

void Tzorvania::buildControls()
{
    // Made in the stacking order: the lists are drawn over the count labels.
    Label1 = make(L"STATIC", layout::LABEL1, SS_CENTER | SS_NOTIFY, 0, ID_LABEL1);
    Label2 = make(L"STATIC", layout::LABEL2, SS_CENTER | SS_NOTIFY, 0, ID_LABEL2);
    setFont(Label1, countFont_);
    setFont(Label2, countFont_);

    name(layout::EDIT1, ID_EDIT1_NAME);
    Edit1 = make(L"EDIT", layout::EDIT1, ES_READONLY | ES_UPPERCASE | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, ID_EDIT1);
    setFont(Edit1, wordFont_);
    // A candidate line of any length is shown whole, so the word commands read all of it.
    SendMessageW(Edit1, EM_SETLIMITTEXT, 0, 0);
    setShownWord(game::INITIAL_WORD);

    timerbar = make(PROGRESS_CLASSW, layout::TIMERBAR, 0, 0, ID_TIMERBAR);
    SendMessageW(timerbar, PBM_SETRANGE32, game::CLOCK_FIRST, game::CLOCK_LAST);
    SendMessageW(timerbar, PBM_SETPOS, game::CLOCK_FIRST, 0);

    name(layout::INPUT_WORD, ID_INPUT_WORD_NAME);
    input_word = make(L"EDIT", layout::INPUT_WORD, ES_UPPERCASE | ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE,
                      ID_INPUT_WORD);
    setFont(input_word, entryFont_);

    const auto button = [&](int id, const layout::Control& c) {
        HWND b = make(L"BUTTON", c, BS_PUSHBUTTON, 0, id);
        setFont(b, buttonFont_);
        return b;
    };
    Button3 = button(ID_BUTTON3, layout::BUTTON3);
    Button1 = button(ID_BUTTON1, layout::BUTTON1);
    Button2 = button(ID_BUTTON2, layout::BUTTON2);

    const auto link = [&](int id, const layout::Link& description) {
        // Only the position is taken from the layout, since TURLLink measures its caption in the
        // given font and sizes itself.
        const layout::Control& c = description.control;
        auto l = std::make_unique<TURLLink>(zorvania, id, toWide(c.caption), c.place.left, c.place.top, linkFont_);
        l->setLink(description.address);
        return l;
    };
    URLLink1 = link(ID_URLLINK1, layout::URLLINK1);
    URLLink2 = link(ID_URLLINK2, layout::URLLINK2);

    // A list box shows no text of its own: its text is the name a screen reader gives the list.
    const DWORD listStyle = WS_VSCROLL | LBS_NOINTEGRALHEIGHT;
    const auto list = [&](int id, const layout::Control& c) {
        const layout::Rect& at = c.place;
        return make(L"LISTBOX", toWide(c.accessibleName).c_str(), listStyle, WS_EX_CLIENTEDGE, id, at.left, at.top,
                    at.width, at.height);
    };
    ListBox1 = list(ID_LISTBOX1, layout::LISTBOX1);
    ListBox2 = list(ID_LISTBOX2, layout::LISTBOX2);
    ListBox3 = list(ID_LISTBOX3, layout::LISTBOX3);
    ShowWindow(ListBox3, SW_HIDE);
    // A new child window joins the stacking order below its earlier siblings, so the lists have to
    // be raised. They are raised one after another, which leaves ListBox3 on top, where it can
    // cover the other two.
    for (HWND l : {ListBox1, ListBox2, ListBox3}) {
        setFont(l, listFont_);
        SetWindowPos(l, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        SetWindowSubclass(l, listProc, LIST_SUBCLASS, reinterpret_cast<DWORD_PTR>(this));
    }

    // Hidden until Ctrl+H and again when it loses the focus; a screen reader names the list by the
    // label before it.
    name(layout::MESSAGES, ID_MESSAGES_NAME);
    // LBS_NOTIFY makes this list send LBN_KILLFOCUS, on which commandMessage hides it. The three
    // word lists do without it, as listProc sees their messages directly.
    messages = make(L"LISTBOX", toWide(layout::MESSAGES.accessibleName).c_str(), listStyle | LBS_NOTIFY,
                    WS_EX_CLIENTEDGE, ID_MESSAGES, layout::MESSAGES.place.left, layout::MESSAGES.place.top,
                    layout::MESSAGES.place.width, layout::MESSAGES.place.height);
    ShowWindow(messages, SW_HIDE);
    setFont(messages, listFont_);
    // Connected only now that the list exists. From here on the list follows the message log: one
    // callback adds a line, the other empties the list.
    session_.messages().watch(
        [this](const std::string& text) {
            SendMessageW(messages, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(toWide(text).c_str()));
        },
        [this] { SendMessageW(messages, LB_RESETCONTENT, 0, 0); });

    // One section across the full width, with the size grip; it keeps to the bottom edge itself.
    StatusBar1 = make(STATUSCLASSNAMEW, L"", SBARS_SIZEGRIP, 0, ID_STATUSBAR1, 0, 0, 0, 0);
    placeFollowers();
}

void Tzorvania::name(const layout::Control& control, int id)
{
    // The label has no size and is not seen. It must be made directly before the control it names,
    // because a screen reader takes a field's name from the static text that precedes it among the
    // siblings.
    make(L"STATIC", toWide(control.accessibleName).c_str(), SS_LEFT, 0, id, control.place.left, control.place.top,
         0, 0);
}

void Tzorvania::command(HMENU menu, const session::Command& command)
{
    // The id is the command's index in commands_ counted from FIRST_COMMAND, so the third command
    // gets FIRST_COMMAND + 2 and commandMessage can subtract its way back. The tab sets the
    // shortcut in a column of its own. Each command needs at least one key for front, and as its
    // address is kept, the table must outlive the window.
    const int id = FIRST_COMMAND + static_cast<int>(commands_.size());
    const std::wstring shown = toWide(command.caption) + L"\t" + toWide(session::keyText(command.keys.front()));
    AppendMenuW(menu, MF_STRING, static_cast<UINT_PTR>(id), shown.c_str());
    commands_.push_back(&command);
}

void Tzorvania::buildCommands()
{
    MainMenu1 = CreateMenu();
    HMENU controls = CreatePopupMenu();  // Add1
    HMENU word = CreatePopupMenu();      // Word1
    AppendMenuW(MainMenu1, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(controls), L"Controls");
    AppendMenuW(MainMenu1, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(word), L"Word");
    for (const session::Command& c : session::commandTable())
        command(c.menu == session::Menu::Controls ? controls : word, c);
    // A shortcut arrives as WM_COMMAND just like a menu choice, so the ids in the accelerator
    // table must agree with those given out in the loop above.
    accelerators_ = makeAccelerators();
}

void Tzorvania::show(int showCommand)
{
    ShowWindow(zorvania, showCommand);
    // The frame the desktop draws may differ from the one reckoned before: the client area gets
    // its full size.
    RECT client{};
    RECT outer{};
    GetClientRect(zorvania, &client);
    GetWindowRect(zorvania, &outer);
    // Adds what the client area lacks to the outer size: an outer width of 616 with a client width
    // of 600, where 610 is wanted, gives 616 + 610 - 600 = 626. The resize sends WM_SIZE, so
    // placeFollowers fits the lists again.
    const int width = outer.right - outer.left + layout::CLIENT_WIDTH - client.right;
    const int height = outer.bottom - outer.top + layout::CLIENT_HEIGHT - client.bottom;
    if (client.right != layout::CLIENT_WIDTH || client.bottom != layout::CLIENT_HEIGHT)
        SetWindowPos(zorvania, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    UpdateWindow(zorvania);
}

int Tzorvania::run()
{
    MSG message{};
    BOOL got = 0;
    // GetMessageW gives 0 for the quit message and -1 for an error, so a plain test for non-zero
    // would loop on an error. A key that routeKey takes skips TranslateMessage as well, so no
    // character is made from it.
    while ((got = GetMessageW(&message, nullptr, 0, 0)) > 0) {
        if (routeKey(message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return got < 0 ? 1 : static_cast<int>(message.wParam);
}

bool Tzorvania::routeKey(const MSG& message)
{
    if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN)
        return false;
    // Keys meant for a window that is neither this one nor inside it are left to the normal
    // dispatch.
    if (message.hwnd != zorvania && !IsChild(zorvania, message.hwnd))
        return false;
    // A shortcut's press goes to its command only; its release still reaches the focused control.
    if (TranslateAcceleratorW(zorvania, accelerators_.get(), const_cast<MSG*>(&message)))
        return true;
    // GetKeyState is negative while the key is held, so Ctrl+Tab is not taken here. Shift is not
    // asked about: Shift+Tab goes to the entry field just as Tab does.
    if (message.message == WM_KEYDOWN && message.wParam == VK_TAB && GetKeyState(VK_CONTROL) >= 0) {
        // The entry field is the only tab stop. The key went down in the list all the same.
        if (message.hwnd == ListBox2)
            guarded([this] {
                session_.game().ListBox2KeyDown();
                return LRESULT{0};
            });
        focusEntry();
        return true;
    }
    return false;
}

void Tzorvania::focusEntry()
{
    SetFocus(input_word);
    // Selects the whole text, so the next word typed replaces the one in the field.
    SendMessageW(input_word, EM_SETSEL, 0, -1);
}

LRESULT CALLBACK Tzorvania::windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* self = reinterpret_cast<Tzorvania*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!self)
        return DefWindowProcW(hwnd, message, wParam, lParam);
    return self->guarded([=] { return self->windowMessage(message, wParam, lParam); });
}

LRESULT Tzorvania::windowMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        // Menu choices, shortcuts and notifications from the controls all come in here and are
        // told apart by id and code.
        commandMessage(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_TIMER:
        // KillTimer does not remove a tick that is already in the queue, so one may still arrive
        // after the clock has stopped; the flag drops it.
        if (wParam == CLOCK_TIMER && clockRunning_)
            session_.game().Timer1Timer();
        return 0;
    case WM_ACTIVATE:
        // Not passed to DefWindowProc, which would set the focus on the window itself and undo the
        // choice made in activated.
        activated(wParam);
        return 0;
    case FIRST_ACTIVATION:
        session_.activate();
        return 0;
    case WM_LBUTTONDOWN:
        // Only the bare background is a command; a click on a control stays there.
        pressed_ = true;
        // With the capture, the release is reported here even if the pointer has left the window
        // by then.
        SetCapture(zorvania);
        return 0;
    case WM_LBUTTONUP: {
        // Read before ReleaseCapture, which sends WM_CAPTURECHANGED, and that clears pressed_.
        const bool click = pressed_;
        pressed_ = false;
        ReleaseCapture();
        RECT client{};
        GetClientRect(zorvania, &client);
        // The macros keep the sign. While captured, the pointer can be left of the window, and an
        // x of -5 read as an unsigned word would be 65531.
        const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        if (click && PtInRect(&client, at))
            session_.game().Button3Click();
        return 0;
    }
    case WM_CAPTURECHANGED:
        // Another window took the capture while the button was down, so a later release no longer
        // counts as a click.
        pressed_ = false;
        return 0;
    case WM_SIZE:
        placeFollowers();
        return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
        // The system fills the control with the returned brush and does not delete it, so it must
        // be one of the brushes this object keeps. Controls without an answer get the default
        // colours below.
        if (const auto brush = controlColours(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam)))
            return *brush;
        break;
    case WM_GETOBJECT:
        if (screenReader_)
            if (const auto provided = screenReader_->answer(wParam, lParam))
                return *provided;
        break;
    case WM_DESTROY:
        // Ends the loop in run with exit code 0, however the window came to be destroyed.
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(zorvania, message, wParam, lParam);
}

void Tzorvania::commandMessage(int id, int code)
{
    // The range is tested before the code, so the control ids must lie outside it. The code is of
    // no use here: a menu choice comes with 0, the same value as BN_CLICKED, and a shortcut with
    // 1.
    if (id >= FIRST_COMMAND && id < FIRST_COMMAND + static_cast<int>(commands_.size())) {
        session_.run(*commands_[static_cast<std::size_t>(id - FIRST_COMMAND)]);
        return;
    }
    // The messages list, last in this chain, hides only while this window is still active, that
    // is, when the focus went to another control. If another window took over, the list stays for
    // the focus to come back to.
    if (code == BN_CLICKED && id == ID_BUTTON3)
        session_.game().Button3Click();
    else if (code == BN_CLICKED && id == ID_BUTTON1)
        session_.startGame();
    else if (code == BN_CLICKED && id == ID_BUTTON2)
        // The window closes as by its close box, which ends the program.
        SendMessageW(zorvania, WM_CLOSE, 0, 0);
    else if (code == STN_CLICKED && id == ID_URLLINK1)
        URLLink1->click();
    else if (code == STN_CLICKED && id == ID_URLLINK2)
        URLLink2->click();
    else if (code == LBN_KILLFOCUS && id == ID_MESSAGES && GetActiveWindow() == zorvania)
        ShowWindow(messages, SW_HIDE);
}

void Tzorvania::activated(WPARAM state)
{
    if (LOWORD(state) == WA_INACTIVE) {
        HWND focus = GetFocus();
        // Remembers the focus only if it is on a control of this window; otherwise the control
        // remembered earlier stands.
        if (focus && IsChild(zorvania, focus))
            lastFocus_ = focus;
        return;
    }
    // Minimised, the window is not yet the player's: the first activation waits for its restore.
    if (HIWORD(state) != 0)
        return;
    if (!activated_) {
        activated_ = true;
        focusEntry();
        PostMessageW(zorvania, FIRST_ACTIVATION, 0, 0);
        return;
    }
    // Coming back (another program, a closed error box) gives the focus back; no control is entered.
    restoringFocus_ = true;
    // Shown before SetFocus, so that the focus does not land on a hidden list.
    if (lastFocus_ == messages)
        ShowWindow(messages, SW_SHOW);
    // SetFocus delivers WM_SETFOCUS before it returns, so listMessage sees restoringFocus_ set and
    // does not call ListBox2Enter; the flag can be cleared right after. With no remembered
    // control, or one that is gone, the entry field takes the focus.
    SetFocus(lastFocus_ && IsWindow(lastFocus_) ? lastFocus_ : input_word);
    restoringFocus_ = false;
}

std::optional<LRESULT> Tzorvania::controlColours(HDC dc, HWND control)
{
    // Without a colour of its own, a control is on the client's background in the system's text colour.
    const auto paint = [dc](const std::optional<layout::Colour>& text,
                            const std::optional<layout::Colour>& background, HBRUSH brush) {
        SetTextColor(dc, text ? rgb(*text) : GetSysColor(COLOR_WINDOWTEXT));
        // The background colour fills the cells behind the characters and the brush fills the
        // rest, so the two must match or the text stands in a box of another colour.
        SetBkColor(dc, rgb(background.value_or(layout::CLIENT_BACKGROUND)));
        return reinterpret_cast<LRESULT>(brush);
    };
    const auto on = [&](const layout::Control& c, HBRUSH brush) { return paint(c.text, c.background, brush); };
    // The control is recognised by its handle and not by the message, since a read-only edit such
    // as Edit1 asks through WM_CTLCOLORSTATIC, as the labels do.
    if (control == Edit1)
        return on(layout::EDIT1, fieldBackground_.get());
    // Shares the brush made from the background of EDIT1, so both fields need the same background
    // in the layout.
    if (control == input_word)
        return on(layout::INPUT_WORD, fieldBackground_.get());
    if (control == Label1 || control == Label2) {
        SetBkMode(dc, TRANSPARENT);
        return on(control == Label1 ? layout::LABEL1 : layout::LABEL2, clientBackground_.get());
    }
    if (control == URLLink1->hwnd() || control == URLLink2->hwnd())
        return on(layout::URLLINK1.control, clientBackground_.get());
    if (control == ListBox1)
        return on(layout::LISTBOX1, validBackground_.get());
    if (control == ListBox2)
        return on(layout::LISTBOX2, invalidBackground_.get());
    if (control == ListBox3)
        return on(layout::LISTBOX3, clientBackground_.get());
    return std::nullopt;
}

LRESULT CALLBACK Tzorvania::listProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                     DWORD_PTR self)
{
    // The pointer was given to SetWindowSubclass in buildControls. One procedure serves the three
    // word lists, and listMessage tells them apart by handle.
    auto* window = reinterpret_cast<Tzorvania*>(self);
    return window->guarded([=] { return window->listMessage(hwnd, message, wParam, lParam); });
}

LRESULT Tzorvania::listMessage(HWND list, UINT message, WPARAM wParam, LPARAM lParam)
{
    const bool invalid = list == ListBox2;
    const bool missed = list == ListBox3;
    switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        // Key-down runs before the list acts on the key.
        if (invalid)
            session_.game().ListBox2KeyDown();
        else if (missed)
            session_.game().ListBox3KeyDown();
        // Returning without DefSubclassProc keeps the key from the list box, which would otherwise
        // move on from the row just selected. An empty list has no first row, so its key takes the
        // usual way.
        if (message == WM_KEYDOWN && isListMove(wParam) && SendMessageW(list, LB_GETCURSEL, 0, 0) == LB_ERR &&
            SendMessageW(list, LB_GETCOUNT, 0, 0) > 0) {
            // No current entry: the move lands on the first, rather than the one after it.
            SendMessageW(list, LB_SETCURSEL, 0, 0);
            return 0;
        }
        break;
    case WM_KEYUP:
    case WM_SYSKEYUP: {
        // Key-up runs after it, for every release, shortcut keys included.
        const LRESULT result = DefSubclassProc(list, message, wParam, lParam);
        if (invalid)
            session_.game().ListBox2KeyUp();
        else if (missed)
            session_.game().ListBox3KeyUp();
        else
            session_.game().ListBox1KeyUp();
        return result;
    }
    case WM_KILLFOCUS:
        // The missed list gives the other two back once the player leaves it for another control,
        // not when a box or another program takes the focus for a while.
        if (missed && wParam != 0 && IsChild(zorvania, reinterpret_cast<HWND>(wParam)))
            ShowWindow(ListBox3, SW_HIDE);
        break;
    case WM_SETFOCUS: {
        // The list box handles the message first, so it is ready as the focused control when
        // ListBox2Enter runs.
        const LRESULT result = DefSubclassProc(list, message, wParam, lParam);
        if (invalid && !restoringFocus_)
            session_.game().ListBox2Enter();
        return result;
    }
    default:
        break;
    }
    return DefSubclassProc(list, message, wParam, lParam);
}

void Tzorvania::placeFollowers()
{
    // The status bar is made last, so a WM_SIZE that comes while the controls are still being
    // built stops here, before it reaches lists that do not exist yet.
    if (!StatusBar1)
        return;
    RECT client{};
    GetClientRect(zorvania, &client);
    for (HWND l : {ListBox1, ListBox2, ListBox3, messages}) {
        RECT at{};
        GetWindowRect(l, &at);
        // GetWindowRect gives screen coordinates, while SetWindowPos takes a child's place in its
        // parent's client area. The rectangle is mapped as two points. Each list keeps its left,
        // top and width and only its bottom edge moves: with a client height of 400 and a top of
        // 100, it becomes 300 less LIST_BOTTOM_GAP high.
        MapWindowPoints(nullptr, zorvania, reinterpret_cast<POINT*>(&at), 2);
        SetWindowPos(l, nullptr, at.left, at.top, at.right - at.left,
                     client.bottom - layout::LIST_BOTTOM_GAP - at.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // The status bar works out its own place from the parent's size when it gets WM_SIZE, so the
    // zero parameters are enough.
    SendMessageW(StatusBar1, WM_SIZE, 0, 0);
}

void Tzorvania::quitGame()
{
    // Ends the message loop without closing the window, which the destructor then destroys.
    PostQuitMessage(0);
}

void Tzorvania::focusValidList()
{
    SetFocus(ListBox1);
}

void Tzorvania::focusMessages()
{
    ShowWindow(messages, SW_SHOW);
    SetWindowPos(messages, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // The newest message is the last row, so of 7 messages row 6 is selected, which also scrolls
    // it into view. An empty list just takes the focus.
    const LRESULT count = SendMessageW(messages, LB_GETCOUNT, 0, 0);
    if (count > 0)
        SendMessageW(messages, LB_SETCURSEL, static_cast<WPARAM>(count - 1), 0);
    SetFocus(messages);
}

HWND Tzorvania::list(game::WordList which) const
{
    // Any value but Valid means ListBox2; the missed list is not reached this way and has its own
    // methods.
    return which == game::WordList::Valid ? ListBox1 : ListBox2;
}

HWND Tzorvania::count(game::WordList which) const
{
    return which == game::WordList::Valid ? Label1 : Label2;
}

std::string Tzorvania::shownWord() const
{
    return fromWide(windowText(Edit1));
}

void Tzorvania::setShownWord(const std::string& word)
{
    // The field keeps the upper-cased form, so a word set as "stone" comes back from shownWord as
    // "STONE".
    SetWindowTextW(Edit1, upperWide(word).c_str());
}

std::string Tzorvania::typedWord() const
{
    return fromWide(windowText(input_word));
}

void Tzorvania::setTypedWord(const std::string& word)
{
    SetWindowTextW(input_word, upperWide(word).c_str());
}

std::vector<std::string> Tzorvania::items(game::WordList which) const
{
    HWND l = list(which);
    const LRESULT rows = SendMessageW(l, LB_GETCOUNT, 0, 0);
    std::vector<std::string> texts;
    for (LRESULT row = 0; row < rows; ++row)
        texts.push_back(listEntry(l, row));
    return texts;
}

void Tzorvania::appendItem(game::WordList which, const std::string& item)
{
    // The lists are made without LBS_SORT, so a new entry goes to the end and items returns the
    // entries in the order they were added. A failure comes back as a row value and is turned into
    // an exception here.
    const LRESULT row = SendMessageW(list(which), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(toWide(item).c_str()));
    if (row == LB_ERR || row == LB_ERRSPACE)
        throw std::runtime_error("Out of memory");
}

void Tzorvania::clearItems(game::WordList which)
{
    SendMessageW(list(which), LB_RESETCONTENT, 0, 0);
}

std::optional<std::string> Tzorvania::selectedInvalid() const
{
    return selectedEntry(ListBox2);
}

std::optional<std::string> Tzorvania::selectedValid() const
{
    return selectedEntry(ListBox1);
}

std::string Tzorvania::countCaption(game::WordList which) const
{
    return fromWide(windowText(count(which)));
}

void Tzorvania::setCountCaption(game::WordList which, const std::string& caption)
{
    SetWindowTextW(count(which), toWide(caption).c_str());
}

int Tzorvania::clockPosition() const
{
    return static_cast<int>(SendMessageW(timerbar, PBM_GETPOS, 0, 0));
}

void Tzorvania::setClockPosition(int position)
{
    // The progress bar holds a position to its range, so clockPosition may return the nearest
    // limit instead of the value given here.
    SendMessageW(timerbar, PBM_SETPOS, static_cast<WPARAM>(position), 0);
}

bool Tzorvania::clockRunning() const
{
    return clockRunning_;
}

void Tzorvania::setClockRunning(bool running)
{
    // Setting the timer again would restart its period and lose the tick phase.
    if (running && !clockRunning_) {
        // The flag is set only once the timer exists, so a failed start leaves the clock marked as
        // stopped and the next call tries again.
        if (!SetTimer(zorvania, CLOCK_TIMER, CLOCK_INTERVAL_MS, nullptr))
            throw std::runtime_error("Not enough timers available");
        clockRunning_ = true;
    } else if (!running && clockRunning_) {
        KillTimer(zorvania, CLOCK_TIMER);
        clockRunning_ = false;
    }
}

void Tzorvania::setStatus(const std::string& text)
{
    SendMessageW(StatusBar1, SB_SETTEXTW, 0, reinterpret_cast<LPARAM>(toWide(text).c_str()));
}

void Tzorvania::setClockLast(int last)
{
    const bool clock = last != game::NO_CLOCK;
    // Without a clock the bar falls back to its usual range, so the marker value NO_CLOCK is not
    // used as its upper limit.
    SendMessageW(timerbar, PBM_SETRANGE32, game::CLOCK_FIRST, clock ? last : game::CLOCK_LAST);
    // Without a clock the bar stays empty; its text tells a screen reader why.
    SetWindowTextW(timerbar, clock ? L"" : L"No clock");
}

void Tzorvania::showMissed(const std::string& name, const std::vector<std::string>& words)
{
    SendMessageW(ListBox3, LB_RESETCONTENT, 0, 0);
    for (const std::string& word : words) {
        const LRESULT row =
            SendMessageW(ListBox3, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(toWide(word).c_str()));
        if (row == LB_ERR || row == LB_ERRSPACE)
            throw std::runtime_error("Out of memory");
    }
    // The window text is the name a screen reader gives the list, so it is set before the focus
    // arrives and the list is read out.
    SetWindowTextW(ListBox3, toWide(name).c_str());
    SetWindowPos(ListBox3, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    SetFocus(ListBox3);
}

void Tzorvania::hideMissed()
{
    // The focus moves first, as hiding a list does not take the focus away from it. Leaving the
    // list already hides it through WM_KILLFOCUS in listMessage; the call below covers a list that
    // was open without the focus.
    if (GetFocus() == ListBox3)
        focusEntry();
    ShowWindow(ListBox3, SW_HIDE);
}

std::optional<std::string> Tzorvania::selectedMissed() const
{
    return selectedEntry(ListBox3);
}

void Tzorvania::focusInvalidList()
{
    // The focus change itself makes listMessage call ListBox2Enter, just as if the player had
    // clicked into the list.
    SetFocus(ListBox2);
}

}  // namespace win32
