// SPDX-License-Identifier: GPL-3.0-or-later
#include "zorvane.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTimer>
#include <chrono>
#include <limits>
#include <type_traits>

#include "appicon.h"
#include "clockbar.h"
#include "controls.h"
#include "errorbox.h"
#include "guard.h"
#include "listaccessible.h"
#include "orcavoice.h"
#include "ownrate.h"
#include "screenreader.h"
#include "qtext.h"
#include "urllink.h"
#include "windowlayout.h"

namespace window {

namespace {

namespace layout = session::layout;

constexpr std::chrono::milliseconds VOICE_WATCH_INTERVAL{100};

QFont makeFont(const layout::Font& font)
{
    QFont f(QString::fromLatin1(font.family));
    f.setPixelSize(font.pixels);
    f.setBold(font.bold);
    f.setUnderline(font.underline);
    return f;
}

QColor qtColour(const layout::Colour& c)
{
    return QColor(c.red, c.green, c.blue);
}

void colour(QWidget* widget, QPalette::ColorRole role, const QColor& c)
{
    QPalette p = widget->palette();
    p.setColor(role, c);
    widget->setPalette(p);
}

// The window's fonts on the metric-compatible ones Debian ships: fontconfig itself takes Tahoma
// and MS Sans Serif to DejaVu Sans, which is wider than either.
void substituteFonts()
{
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"));
}

const layout::Control& countControl(game::WordList which)
{
    return which == game::WordList::Valid ? layout::LABEL1 : layout::LABEL2;
}

// A screen reader reads a label's or a status bar's name, not its text: the name carries the text.
void nameWithValue(QWidget* widget, const char* title, const QString& value)
{
    const QString name = QString::fromLatin1(title);
    widget->setAccessibleName(value.isEmpty() ? name : name + QStringLiteral(": ") + value);
}

// Orca keeps a program's own settings under the name the program gives the accessibility bus,
// which for Qt is the application's display name.
voiceprefs::PlayerVoice::Places voiceSettingsPlaces()
{
    return {voiceprefs::orcaFolder(), QGuiApplication::applicationDisplayName().toStdString(),
            voiceprefs::OWN_SETTINGS_FILE};
}

QKeySequence qtKey(const session::KeyChord& chord)
{
    using session::Key;
    Qt::KeyboardModifiers modifiers;
    if (chord.ctrl)
        modifiers |= Qt::ControlModifier;
    if (chord.shift)
        modifiers |= Qt::ShiftModifier;
    Qt::Key key = Qt::Key_unknown;
    switch (chord.key) {
    case Key::Plus:
        key = Qt::Key_Plus;
        break;
    case Key::Minus:
        key = Qt::Key_Minus;
        break;
    case Key::Equal:
        key = Qt::Key_Equal;
        break;
    case Key::KeypadPlus:
        key = Qt::Key_Plus;
        modifiers |= Qt::KeypadModifier;
        break;
    case Key::KeypadMinus:
        key = Qt::Key_Minus;
        modifiers |= Qt::KeypadModifier;
        break;
    case Key::Keypad0:
        key = Qt::Key_0;
        modifiers |= Qt::KeypadModifier;
        break;
    default:
        // Qt's letters, digits and function keys are in the same rows as ours.
        key = chord.key >= Key::F1 && chord.key <= Key::F12
                  ? Qt::Key(Qt::Key_F1 + (static_cast<int>(chord.key) - static_cast<int>(Key::F1)))
                  : Qt::Key(static_cast<int>(chord.key));
    }
    return QKeySequence(QKeyCombination(modifiers, key));
}

// A symbol that needs Shift on some keyboards (plus on a US one) is the same key with or without it.
bool isShiftedSymbol(int key)
{
    return key > Qt::Key_Space && key <= Qt::Key_AsciiTilde && !(key >= Qt::Key_0 && key <= Qt::Key_9) &&
           !(key >= Qt::Key_A && key <= Qt::Key_Z);
}

}  // namespace

Tzorvania::Tzorvania(std::unique_ptr<speech::Voice> voice, QWidget* parent)
    : QMainWindow(parent), voice_(std::move(voice)),
      screenReader_(screenReaderChannel(this, [this] { return session_.screenReaderRate(); })),
      session_(*this, *this, *voice_, screenReader_.get(), voiceSettingsPlaces())
{
    substituteFonts();
    setWindowTitle(QString::fromLatin1(layout::TITLE));
    setWindowIcon(appicon::icon());
    buildControls();
    buildCommands();
    move(layout::WINDOW_LEFT, layout::WINDOW_TOP);
    resize(layout::CLIENT_WIDTH, layout::CLIENT_HEIGHT + MainMenu1->sizeHint().height());

    // Commands must reach the window from whichever of its controls has the focus.
    installEventFilter(this);
    for (QWidget* w : client->findChildren<QWidget*>())
        w->installEventFilter(this);
    client->installEventFilter(this);
    input_word->setFocus();
}

Tzorvania::~Tzorvania()
{
    // The controls call into the game: take them down while it still exists.
    Timer1->stop();
    session_.messages().watch({}, {});
    delete takeCentralWidget();
}

template <typename Handler>
auto Tzorvania::guarded(Handler handler)
{
    return [this, handler] {
        const auto run = [this, &handler] {
            if constexpr (std::is_member_function_pointer_v<Handler>)
                (session_.game().*handler)();
            else
                handler();
        };
        const auto show = [this](const char* message) { errorbox::show(this, message); };
        session::guardedRun(run, show);
    };
}

void Tzorvania::buildControls()
{
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setFocusPolicy(Qt::NoFocus);
    client = new ClientArea(scroll);
    client->setObjectName(QStringLiteral("client"));
    client->setMinimumSize(layout::CLIENT_WIDTH, layout::CLIENT_HEIGHT);
    client->setAutoFillBackground(true);
    colour(client, QPalette::Window, qtColour(layout::CLIENT_BACKGROUND));
    scroll->setWidget(client);
    setCentralWidget(scroll);

    // A label's colour is its WindowText; a field's and a list's their Text on their Base.
    const auto place = [](QWidget* w, const layout::Control& c) {
        w->setObjectName(QString::fromLatin1(c.name));
        w->setAccessibleName(QString::fromLatin1(c.accessibleName));
        w->setGeometry(c.place.left, c.place.top, c.place.width, c.place.height);
        if (c.font)
            w->setFont(makeFont(*c.font));
        const bool label = qobject_cast<QLabel*>(w) != nullptr;
        if (c.text)
            colour(w, label ? QPalette::WindowText : QPalette::Text, qtColour(*c.text));
        if (c.background)
            colour(w, QPalette::Base, qtColour(*c.background));
        // Only the bare background is a command; a click on a control stays there.
        w->setAttribute(Qt::WA_NoMousePropagation);
    };

    // Made in the stacking order: the lists are drawn over the count labels.
    Label1 = new QLabel(QString::fromLatin1(layout::LABEL1.caption), client);
    Label2 = new QLabel(QString::fromLatin1(layout::LABEL2.caption), client);
    for (const auto which : {game::WordList::Valid, game::WordList::Invalid}) {
        QLabel* label = count(which);
        place(label, countControl(which));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        nameWithValue(label, countControl(which).accessibleName, label->text());
    }

    Edit1 = new WordField(client);
    place(Edit1, layout::EDIT1);
    Edit1->setReadOnly(true);
    // A candidate line of any length is shown whole, so the word commands read all of it.
    Edit1->setMaxLength(std::numeric_limits<int>::max());
    Edit1->setFocusPolicy(Qt::ClickFocus);
    Edit1->setWord(QString::fromLatin1(game::INITIAL_WORD));

    timerbar = new ClockBar(client);
    place(timerbar, layout::TIMERBAR);
    timerbar->setRange(game::CLOCK_FIRST, game::CLOCK_LAST);
    timerbar->setValue(game::CLOCK_FIRST);
    timerbar->setTextVisible(false);

    input_word = new WordField(client);
    place(input_word, layout::INPUT_WORD);
    input_word->setFocusPolicy(Qt::StrongFocus);

    const auto button = [&](QPushButton*& b, const layout::Control& c, auto clicked) {
        b = new QPushButton(QString::fromLatin1(c.caption), client);
        place(b, c);
        // A click focuses it, as a button does; Tab skips it, back to the entry field.
        b->setFocusPolicy(Qt::ClickFocus);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, clicked);
    };
    button(Button3, layout::BUTTON3, guarded(&game::Game::Button3Click));
    button(Button1, layout::BUTTON1, guarded([this] { session_.startGame(); }));
    button(Button2, layout::BUTTON2, guarded([this] { close(); }));

    // The status bar lays itself out as it is made, so it is made before the client's font is set.
    StatusBar1 = new QStatusBar(client);
    place(StatusBar1, layout::STATUSBAR1);
    StatusBar1->setSizeGripEnabled(true);
    colour(StatusBar1, QPalette::Window, QApplication::palette(StatusBar1).color(QPalette::Window));
    StatusBar1->setFont(QApplication::font(StatusBar1));
    StatusBar1->setAutoFillBackground(true);

    // Set only now: a control made under it lays its text out in it before its own font replaces it,
    // which loads a face that no text uses. The links keep it as their saved font.
    client->setFont(makeFont(layout::CLIENT_FONT));

    const auto link = [&](TURLLink*& l, const layout::Link& description) {
        const layout::Control& c = description.control;
        l = new TURLLink(client);
        l->setText(QString::fromLatin1(c.caption));
        const QFont linkFont = makeFont(*c.font);
        l->setFont(linkFont);
        l->setFocusFont(linkFont);
        l->setLink(QString::fromLatin1(description.address));
        l->setAutoFillBackground(true);
        l->adjustSize();
        place(l, {c.name, c.accessibleName, c.caption, {c.place.left, c.place.top, l->width(), l->height()}});
    };
    link(URLLink1, layout::URLLINK1);
    link(URLLink2, layout::URLLINK2);

    ListBox1 = new WordList(client);
    ListBox2 = new InvalidList(client);
    ListBox3 = new InvalidList(client);
    place(ListBox1, layout::LISTBOX1);
    place(ListBox2, layout::LISTBOX2);
    place(ListBox3, layout::LISTBOX3);
    for (QListWidget* l : {static_cast<QListWidget*>(ListBox1), static_cast<QListWidget*>(ListBox2),
                           static_cast<QListWidget*>(ListBox3)}) {
        l->setSelectionMode(QAbstractItemView::SingleSelection);
        l->setFocusPolicy(Qt::ClickFocus);
        l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        l->setTextElideMode(Qt::ElideNone);
    }
    ListBox2->onEnter = guarded(&game::Game::ListBox2Enter);
    ListBox2->onKeyDown = guarded(&game::Game::ListBox2KeyDown);
    ListBox2->onKeyUp = guarded(&game::Game::ListBox2KeyUp);
    ListBox3->onKeyDown = guarded(&game::Game::ListBox3KeyDown);
    ListBox3->onKeyUp = guarded(&game::Game::ListBox3KeyUp);
    ListBox3->hide();

    // Tab leaves it for the entry field, as it leaves the word lists.
    messages = new MessageList(client);
    place(messages, layout::MESSAGES);
    messages->setFocusPolicy(Qt::ClickFocus);
    messages->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    messages->setTextElideMode(Qt::ElideNone);
    session_.messages().watch([this](const std::string& text) { messages->append(wintext::toQString(text)); },
                              [this] { messages->clear(); });

    StatusBar1->raise();  // over every other control of the client

    client->onClick = guarded(&game::Game::Button3Click);
    client->onResize = [this] { placeFollowers(); };

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    Timer1->setTimerType(Qt::PreciseTimer);
    // Queued: a QTimer does not fire again while its own timeout is being delivered, so a box
    // opened by a tick would stop the clock. Run from the queue, the tick's box lets it go on.
    connect(Timer1, &QTimer::timeout, this, guarded(&game::Game::Timer1Timer), Qt::QueuedConnection);

    // A voice that speaks apart from the window reports here what went wrong after a call returned.
    auto* voiceWatch = new QTimer(this);
    voiceWatch->setInterval(VOICE_WATCH_INTERVAL);
    connect(voiceWatch, &QTimer::timeout, this, guarded([this] { voice_->raiseLateFailure(); }));
    voiceWatch->start();
}

void Tzorvania::command(QMenu* menu, const session::Command& command)
{
    auto* action = menu->addAction(QString::fromStdString(command.caption));
    action->setObjectName(QString::fromStdString(command.name));
    QList<QKeySequence> keys;
    for (const session::KeyChord& key : command.keys)
        keys << qtKey(key);
    action->setShortcuts(keys);
    // The window's key filter dispatches the keys; the menu only shows them.
    action->setShortcutContext(Qt::WidgetShortcut);
    connect(action, &QAction::triggered, this, guarded([this, &command] { session_.run(command); }));
    commands_.push_back(action);
}

void Tzorvania::buildCommands()
{
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    setMenuBar(MainMenu1);

    // Add1 and Word1 are the menus' designer names.
    controlsMenu_ = MainMenu1->addMenu(QStringLiteral("Controls"));
    controlsMenu_->setObjectName(QStringLiteral("Add1"));
    wordMenu_ = MainMenu1->addMenu(QStringLiteral("Word"));
    wordMenu_->setObjectName(QStringLiteral("Word1"));
    for (const session::Command& c : session::commandTable())
        command(c.menu == session::Menu::Controls ? controlsMenu_ : wordMenu_, c);
}

void Tzorvania::quitGame()
{
    // exit() rather than quit(): quit() would close the window first.
    QCoreApplication::exit(0);
}

void Tzorvania::focusValidList()
{
    // The screen reader reads the list there.
    ListBox1->setFocus(Qt::OtherFocusReason);
}

void Tzorvania::focusMessages()
{
    messages->enter();
}

void Tzorvania::placeFollowers()
{
    const int height = client->height();
    for (QListWidget* l : {static_cast<QListWidget*>(ListBox1), static_cast<QListWidget*>(ListBox2),
                           static_cast<QListWidget*>(ListBox3), static_cast<QListWidget*>(messages)})
        l->setGeometry(l->x(), l->y(), l->width(), height - layout::LIST_BOTTOM_GAP - l->y());
    const int statusHeight = layout::STATUSBAR1.place.height;
    StatusBar1->setGeometry(0, height - statusHeight, client->width(), statusHeight);
}

QAction* Tzorvania::commandFor(const QKeyEvent& key) const
{
    // The number pad's own keys first, then the same keys elsewhere on the keyboard.
    Qt::KeyboardModifiers modifiers = key.modifiers();
    if (isShiftedSymbol(key.key()))
        modifiers &= ~Qt::ShiftModifier;
    for (const Qt::KeyboardModifiers held : {modifiers, modifiers & ~Qt::KeypadModifier}) {
        const QKeySequence pressed(QKeyCombination(held, Qt::Key(key.key())));
        for (QAction* action : commands_)
            if (action->shortcuts().contains(pressed))
                return action;
    }
    return nullptr;
}

bool Tzorvania::eventFilter(QObject* watched, QEvent* event)
{
    // After the list has moved its selection, as the invalid list's own key-up does.
    if (watched == ListBox1 && event->type() == QEvent::KeyRelease)
        guarded (&game::Game::ListBox1KeyUp)();
    // The missed list gives the other two back once the player leaves it, not when a box or
    // another window takes the focus for a while.
    if (watched == ListBox3 && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            ListBox3->hide();
    }
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (QAction* action = commandFor(*key)) {
            if (event->type() == QEvent::ShortcutOverride) {
                // Claimed so that no editor key binding takes it: the press comes back here.
                key->accept();
            } else {
                action->trigger();
            }
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void Tzorvania::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (sized_)
        return;
    sized_ = true;
    // The menu bar's height is known only now: the client area below it gets its full size.
    layout()->activate();
    const QSize inner = centralWidget()->size();
    resize(width() + layout::CLIENT_WIDTH - inner.width(), height() + layout::CLIENT_HEIGHT - inner.height());
}

bool Tzorvania::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && !activated_) {
        activated_ = true;
        // Queued so the game starts once the activation itself is through.
        QMetaObject::invokeMethod(this, guarded([this] { session_.activate(); }), Qt::QueuedConnection);
    }
    return QMainWindow::event(event);
}

QListWidget* Tzorvania::list(game::WordList which) const
{
    return which == game::WordList::Valid ? ListBox1 : ListBox2;
}

QLabel* Tzorvania::count(game::WordList which) const
{
    return which == game::WordList::Valid ? Label1 : Label2;
}

std::string Tzorvania::shownWord() const
{
    return wintext::toBytes(Edit1->text());
}

void Tzorvania::setShownWord(const std::string& word)
{
    Edit1->setWord(wintext::toQString(word));
}

std::string Tzorvania::typedWord() const
{
    return wintext::toBytes(input_word->text());
}

void Tzorvania::setTypedWord(const std::string& word)
{
    input_word->setWord(wintext::toQString(word));
}

std::vector<std::string> Tzorvania::items(game::WordList which) const
{
    const QListWidget* l = list(which);
    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(l->count()));
    for (int row = 0; row < l->count(); ++row)
        texts.push_back(wintext::toBytes(l->item(row)->text()));
    return texts;
}

void Tzorvania::appendItem(game::WordList which, const std::string& item)
{
    list(which)->addItem(wintext::toQString(item));
    tellEntryAdded(list(which));
}

void Tzorvania::clearItems(game::WordList which)
{
    tellEntriesGoing(list(which));
    list(which)->clear();
}

namespace {

std::optional<std::string> selectedEntry(const QListWidget* list)
{
    const auto selected = list->selectedItems();
    if (selected.isEmpty())
        return std::nullopt;
    return wintext::toBytes(selected.front()->text());
}

}  // namespace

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
    return wintext::toBytes(count(which)->text());
}

void Tzorvania::setCountCaption(game::WordList which, const std::string& caption)
{
    QLabel* label = count(which);
    label->setText(wintext::toQString(caption));
    nameWithValue(label, countControl(which).accessibleName, label->text());
}

int Tzorvania::clockPosition() const
{
    return timerbar->value();
}

void Tzorvania::setClockPosition(int position)
{
    timerbar->setValue(position);
}

bool Tzorvania::clockRunning() const
{
    return Timer1->isActive();
}

void Tzorvania::setClockRunning(bool running)
{
    // start() on a running timer would restart its period and lose the tick phase.
    if (running && !Timer1->isActive())
        Timer1->start();
    else if (!running)
        Timer1->stop();
}

void Tzorvania::setStatus(const std::string& text)
{
    StatusBar1->showMessage(wintext::toQString(text));
    nameWithValue(StatusBar1, layout::STATUSBAR1.accessibleName, StatusBar1->currentMessage());
}

void Tzorvania::setClockLast(int last)
{
    static_cast<ClockBar*>(timerbar)->setLast(last);
}

void Tzorvania::showMissed(const std::string& name, const std::vector<std::string>& words)
{
    tellEntriesGoing(ListBox3);
    ListBox3->clear();
    for (const std::string& word : words)
        ListBox3->addItem(wintext::toQString(word));
    ListBox3->setAccessibleName(wintext::toQString(name));
    ListBox3->show();
    ListBox3->raise();
    StatusBar1->raise();
    ListBox3->setFocus(Qt::OtherFocusReason);
}

void Tzorvania::hideMissed()
{
    if (ListBox3->hasFocus())
        input_word->setFocus(Qt::OtherFocusReason);
    ListBox3->hide();
}

std::optional<std::string> Tzorvania::selectedMissed() const
{
    return selectedEntry(ListBox3);
}

void Tzorvania::focusInvalidList()
{
    ListBox2->setFocus(Qt::OtherFocusReason);
}

}  // namespace window
