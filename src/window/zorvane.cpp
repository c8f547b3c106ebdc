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
#include "listaccessible.h"
#include "orcavoice.h"
#include "ownrate.h"
#include "screenreader.h"
#include "urllink.h"
#include "qtext.h"

namespace window {

namespace {

constexpr int CLIENT_WIDTH = 650;
constexpr int CLIENT_HEIGHT = 441;
constexpr int LIST_TOP = 64;
constexpr int LIST_WIDTH = 137;
// The missed list covers both lists, from the valid list's left to the invalid list's right.
constexpr int MISSED_LEFT = 360;
constexpr int MISSED_WIDTH = 502 + LIST_WIDTH - MISSED_LEFT;
constexpr int LIST_BOTTOM_GAP = 32;
constexpr int STATUS_HEIGHT = 19;
constexpr std::chrono::milliseconds VOICE_WATCH_INTERVAL{100};

QFont makeFont(const char* family, int pixels, bool bold = true, bool underline = false)
{
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setUnderline(underline);
    return f;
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

constexpr const char* STATUS_TITLE = "Status";

const char* countTitle(game::WordList which)
{
    return which == game::WordList::Valid ? "Valid count" : "Invalid count";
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

// The keys that run command, the first of them shown in the menu.
QList<QKeySequence> keysOf(const session::Command& command)
{
    using session::Action;
    const auto ctrl = [](Qt::Key key) { return QKeySequence(Qt::CTRL | key); };
    switch (command.action) {
    case Action::Add:
        return {ctrl(Qt::Key_A)};
    case Action::ToggleSpeech:
        return {ctrl(Qt::Key_S)};
    case Action::ReviewInvalids:
        return {ctrl(Qt::Key_R)};
    case Action::AddInvalid:
        return {ctrl(Qt::Key_I)};
    case Action::StartGame:
        return {ctrl(Qt::Key_F1)};
    case Action::QuitGame:
        return {ctrl(Qt::Key_Q)};
    case Action::SpellWord:
        return {ctrl(Qt::Key_X)};
    case Action::SpeakWord:
        return {ctrl(Qt::Key_W)};
    case Action::SpeakLetter:
        return {QKeySequence(Qt::Key(Qt::Key_F1 + command.letter - 1))};
    case Action::SpeakFaster:
        // Ctrl+= is Ctrl+Plus without Shift.
        return {ctrl(Qt::Key_Plus), ctrl(Qt::Key_Equal)};
    case Action::SpeakSlower:
        return {ctrl(Qt::Key_Minus)};
    case Action::FollowScreenReader:
        return {ctrl(Qt::Key_0)};
    case Action::TimeLeft:
        return {ctrl(Qt::Key_T)};
    case Action::ValidWords:
        return {ctrl(Qt::Key_L)};
    case Action::GameStatus:
        return {ctrl(Qt::Key_G)};
    case Action::RepeatLast:
        return {QKeySequence(Qt::Key_F12)};
    case Action::PreviousText:
        return {ctrl(Qt::Key_P)};
    case Action::NextText:
        return {ctrl(Qt::Key_N)};
    case Action::MissedWords:
        return {ctrl(Qt::Key_M)};
    case Action::GameLength:
        return {ctrl(Qt::Key_O)};
    }
    return {};
}

// A symbol that needs Shift on some keyboards (plus on a US one) is the same key with or without it.
bool isShiftedSymbol(int key)
{
    return key > Qt::Key_Space && key <= Qt::Key_AsciiTilde && !(key >= Qt::Key_0 && key <= Qt::Key_9) &&
           !(key >= Qt::Key_A && key <= Qt::Key_Z);
}

}  // namespace

Tzorvania::Tzorvania(std::unique_ptr<speech::Voice> voice, QWidget* parent)
    : QMainWindow(parent), voice_(std::move(voice)), screenReader_(screenReaderChannel(this)),
      session_(*this, *voice_, screenReader_.get(), voiceSettingsPlaces())
{
    substituteFonts();
    setWindowTitle(QStringLiteral("Zorvane by Brevicor"));
    setWindowIcon(appicon::icon());
    buildControls();
    buildCommands();
    move(285, 194);
    resize(CLIENT_WIDTH, CLIENT_HEIGHT + MainMenu1->sizeHint().height());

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
    delete takeCentralWidget();
}

template <typename Handler>
auto Tzorvania::guarded(Handler handler)
{
    return [this, handler] {
        try {
            if constexpr (std::is_member_function_pointer_v<Handler>)
                (session_.game().*handler)();
            else
                handler();
        } catch (const std::exception& error) {
            errorbox::show(this, error.what());
        }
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
    client->setMinimumSize(CLIENT_WIDTH, CLIENT_HEIGHT);
    client->setAutoFillBackground(true);
    colour(client, QPalette::Window, Qt::white);
    scroll->setWidget(client);
    setCentralWidget(scroll);

    const auto place = [](QWidget* w, const char* name, const char* accessible, int left, int top, int width,
                          int height) {
        w->setObjectName(QString::fromLatin1(name));
        w->setAccessibleName(QString::fromLatin1(accessible));
        w->setGeometry(left, top, width, height);
        // Only the bare background is a command; a click on a control stays there.
        w->setAttribute(Qt::WA_NoMousePropagation);
    };
    const auto blackField = [&](WordField* field, int pixels) {
        field->setFont(makeFont("Courier New", pixels));
        colour(field, QPalette::Base, Qt::black);
        colour(field, QPalette::Text, Qt::white);
    };

    // Made in the stacking order: the lists are drawn over the count labels.
    Label1 = new QLabel(QStringLiteral("0"), client);
    Label2 = new QLabel(QStringLiteral("0"), client);
    place(Label1, "Label1", countTitle(game::WordList::Valid), 360, 11, 137, 63);
    place(Label2, "Label2", countTitle(game::WordList::Invalid), 496, 11, 137, 63);
    for (const auto which : {game::WordList::Valid, game::WordList::Invalid}) {
        QLabel* label = count(which);
        label->setFont(makeFont("Courier New", 56));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        nameWithValue(label, countTitle(which), label->text());
    }
    colour(Label1, QPalette::WindowText, QColor(0, 0, 255));
    colour(Label2, QPalette::WindowText, QColor(255, 0, 0));

    Edit1 = new WordField(client);
    place(Edit1, "Edit1", "Word", 3, 7, 353, 71);
    blackField(Edit1, 56);
    Edit1->setReadOnly(true);
    // A candidate line of any length is shown whole, so the word commands read all of it.
    Edit1->setMaxLength(std::numeric_limits<int>::max());
    Edit1->setFocusPolicy(Qt::ClickFocus);
    Edit1->setWord(QString::fromLatin1(game::INITIAL_WORD));

    timerbar = new ClockBar(client);
    place(timerbar, "timerbar", "Time", 3, 84, 353, 25);
    timerbar->setRange(game::CLOCK_FIRST, game::CLOCK_LAST);
    timerbar->setValue(game::CLOCK_FIRST);
    timerbar->setTextVisible(false);

    input_word = new WordField(client);
    place(input_word, "input_word", "Your word", 62, 122, 233, 49);
    blackField(input_word, 37);
    input_word->setFocusPolicy(Qt::StrongFocus);

    const auto button = [&](QPushButton*& b, const char* name, const char* caption, int top, auto clicked) {
        b = new QPushButton(QString::fromLatin1(caption), client);
        place(b, name, caption, 66, top, 227, 49);
        b->setFont(makeFont("Courier New", 24));
        // A click focuses it, as a button does; Tab skips it, back to the entry field.
        b->setFocusPolicy(Qt::ClickFocus);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, clicked);
    };
    button(Button3, "Button3", "ctrl A: Add", 180, guarded(&game::Game::Button3Click));
    button(Button1, "Button1", "ctrl F1: Start", 237, guarded([this] { session_.startGame(); }));
    button(Button2, "Button2", "ctrl Q: Quit", 296, guarded([this] { close(); }));

    // The status bar lays itself out as it is made, so it is made before the client's font is set.
    StatusBar1 = new QStatusBar(client);
    place(StatusBar1, "StatusBar1", STATUS_TITLE, 0, CLIENT_HEIGHT - STATUS_HEIGHT, CLIENT_WIDTH, STATUS_HEIGHT);
    StatusBar1->setSizeGripEnabled(true);
    colour(StatusBar1, QPalette::Window, QApplication::palette(StatusBar1).color(QPalette::Window));
    StatusBar1->setFont(QApplication::font(StatusBar1));
    StatusBar1->setAutoFillBackground(true);

    // Set only now: a control made under it lays its text out in it before its own font replaces it,
    // which loads a face that no text uses. The links keep it as their saved font, as they always did.
    client->setFont(makeFont("MS Sans Serif", 11, false));

    const auto link = [&](TURLLink*& l, const char* name, const char* caption, int left, int top,
                          const QString& target) {
        l = new TURLLink(client);
        l->setText(QString::fromLatin1(caption));
        const QFont linkFont = makeFont("Tahoma", 16, true, true);
        l->setFont(linkFont);
        l->setFocusFont(linkFont);
        l->setLink(target);
        l->setAutoFillBackground(true);
        l->adjustSize();
        place(l, name, caption, left, top, l->width(), l->height());
    };
    link(URLLink1, "URLLink1", "Quorilex Free Download", 48, 360, links::DOWNLOAD_PAGE);
    link(URLLink2, "URLLink2", "Software for Blind Computer Users", 45, 382, links::HOME_PAGE);

    ListBox1 = new WordList(client);
    ListBox2 = new InvalidList(client);
    ListBox3 = new InvalidList(client);
    place(ListBox1, "ListBox1", "Valid words", 360, LIST_TOP, LIST_WIDTH, 345);
    place(ListBox2, "ListBox2", "Invalid words", 502, LIST_TOP, LIST_WIDTH, 345);
    place(ListBox3, "ListBox3", "Missed words", MISSED_LEFT, LIST_TOP, MISSED_WIDTH, 345);
    for (QListWidget* l : {static_cast<QListWidget*>(ListBox1), static_cast<QListWidget*>(ListBox2),
                           static_cast<QListWidget*>(ListBox3)}) {
        l->setFont(makeFont("Courier New", 21));
        l->setSelectionMode(QAbstractItemView::SingleSelection);
        l->setFocusPolicy(Qt::ClickFocus);
        l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        l->setTextElideMode(Qt::ElideNone);
    }
    colour(ListBox1, QPalette::Base, QColor(221, 255, 255));
    colour(ListBox1, QPalette::Text, Qt::black);
    colour(ListBox2, QPalette::Base, QColor(250, 211, 213));
    colour(ListBox2, QPalette::Text, QColor(255, 0, 0));
    ListBox2->onEnter = guarded(&game::Game::ListBox2Enter);
    ListBox2->onKeyDown = guarded(&game::Game::ListBox2KeyDown);
    ListBox2->onKeyUp = guarded(&game::Game::ListBox2KeyUp);
    colour(ListBox3, QPalette::Base, Qt::white);
    colour(ListBox3, QPalette::Text, Qt::black);
    ListBox3->onKeyDown = guarded(&game::Game::ListBox3KeyDown);
    ListBox3->onKeyUp = guarded(&game::Game::ListBox3KeyUp);
    ListBox3->hide();

    StatusBar1->raise();  // the last of the client's children, where it always was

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
    action->setShortcuts(keysOf(command));
    // The window's key filter dispatches the keys; the menu only shows them.
    action->setShortcutContext(Qt::WidgetShortcut);
    connect(action, &QAction::triggered, this, guarded([this, &command] { runCommand(command); }));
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

void Tzorvania::runCommand(const session::Command& command)
{
    switch (command.action) {
    case session::Action::QuitGame:
        // exit() rather than quit(): quit() would close the window first.
        QCoreApplication::exit(0);
        return;
    case session::Action::ValidWords:
        // The keyboard's way to the valid list, which no Tab reaches; the screen reader reads it there.
        ListBox1->setFocus(Qt::OtherFocusReason);
        return;
    default:
        session_.run(command);
    }
}

void Tzorvania::placeFollowers()
{
    const int height = client->height();
    for (QListWidget* l : {static_cast<QListWidget*>(ListBox1), static_cast<QListWidget*>(ListBox2),
                           static_cast<QListWidget*>(ListBox3)})
        l->setGeometry(l->x(), LIST_TOP, l->width(), height - LIST_BOTTOM_GAP - LIST_TOP);
    StatusBar1->setGeometry(0, height - STATUS_HEIGHT, client->width(), STATUS_HEIGHT);
}

QAction* Tzorvania::commandFor(const QKeyEvent& key) const
{
    Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (isShiftedSymbol(key.key()))
        modifiers &= ~Qt::ShiftModifier;
    const QKeySequence pressed(QKeyCombination(modifiers, Qt::Key(key.key())));
    for (QAction* action : commands_)
        if (action->shortcuts().contains(pressed))
            return action;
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
    resize(width() + CLIENT_WIDTH - inner.width(), height() + CLIENT_HEIGHT - inner.height());
}

bool Tzorvania::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && !activated_) {
        activated_ = true;
        // Queued so the game starts once the activation itself is through.
        QMetaObject::invokeMethod(this, guarded(&game::Game::FormActivate), Qt::QueuedConnection);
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
    nameWithValue(label, countTitle(which), label->text());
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
    nameWithValue(StatusBar1, STATUS_TITLE, StatusBar1->currentMessage());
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

std::optional<std::string> Tzorvania::selectedMissed() const
{
    return selectedEntry(ListBox3);
}

void Tzorvania::focusInvalidList()
{
    ListBox2->setFocus(Qt::OtherFocusReason);
}

}  // namespace window
