// SPDX-License-Identifier: GPL-3.0-or-later
// The real window under Qt Test: real key and mouse events, real word files, a recording voice.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <memory>

#include "appicon.h"
#include "controls.h"
#include "errorbox.h"
#include "gameprefs.h"
#include "ownrate.h"
#include "recordingvoice.h"
#include "screenreader.h"
#include "screenreaderwatch.h"
#include "spokentexts.h"
#include "urllink.h"
#include "windowlayout.h"
#include "windowtestsupport.h"
#include "qtext.h"
#include "zorvane.h"

namespace spoken = testsupport::spoken;

using testsupport::readFile;


Q_DECLARE_METATYPE(const session::layout::Control*)

namespace {

const char* const REVIEW_TEXT = spoken::REVIEW;


using testsupport::spelled;

// Catches the links the window hands to the desktop.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened.append(url); }
};

}  // namespace

class WindowTest : public QObject, protected testsupport::WindowFixture {
    Q_OBJECT

private:
    Heard& heard() { return voice_->heard; }

    // A window in its first game, the shown word DICTIONARY, nothing heard yet.
    void startGame()
    {
        showUntilHeard();
        QCOMPARE(heard().front(), std::string(spoken::wordIs("DICTIONARY")));
        heard().clear();
    }

    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
    }

    // Scores words through the entry field and Ctrl+A.
    void submit(const QStringList& words)
    {
        for (const QString& word : words) {
            type(word);
            press(Qt::Key_A, Qt::ControlModifier);
        }
        heard().clear();
    }

private slots:
    void initTestCase() { QVERIFY(folder_.entered()); }

    void init()
    {
        // A test that switched speech off left it so in the game folder's settings.
        QFile::remove(voiceprefs::OWN_SETTINGS_FILE);
        // And its best or game length in the game's own.
        QFile::remove(session::GAME_SETTINGS_FILE);
        makeRecordedWindow("dictionary", "tonic\r\nCandy\r\nradio\r\n");
    }

    void cleanup() { closeWindow(); }

    // Every control as the window's layout describes it, and as it shows at the start.
    void layout_data()
    {
        namespace layout = session::layout;
        QTest::addColumn<const layout::Control*>("control");
        QTest::addColumn<QString>("initial");
        for (const layout::Control* c :
             {&layout::EDIT1, &layout::TIMERBAR, &layout::INPUT_WORD, &layout::BUTTON3, &layout::BUTTON1,
              &layout::BUTTON2, &layout::URLLINK1.control, &layout::URLLINK2.control, &layout::LABEL1,
              &layout::LABEL2, &layout::LISTBOX1, &layout::LISTBOX2, &layout::STATUSBAR1})
            QTest::newRow(c->name) << c << QString(c == &layout::EDIT1 ? game::INITIAL_WORD : c->caption);
    }

    void layout()
    {
        QFETCH(const session::layout::Control*, control);
        QFETCH(QString, initial);
        const session::layout::Control& c = *control;
        auto* w = window_->client->findChild<QWidget*>(c.name);
        QVERIFY(w);
        QCOMPARE(w->pos(), QPoint(c.place.left, c.place.top));
        if (c.place.width > 0)
            QCOMPARE(w->size(), QSize(c.place.width, c.place.height));
        QVERIFY(w->accessibleName().startsWith(c.accessibleName));
        if (c.font) {
            QCOMPARE(w->font().family(), QString(c.font->family));
            QCOMPARE(w->font().pixelSize(), c.font->pixels);
            QCOMPARE(w->font().bold(), c.font->bold);
            QCOMPARE(w->font().underline(), c.font->underline);
        }
        const auto qtColour = [](const session::layout::Colour& colour) {
            return QColor(colour.red, colour.green, colour.blue);
        };
        const QPalette::ColorRole textRole = qobject_cast<QLabel*>(w) ? QPalette::WindowText : QPalette::Text;
        if (c.text)
            QCOMPARE(w->palette().color(textRole), qtColour(*c.text));
        if (c.background)
            QCOMPARE(w->palette().color(QPalette::Base), qtColour(*c.background));
        QString shown;
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            shown = edit->text();
        else if (auto* label = qobject_cast<QLabel*>(w))
            shown = label->text();
        else if (auto* button = qobject_cast<QPushButton*>(w))
            shown = button->text();
        else if (auto* list = qobject_cast<QListWidget*>(w))
            QCOMPARE(list->count(), 0);
        else if (auto* status = qobject_cast<QStatusBar*>(w))
            shown = status->currentMessage();
        QCOMPARE(shown, initial);
    }

    void windowAtStart()
    {
        QCOMPARE(window_->windowTitle(), QString(session::layout::TITLE));
        QCOMPARE(window_->timerbar->value(), 1);
        QVERIFY(!window_->Timer1->isActive());
        QVERIFY(window_->URLLink1->font().underline());
        QCOMPARE(window_->client->palette().color(QPalette::Window), QColor(Qt::white));
        QVERIFY(window_->Label1->geometry().intersects(window_->ListBox1->geometry()));
        // Drawn over the count labels: later siblings paint on top.
        QVERIFY(window_->client->children().indexOf(window_->ListBox1) >
                window_->client->children().indexOf(window_->Label2));
        QCOMPARE(window_->client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).last(),
                 static_cast<QWidget*>(window_->StatusBar1));
        // The menus' items and keys are the command table's (tst_keytable).
        QStringList menus;
        for (QAction* menu : window_->MainMenu1->actions())
            menus << menu->text();
        QCOMPARE(menus, QStringList({"Controls", "Word"}));

        startGame();
        QCOMPARE(window_->pos(), QPoint(session::layout::WINDOW_LEFT, session::layout::WINDOW_TOP));
        QCOMPARE(window_->client->size(), QSize(session::layout::CLIENT_WIDTH, session::layout::CLIENT_HEIGHT));
        QCOMPARE(QApplication::focusWidget(), window_->input_word);
        QCOMPARE(window_->Edit1->text(), QString("DICTIONARY"));
        QVERIFY(window_->Timer1->isActive());
    }

    // Drawn when first asked for: every size the desktop may ask for, each the drawing itself.
    void windowIcon()
    {
        const QIcon icon = window_->windowIcon();
        QVERIFY(!icon.isNull());
        const QList<QSize> sizes = icon.availableSizes();
        QCOMPARE(sizes.size(), 7);
        for (const QSize& size : sizes) {
            QCOMPARE(size.width(), size.height());
            QCOMPARE(icon.actualSize(size), size);
            QCOMPARE(icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                     appicon::draw(size.width()));
        }
        // Between the sizes and in another mode it behaves as an icon made of those drawings.
        QIcon drawings;
        for (const QSize& size : sizes)
            drawings.addPixmap(QPixmap::fromImage(appicon::draw(size.width())));
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled})
            QCOMPARE(icon.pixmap(QSize(40, 40), mode).toImage(), drawings.pixmap(QSize(40, 40), mode).toImage());
    }

    void firstActivationOnly()
    {
        startGame();
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        window_->showMinimized();
        window_->showNormal();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        QCoreApplication::processEvents();
        QCOMPARE(heard(), Heard());
    }

    void shortcuts_data()
    {
        QTest::addColumn<bool>("fromList");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<Heard>("expected");
        const int ctrl = Qt::ControlModifier;
        const std::string letters = "DICTIONARY";
        for (bool fromList : {false, true}) {
            const char* where = fromList ? "list " : "entry ";
            for (int n = 0; n < 10; ++n)
                QTest::addRow("%sF%d", where, n + 1)
                    << fromList << Qt::Key_F1 + n << 0 << Heard{std::string(1, letters[std::size_t(n)])};
            QTest::addRow("%sCtrl+W", where) << fromList << int(Qt::Key_W) << ctrl << Heard{"DICTIONARY."};
            QTest::addRow("%sCtrl+X", where) << fromList << int(Qt::Key_X) << ctrl << spelled(letters, ".");
            QTest::addRow("%sCtrl+S", where) << fromList << int(Qt::Key_S) << ctrl << Heard{spoken::SPEECH_OFF};
            // From the entry field, moving into the list silences the voice first.
            QTest::addRow("%sCtrl+R", where)
                << fromList << int(Qt::Key_R) << ctrl
                << (fromList ? Heard{REVIEW_TEXT} : Heard{testsupport::PURGE, REVIEW_TEXT});
            // Review mode is off, so Add Invalid does nothing.
            QTest::addRow("%sCtrl+I", where) << fromList << int(Qt::Key_I) << ctrl << Heard{};
            Heard start{spoken::wordIs("DICTIONARY"), "DICTIONARY: is spelled:"};
            for (const std::string& l : spelled(letters, ""))
                start.push_back(l);
            QTest::addRow("%sCtrl+F1", where) << fromList << int(Qt::Key_F1) << ctrl << start;
            QTest::addRow("%sCtrl+T", where) << fromList << int(Qt::Key_T) << ctrl << Heard{spoken::TIME_AT_START};
            QTest::addRow("%sCtrl+G", where)
                << fromList << int(Qt::Key_G) << ctrl
                << Heard{"You found 0 of 3 valid words and 1 invalid words. 4 minutes 59 seconds left"};
            QTest::addRow("%sCtrl+M", where)
                << fromList << int(Qt::Key_M) << ctrl << Heard{"Missed words come after the game."};
            QTest::addRow("%sCtrl+O", where)
                << fromList << int(Qt::Key_O) << ctrl << Heard{"Next game: Ten minutes."};
            // The newest text again; from the list, the entry the Ctrl key spoke is the newest.
            const Heard newest{testsupport::PURGE, fromList ? "ORDY" : "Invalid: ORDY."};
            QTest::addRow("%sF12", where)
                << fromList << int(Qt::Key_F12) << 0 << Heard{testsupport::PURGE, "Invalid: ORDY."};
            QTest::addRow("%sCtrl+P", where) << fromList << int(Qt::Key_P) << ctrl << newest;
            QTest::addRow("%sCtrl+N", where) << fromList << int(Qt::Key_N) << ctrl << newest;
            QTest::addRow("%sCtrl+Shift+A", where)
                << fromList << int(Qt::Key_A) << int(ctrl | Qt::ShiftModifier) << Heard{};
            // The rate keys on the number pad, and plus where it is Shift and =.
            const int keypad = Qt::KeypadModifier;
            QTest::addRow("%sCtrl+Num++", where)
                << fromList << int(Qt::Key_Plus) << int(ctrl | keypad) << Heard{spoken::FASTER};
            QTest::addRow("%sCtrl+Num+-", where)
                << fromList << int(Qt::Key_Minus) << int(ctrl | keypad) << Heard{spoken::SLOWER};
            QTest::addRow("%sCtrl+Num+0", where)
                << fromList << int(Qt::Key_0) << int(ctrl | keypad) << Heard{spoken::FOLLOWING};
            QTest::addRow("%sCtrl+Shift+=", where)
                << fromList << int(Qt::Key_Equal) << int(ctrl | Qt::ShiftModifier) << Heard{spoken::FASTER};
            QTest::addRow("%sCtrl+Num+5", where) << fromList << int(Qt::Key_5) << int(ctrl | keypad) << Heard{};
        }
        QTest::addRow("entry Ctrl+A") << false << int(Qt::Key_A) << ctrl << Heard{"Added: TONIC."};
    }

    // From the list, a command's press never reaches the list's key-down handler (which would
    // speak the freshly selected entry), while its release reaches the key-up handler. A modifier
    // goes down as an ordinary key first, so there the key-down handler speaks the entry.
    void shortcuts()
    {
        QFETCH(bool, fromList);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(Heard, expected);
        startGame();
        submit({"ordy"});
        type("tonic");
        if (fromList) {
            window_->ListBox2->setFocus();
            window_->ListBox2->setCurrentRow(0);
            heard().clear();
            const Heard entry{testsupport::PURGE, "ORDY"};
            if (modifiers != 0)
                expected.insert(expected.begin(), entry.begin(), entry.end());
            QTest::keyPress(window_->ListBox2, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            QCOMPARE(heard(), expected);
            QTest::keyRelease(window_->ListBox2, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            if (modifiers == 0)
                expected.insert(expected.end(), entry.begin(), entry.end());
        } else {
            heard().clear();
            press(key, Qt::KeyboardModifiers(modifiers));
        }
        QCOMPARE(heard(), expected);
    }

    void editingKeys()
    {
        startGame();
        type("tonic");
        press(Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(window_->input_word->text(), QString("TONIC"));
        press(Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(window_->input_word->text(), QString("TONIC"));
        press(Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(window_->input_word->text(), QString("TONIC"));
        press(Qt::Key_Return);
        press(Qt::Key_Escape);
        QCOMPARE(window_->input_word->text(), QString("TONIC"));
        window_->input_word->selectAll();
        press(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QString("TONIC"));
        QApplication::clipboard()->setText("rad");
        press(Qt::Key_End);
        press(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(window_->input_word->text(), QString("TONICRAD"));
        press(Qt::Key_F10);
        QVERIFY(!window_->MainMenu1->activeAction());
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
        QCOMPARE(QApplication::focusWidget(), window_->input_word);
        Heard expected = spelled("DICTIONARY", ".");
        expected.push_back(spoken::TIME_AT_START);
        expected.push_back("Y");
        QCOMPARE(heard(), expected);
    }

    void upperCase_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ascii") << "tonic"
                               << "TONIC";
        QTest::newRow("accented") << QString::fromUtf8("éàœšÿ") << QString::fromUtf8("ÉÀŒŠŸ");
        // Their capitals are missing from Windows-1252.
        QTest::newRow("micro, sharp s") << QString::fromUtf8("µß") << QString::fromUtf8("µß");
    }

    void upperCase()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        type(typed);
        QCOMPARE(window_->input_word->text(), shown);
        window_->setShownWord(wintext::toBytes(typed));
        QCOMPARE(window_->Edit1->text(), shown);
    }

    // Ctrl+L takes the focus to the valid list from anywhere. The arrow keys walk it, each entry
    // spoken as the invalid list's are (with no screen reader, which would read them itself), and
    // Tab goes back to the entry field.
    void validWordsKey()
    {
        startGame();
        submit({"tonic", "radio"});
        type("ordy");
        press(Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(window_->ListBox1));
        QCOMPARE(window_->input_word->text(), QString("ORDY"));
        // The first arrow selects the first entry, as in the invalid list.
        press(Qt::Key_Down);
        QCOMPARE(window_->ListBox1->currentItem()->text(), QString("TONIC"));
        QVERIFY(window_->ListBox1->currentItem()->isSelected());
        press(Qt::Key_Down);
        QCOMPARE(window_->ListBox1->currentItem()->text(), QString("RADIO"));
        window_->ListBox2->setFocus();
        press(Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(window_->ListBox1));
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window_->input_word);
        QCOMPARE(heard(), (Heard{testsupport::PURGE, "TONIC", testsupport::PURGE, "RADIO", testsupport::PURGE}));
    }

    // The recall keys walk the texts heard, from the entry field and from a list alike; the status
    // key tells the counts and the time left. With speech off and no screen reader they are silent.
    void recallKeys()
    {
        startGame();
        submit({"tonic", "ordy"});
        press(Qt::Key_P, Qt::ControlModifier);
        press(Qt::Key_P, Qt::ControlModifier);
        window_->ListBox1->setFocus();
        press(Qt::Key_N, Qt::ControlModifier);
        press(Qt::Key_F12);
        press(Qt::Key_G, Qt::ControlModifier);
        const Heard expected{testsupport::PURGE,
                             "Invalid: ORDY.",
                             testsupport::PURGE,
                             "Added: TONIC.",
                             testsupport::PURGE,
                             "Invalid: ORDY.",
                             testsupport::PURGE,
                             "Invalid: ORDY.",
                             "You found 1 of 3 valid words and 1 invalid words. 4 minutes 59 seconds left"};
        QCOMPARE(heard(), expected);
        heard().clear();
        window_->input_word->setFocus();
        press(Qt::Key_S, Qt::ControlModifier);
        press(Qt::Key_P, Qt::ControlModifier);
        press(Qt::Key_F12);
        QCOMPARE(heard(), Heard{spoken::SPEECH_OFF});
        QCOMPARE(window_->input_word->text(), QString());
    }

    // The speech switch is the player's: kept in the game folder, so a game switched off starts
    // silent but for one word on how to switch it on (with no screen reader, in the game's voice),
    // and one switched on again starts speaking.
    void speechSwitchKeptAcrossARestart()
    {
        startGame();
        press(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(heard(), Heard{spoken::SPEECH_OFF});
        closeWindow();
        makeRecordedWindow("dictionary", "tonic\r\n");
        window_->show();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        TRY_COMPARE(window_->Edit1->text(), QString("DICTIONARY"));
        QCoreApplication::processEvents();
        QCOMPARE(heard(), Heard{"Speech is off. Ctrl+S turns it on."});
        press(Qt::Key_F1, Qt::ControlModifier);
        QCOMPARE(heard(),
                 (Heard{"Speech is off. Ctrl+S turns it on.", "D", "I", "C", "T", "I", "O", "N", "A", "R", "Y"}));
        heard().clear();
        press(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(heard(), Heard{spoken::SPEECH_ON});
        closeWindow();
        makeRecordedWindow("dictionary", "tonic\r\n");
        showUntilHeard();
        QCOMPARE(heard().front(), std::string(spoken::wordIs("DICTIONARY")));
        QVERIFY(!QFile::exists(voiceprefs::OWN_SETTINGS_FILE));
    }

    // What one pass of the event loop announced reaches the screen reader as one text, on the next
    // pass; one without an end of its own gets one before the next. With no screen reader switched
    // on at the desktop (none on the test's bus), nobody listens.
    void announcementsJoinedPerPass()
    {
        QObject source;
        QStringList sent;
        const auto channel = window::joinedAnnouncements(&source, [&sent](const QString& text) { sent << text; });
        QVERIFY(!channel->listening());
        channel->announce(spoken::wordIs("DICTIONARY"));
        channel->announce("DICTIONARY: is spelled:");
        channel->announce("D, I, C, T, I, O, N, A, R, Y");
        QCOMPARE(sent, QStringList());
        TRY_COMPARE(sent.size(), 1);
        QCOMPARE(sent.front(), "The word is: DICTIONARY. DICTIONARY: is spelled: D, I, C, T, I, O, N, A, R, Y");
        channel->announce("1");
        TRY_COMPARE(sent.size(), 2);
        channel->announce("0");
        channel->announce(spoken::GAME_OVER);
        channel->announce("You found 1 valid words and 1 invalid words.");
        TRY_COMPARE(sent.size(), 3);
        QCOMPARE(sent,
                 QStringList({sent[0], "1", "0. The game is over. You found 1 valid words and 1 invalid words."}));
    }

    // A text still being presented when the player presses a key is cut off by the screen reader;
    // once no key has come for a moment, the cut ones are handed over again as one text.
    void textsCutByKeysAnnouncedAgainOnAPause()
    {
        QObject source;
        QLineEdit field;
        QStringList sent;
        const auto send = [&sent](const QString& text) { sent << text; };
        const auto rate = [] { return 0; };
        const auto channel = window::joinedAnnouncements(&source, send, rate);
        channel->announce("Added: CHIN.");
        TRY_COMPARE(sent.size(), 1);
        QTest::keyClick(&field, Qt::Key_H);
        channel->announce("Invalid: HUMS.");
        TRY_COMPARE(sent.size(), 2);
        QTest::keyClick(&field, Qt::Key_U);
        QTest::qWait(1200);
        QCOMPARE(sent, QStringList({"Added: CHIN.", "Invalid: HUMS."}));
        TRY_COMPARE(sent.size(), 3);
        QCOMPARE(sent.back(), "Added: CHIN. Invalid: HUMS.");
        QTest::qWait(2500);
        QCOMPARE(sent.size(), 3);
    }

    // Ctrl+H moves to the messages: every text of this game, whole and in order, named for the
    // screen reader, the newest current; the arrows walk it and say nothing themselves; Tab goes
    // back to the entry field and the list is out of sight again; a new game starts it afresh.
    void messagesWalkedWithTheArrows()
    {
        startGame();
        submit({"tonic", "ordy"});
        auto* messages = window_->findChild<QListWidget*>("Messages");
        QVERIFY(messages != nullptr);
        QVERIFY(!messages->isVisible());
        press(Qt::Key_H, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), messages);
        QVERIFY(messages->isVisible());
        QCOMPARE(messages->accessibleName(), QString("Messages"));
        QStringList entries;
        for (int row = 0; row < messages->count(); ++row)
            entries << messages->item(row)->text();
        QCOMPARE(entries, QStringList({"The word is: DICTIONARY.", "DICTIONARY: is spelled:",
                                       "D, I, C, T, I, O, N, A, R, Y", "Added: TONIC.", "Invalid: ORDY."}));
        QCOMPARE(messages->currentItem()->text(), QString("Invalid: ORDY."));
        press(Qt::Key_Up);
        press(Qt::Key_Up);
        QCOMPARE(messages->currentItem()->text(), QString("D, I, C, T, I, O, N, A, R, Y"));
        press(Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), messages);
        QCOMPARE(messages->count(), 6);
        QCOMPARE(heard().size(), std::size_t(1));
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window_->input_word);
        QVERIFY(!messages->isVisible());
        press(Qt::Key_F1, Qt::ControlModifier);
        press(Qt::Key_H, Qt::ControlModifier);
        QCOMPARE(messages->count(), 3);
        QCOMPARE(messages->item(0)->text(), QString("The word is: DICTIONARY."));
    }

    // A screen reader among the registry's listeners: one client following the caret, the focus,
    // values, windows and pages, in the registry's form of the names or a client's.
    void screenReaderAmongListeners_data()
    {
        QTest::addColumn<QStringList>("events");  // "bus event"
        QTest::addColumn<bool>("found");
        const QStringList orca{":1.2 Object:TextCaretMoved:", ":1.2 Object:StateChanged:Focused",
                               ":1.2 Object:ValueChanged:",   ":1.2 Window:Activate:",
                               ":1.2 Document:LoadComplete:", ":1.2 Object:TextChanged:Insert"};
        QTest::newRow("Orca, as the registry keeps it") << orca << true;
        QTest::newRow("as a client names them")
            << QStringList{":1.7 object:text-caret-moved", ":1.7 object:state-changed:focused",
                           ":1.7 object:value-changed", ":1.7 window:activate", ":1.7 document:load-complete"}
            << true;
        QTest::newRow("a magnifier: caret and focus")
            << QStringList{":1.4 Object:TextCaretMoved:", ":1.4 Object:StateChanged:Focused"} << false;
        QTest::newRow("an on-screen keyboard: focus and text")
            << QStringList{":1.5 Object:StateChanged:Focused", ":1.5 Object:TextChanged:Insert",
                           ":1.5 Window:Activate:"}
            << false;
        QStringList split = orca;
        split[2] = ":1.9 Object:ValueChanged:";
        QTest::newRow("the events shared by two clients") << split << false;
        QTest::newRow("no listener") << QStringList{} << false;
    }

    void screenReaderAmongListeners()
    {
        QFETCH(QStringList, events);
        QFETCH(bool, found);
        std::vector<window::RegistryListener> listeners;
        for (const QString& e : events)
            listeners.emplace_back(e.section(' ', 0, 0), e.section(' ', 1));
        QCOMPARE(window::screenReaderAmong(listeners), found);
    }

    void tabGoesToEntry()
    {
        startGame();
        type("tonic");
        window_->ListBox2->setFocus();
        QCOMPARE(window_->input_word->selectedText(), QString());
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window_->input_word);
        QCOMPARE(window_->input_word->selectedText(), QString("TONIC"));
        window_->ListBox1->setFocus();
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), window_->input_word);
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window_->input_word);
    }

    void clicks_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("adds");
        QTest::newRow("background") << "client" << true;
        QTest::newRow("valid count") << "Label1" << false;
        QTest::newRow("invalid count") << "Label2" << false;
        QTest::newRow("valid list") << "ListBox1" << false;
        QTest::newRow("clock bar") << "timerbar" << false;
        QTest::newRow("status line") << "StatusBar1" << false;
        QTest::newRow("word field") << "Edit1" << false;
    }

    void clicks()
    {
        QFETCH(QString, target);
        QFETCH(bool, adds);
        startGame();
        type("tonic");
        QWidget* w = target == "client" ? window_->client : window_->client->findChild<QWidget*>(target);
        QVERIFY(w);
        // On the background: a point below the links, clear of every control.
        const QPoint at = w == window_->client ? QPoint(20, 410) : QPoint(w->width() / 2, 5);
        QWidget* hit = window_->client->childAt(w->mapTo(window_->client, at));
        QVERIFY(w == window_->client ? !hit : (hit == w || w->isAncestorOf(hit)));
        QTest::mouseClick(w, Qt::LeftButton, {}, at);
        QCOMPARE(heard(), adds ? Heard{"Added: TONIC."} : Heard{});
        QCOMPARE(window_->ListBox1->count(), adds ? 1 : 0);
    }

    void buttons()
    {
        startGame();
        type("radio");
        QTest::mouseClick(window_->Button3, Qt::LeftButton);
        QCOMPARE(heard(), Heard{"Added: RADIO."});
        QCOMPARE(window_->Label1->text(), QString("1"));
        QTest::mouseClick(window_->Button1, Qt::LeftButton);
        QCOMPARE(window_->Label1->text(), QString("0"));
        QCOMPARE(heard().at(1), std::string(spoken::wordIs("DICTIONARY")));
        QCOMPARE(QApplication::focusWidget(), window_->Button1);
    }

    // A click gives a button the focus; Tab takes it back to the entry field, its text selected.
    void buttonsTakeTheFocusOnAClick()
    {
        startGame();
        for (QPushButton* button : {window_->Button3, window_->Button1, window_->Button2}) {
            type("tonic");
            // Pressed and let go outside it, so Quit does not end the test.
            QTest::mousePress(button, Qt::LeftButton);
            QCOMPARE(QApplication::focusWidget(), button);
            QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(-5, -5));
            press(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), window_->input_word);
            QCOMPARE(window_->input_word->selectedText(), QString("TONIC"));
        }
        QVERIFY(window_->isVisible());
    }

    // The shown word is a whole candidate line, however long: no field limit cuts it.
    void longShownWord()
    {
        std::string line;
        while (line.size() < 40000)
            line += "abcdefghij";
        closeWindow();
        makeRecordedWindow(line, "tonic\r\n");
        const std::string word = QByteArray::fromStdString(line).toUpper().toStdString();
        showUntilHeard();
        QCOMPARE(heard().front(), "The word is: " + word + ".");
        QCOMPARE(window_->shownWord(), word);
        heard().clear();
        press(Qt::Key_W, Qt::ControlModifier);
        QCOMPARE(heard(), Heard{word + "."});
        heard().clear();
        press(Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(heard(), spelled(word, "."));
    }

    // With nothing selected an arrow key selects the first entry; the other moving keys work as
    // in any list.
    void invalidListKeysWithNothingSelected_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("selected");
        QTest::newRow("Down") << int(Qt::Key_Down) << "ORDY";
        QTest::newRow("Up") << int(Qt::Key_Up) << "ORDY";
        QTest::newRow("End") << int(Qt::Key_End) << "DONT";
        QTest::newRow("Home") << int(Qt::Key_Home) << "ORDY";
        QTest::newRow("Page Down") << int(Qt::Key_PageDown) << "DONT";
        QTest::newRow("Page Up") << int(Qt::Key_PageUp) << "ORDY";
    }

    void invalidListKeysWithNothingSelected()
    {
        QFETCH(int, key);
        QFETCH(QString, selected);
        startGame();
        submit({"ordy", "cart", "dont"});
        press(Qt::Key_R, Qt::ControlModifier);
        QVERIFY(window_->ListBox2->selectedItems().isEmpty());
        heard().clear();
        QTest::keyClick(window_->ListBox2, Qt::Key(key));
        const QList<QListWidgetItem*> items = window_->ListBox2->selectedItems();
        QCOMPARE(items.size(), 1);
        QCOMPARE(items.front()->text(), selected);
        QCOMPARE(heard(), Heard({testsupport::PURGE, selected.toStdString()}));
    }

    // A screen reader reads the clock as a label with the time left in words, not as a progress bar,
    // whose changes it would speak.
    void clockReadsTimeLeft_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("name");
        QTest::newRow("start") << 1 << "Time: 4 minutes 59 seconds left";
        QTest::newRow("minutes and seconds") << 50 << "Time: 4 minutes 10 seconds left";
        QTest::newRow("whole minutes") << 60 << "Time: 4 minutes left";
        QTest::newRow("one of each") << 239 << "Time: 1 minute 1 second left";
        QTest::newRow("seconds only") << 270 << "Time: 30 seconds left";
        QTest::newRow("last second") << 299 << "Time: 1 second left";
        QTest::newRow("over") << 300 << "Time: over";
    }

    void clockReadsTimeLeft()
    {
        QFETCH(int, position);
        QFETCH(QString, name);
        window_->setClockPosition(position);
        QCOMPARE(window_->timerbar->value(), position);
        QAccessibleInterface* clock = QAccessible::queryAccessibleInterface(window_->timerbar);
        QVERIFY(clock);
        QCOMPARE(clock->text(QAccessible::Name), name);
        QCOMPARE(clock->role(), QAccessible::StaticText);
        QVERIFY(clock->valueInterface());
        QCOMPARE(clock->valueInterface()->currentValue(), QVariant(position));
    }

    // The game's own end reads "over" too.
    void clockReadsOverAfterTheGame()
    {
        startGame();
        window_->setClockPosition(299);
        window_->Timer1->setInterval(1);
        TRY_VERIFY(!window_->Timer1->isActive());
        QCOMPARE(QAccessible::queryAccessibleInterface(window_->timerbar)->text(QAccessible::Name),
                 QString("Time: over"));
        heard().clear();
        press(Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(heard(), Heard{spoken::GAME_OVER});
    }

    // Each list reaches the screen reader by name and with a label of that name, an entry selected
    // or not; it shows no selection interface, from which Orca 48 would take the selected entry for
    // the list entered and braille the entry without the list's name.
    void listsNamedOnEveryEntry()
    {
        startGame();
        submit({"tonic", "ordy"});
        const std::pair<QListWidget*, QString> lists[] = {{window_->ListBox1, "Valid words"},
                                                          {window_->ListBox2, "Invalid words"}};
        for (const auto& [list, name] : lists) {
            for (const bool selected : {false, true}) {
                list->setCurrentRow(selected ? 0 : -1);
                QCOMPARE(list->selectedItems().size(), selected ? 1 : 0);
                QAccessibleInterface* own = QAccessible::queryAccessibleInterface(list);
                QVERIFY(own);
                QCOMPARE(own->text(QAccessible::Name), name);
                const auto labels = own->relations(QAccessible::Label);
                QCOMPARE(labels.size(), 1);
                QCOMPARE(labels.front().first->text(QAccessible::Name), name);
                QVERIFY(own->interface_cast(QAccessible::TableInterface) != nullptr);
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
                QVERIFY(own->interface_cast(QAccessible::SelectionInterface) == nullptr);
#endif
            }
        }
    }

    // Arrow keys in the list: each entry is heard on the release of the key that moved there;
    // a press or release that leaves the selection where it was silences nothing.
    void reviewWithArrowKeys()
    {
        startGame();
        submit({"ordy", "cart", "dont"});
        const Heard none;
        press(Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), window_->ListBox2);
        QCOMPARE(heard(), Heard({testsupport::PURGE, REVIEW_TEXT}));
        QVERIFY(window_->StatusBar1->currentMessage().startsWith("Review mode has been entered. To add a word"));
        heard().clear();

        struct Step {
            int key;
            bool press;
            Heard expected;
        };
        const Heard purge{testsupport::PURGE};
        const std::vector<Step> steps{
            {Qt::Key_Down, true, none}, {Qt::Key_Down, false, {purge[0], "ORDY"}},
            {Qt::Key_Down, true, none}, {Qt::Key_Down, false, {purge[0], "CART"}},
            {Qt::Key_End, true, none},  {Qt::Key_End, false, {purge[0], "DONT"}},
            {Qt::Key_Down, true, none}, {Qt::Key_Down, false, none},
            {Qt::Key_Home, true, none}, {Qt::Key_Home, false, {purge[0], "ORDY"}},
        };
        for (const Step& step : steps) {
            heard().clear();
            if (step.press)
                QTest::keyPress(window_->ListBox2, Qt::Key(step.key));
            else
                QTest::keyRelease(window_->ListBox2, Qt::Key(step.key));
            QCOMPARE(heard(), step.expected);
        }

        // Ctrl+I as the player gives it: Control down, I down, I up, Control up.
        heard().clear();
        QTest::keyPress(window_->ListBox2, Qt::Key_Control);
        QTest::keyPress(window_->ListBox2, Qt::Key_I, Qt::ControlModifier);
        QTest::keyRelease(window_->ListBox2, Qt::Key_I, Qt::ControlModifier);
        QTest::keyRelease(window_->ListBox2, Qt::Key_Control);
        QCOMPARE(heard(), Heard{"Added:  ORDY"});
        QCOMPARE(readFile("wordlist.txt"), std::string("tonic\r\nCandy\r\nradio\r\nORDY\r\n"));
        QCOMPARE(window_->ListBox2->currentItem()->text(), QString("ORDY"));

        // The mouse moves the focus back to the entry field and the typing goes on.
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window_->input_word);
    }

    // The game's last second, run fast.
    void playToTheEnd()
    {
        window_->setClockPosition(window_->timerbar->maximum() - 1);
        window_->Timer1->setInterval(1);
        TRY_VERIFY(!window_->Timer1->isActive());
    }

    // After the end Ctrl+M moves to the words missed, named for the screen reader with their
    // count and walked aloud; Tab goes back and the valid and invalid lists are seen again.
    void missedWords()
    {
        startGame();
        submit({"tonic", "cart"});
        press(Qt::Key_M, Qt::ControlModifier);
        QCOMPARE(heard(), Heard{"Missed words come after the game."});
        QCOMPARE(QApplication::focusWidget(), window_->input_word);
        QVERIFY(!window_->ListBox3->isVisible());

        heard().clear();
        playToTheEnd();
        QCOMPARE(heard(), (Heard{"0", "The game is over.", "You found 1 valid words and 1 invalid words.",
                                 "There were 3 words to find.", "A new best: 1 word."}));
        heard().clear();
        press(Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(heard(), Heard{"You found 1 of 3 valid words and 1 invalid words. Best so far: 1 word."});

        heard().clear();
        press(Qt::Key_M, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), window_->ListBox3);
        QVERIFY(window_->ListBox3->isVisible());
        QVERIFY(window_->ListBox3->geometry().contains(window_->ListBox1->geometry().center()));
        QVERIFY(window_->ListBox3->geometry().contains(window_->ListBox2->geometry().center()));
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(window_->ListBox3);
        QVERIFY(list);
        QCOMPARE(list->text(QAccessible::Name), QString("Missed words, 2"));
        QVERIFY(list->state().focused);
        QCOMPARE(heard(), Heard{"Missed words, 2"});

        heard().clear();
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(window_->ListBox3, Qt::Key_Down);
        QCOMPARE(heard(), (Heard{testsupport::PURGE, "CANDY", testsupport::PURGE, "RADIO"}));
        QAccessibleInterface* entry = list->focusChild();
        QVERIFY(entry);
        QCOMPARE(entry->text(QAccessible::Name), QString("RADIO"));

        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window_->input_word);
        QVERIFY(!window_->ListBox3->isVisible());
        QVERIFY(window_->ListBox1->isVisible());

        // A Start from the list takes it away with the last game.
        press(Qt::Key_M, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), window_->ListBox3);
        press(Qt::Key_F1, Qt::ControlModifier);
        QVERIFY(!window_->ListBox3->isVisible());
        QCOMPARE(QApplication::focusWidget(), window_->input_word);
    }

    // Ctrl+O chooses the next game's length, kept for the next run; the clock, its bar and its
    // name follow it; a game without a clock ends on Ctrl+F1.
    void gameLength()
    {
        startGame();
        press(Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(heard(), Heard{"Next game: Ten minutes."});
        QCOMPARE(readFile(session::GAME_SETTINGS_FILE), std::string("length=10\n"));
        QCOMPARE(window_->timerbar->maximum(), 300);
        press(Qt::Key_F1, Qt::ControlModifier);
        QCOMPARE(window_->timerbar->maximum(), 600);
        heard().clear();
        press(Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(heard(), Heard{"9 minutes 59 seconds left"});
        QAccessibleInterface* clock = QAccessible::queryAccessibleInterface(window_->timerbar);
        QCOMPARE(clock->text(QAccessible::Name), QString("Time: 9 minutes 59 seconds left"));
        window_->setClockPosition(299);
        window_->Timer1->setInterval(1);
        TRY_COMPARE(window_->timerbar->value(), 300);
        QVERIFY(std::find(heard().begin(), heard().end(), "Five Minutes Remaining") != heard().end());

        heard().clear();
        press(Qt::Key_O, Qt::ControlModifier);
        press(Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(heard(), (Heard{"Next game: Twenty minutes.", "Next game: No clock."}));
        press(Qt::Key_F1, Qt::ControlModifier);
        QCOMPARE(clock->text(QAccessible::Name), QString("Time: no clock"));
        QTest::qWait(50);
        QCOMPARE(window_->timerbar->value(), 1);
        heard().clear();
        press(Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(heard(), Heard{"There is no clock."});
        heard().clear();
        press(Qt::Key_F1, Qt::ControlModifier);
        QVERIFY(!window_->Timer1->isActive());
        QCOMPARE(heard().front(), std::string("The game is over."));
        press(Qt::Key_F1, Qt::ControlModifier);
        QVERIFY(window_->Timer1->isActive());
        QCOMPARE(readFile(session::GAME_SETTINGS_FILE), std::string("length=none\n"));
    }

    void errorBox()
    {
        startGame();
        QFile::remove("wordlist.txt");
        type("tonic");
        QString caption, text;
        int ticked = 0;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            caption = box->windowTitle();
            text = box->text();
            icon = box->icon();
            const int before = window_->timerbar->value();
            // The clock goes on while the box waits for its OK.
            if (QTest::qWaitFor([&] { return window_->timerbar->value() > before; }, 5000))
                ticked = window_->timerbar->value() - before;
            QTest::keyClick(box, Qt::Key_Return);
        });
        press(Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(caption, QString("tst_window"));
        QCOMPARE(text, QString("File not found."));
        QCOMPARE(icon, QMessageBox::Critical);
        QVERIFY(ticked > 0);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        // The failed submission stopped at the look-up: nothing listed, the word kept.
        QCOMPARE(window_->input_word->text(), QString("TONIC"));
        QCOMPARE(window_->ListBox1->count() + window_->ListBox2->count(), 0);
        QCOMPARE(heard(), Heard());
    }

    // The first game fails to start: the box comes once, the clock runs on, nothing is announced.
    void errorAtActivation()
    {
        QFile::remove("candidates.txt");
        QStringList texts;
        QTimer closer;
        connect(&closer, &QTimer::timeout, this, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts << box->text();
                box->accept();
            }
        });
        closer.start(10);
        window_->show();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        TRY_COMPARE(texts, QStringList{"File not found."});
        QCOMPARE(window_->Edit1->text(), QString("EEFRGTYUJI"));
        QVERIFY(window_->Timer1->isActive());
        QCOMPARE(heard(), Heard());
    }

    void errorBoxRules_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("upper case with extension") << "/opt/Play/WORDGAME.EXE"
                                                   << "Wordgame";
        QTest::newRow("several dots") << "/usr/bin/my.game.exe"
                                      << "my";
        QTest::newRow("plain") << "/usr/games/zorvane"
                               << "zorvane";
        QTest::newRow("no folder") << "Zorvane"
                                   << "Zorvane";
    }

    void errorBoxRules()
    {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(window::errorbox::applicationTitle(path), title);
    }

    void errorBoxText_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QByteArray>("shown");
        QTest::newRow("word") << QByteArray("File not found") << QByteArray("File not found.");
        QTest::newRow("digit") << QByteArray("I/O error 5") << QByteArray("I/O error 5.");
        QTest::newRow("period") << QByteArray("Done.") << QByteArray("Done.");
        QTest::newRow("bang") << QByteArray("Stop!") << QByteArray("Stop!");
        QTest::newRow("bracket") << QByteArray("Failed (5)") << QByteArray("Failed (5)");
        QTest::newRow("slash comes after the period") << QByteArray("a/") << QByteArray("a/.");
        QTest::newRow("high byte") << QByteArray("caf\xe9") << QByteArray("caf\xe9.");
        QTest::newRow("empty") << QByteArray() << QByteArray();
    }

    void errorBoxText()
    {
        QFETCH(QByteArray, message);
        QFETCH(QByteArray, shown);
        QCOMPARE(QByteArray::fromStdString(window::errorbox::boxText(message.toStdString())), shown);
    }

    void quits_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Quit Game") << "ctrl q";
        QTest::newRow("Quit button") << "button";
        QTest::newRow("system close") << "close";
    }

    void quits()
    {
        QFETCH(QString, how);
        startGame();
        QTimer::singleShot(0, this, [&] {
            if (how == "ctrl q")
                press(Qt::Key_Q, Qt::ControlModifier);
            else if (how == "button")
                QTest::mouseClick(window_->Button2, Qt::LeftButton);
            else
                window_->windowHandle()->close();
        });
        QCOMPARE(QApplication::exec(), 0);
        // Quit Game ends the loop without closing the window first.
        QCOMPARE(window_->isVisible(), how == "ctrl q");
    }

    void resizing()
    {
        startGame();
        const QRect edit = window_->Edit1->geometry(), label = window_->Label1->geometry();
        const QRect list = window_->ListBox2->geometry();
        window_->resize(window_->width() + 80, window_->height() + 100);
        TRY_COMPARE(window_->client->height(), 541);
        QCOMPARE(window_->ListBox1->geometry(), QRect(360, 64, 137, 445));
        QCOMPARE(window_->ListBox2->geometry(), list.adjusted(0, 0, 0, 100));
        QCOMPARE(window_->StatusBar1->geometry(), QRect(0, 522, 730, 19));
        QCOMPARE(window_->Edit1->geometry(), edit);
        QCOMPARE(window_->Label1->geometry(), label);
        // Smaller than its contents: the client keeps its size and scrolls.
        window_->resize(400, 300);
        TRY_COMPARE(window_->client->size(), QSize(650, 441));
        QCOMPARE(window_->ListBox1->height(), 345);
    }

    void links()
    {
        startGame();
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler("https", &catcher, "open");
        QTest::mouseClick(window_->URLLink1, Qt::LeftButton);
        QTest::mouseClick(window_->URLLink2, Qt::LeftButton);
        window_->URLLink2->setLink(QString());
        QTest::mouseClick(window_->URLLink2, Qt::LeftButton);
        QDesktopServices::unsetUrlHandler("https");
        QCOMPARE(catcher.opened, QList<QUrl>({QUrl("https://www.brevicor.com/html/quorilex.html"),
                                              QUrl("https://www.brevicor.com/")}));
        QCOMPARE(heard(), Heard());
        QCOMPARE(window_->ListBox1->count(), 0);
        QCOMPARE(window_->URLLink1->focusPolicy(), Qt::NoFocus);
    }

    void linkFonts()
    {
        window::TURLLink link;
        link.setText("Link");
        QFont own = link.font();
        own.setPointSize(9);
        link.setFont(own);
        QFont focus("Liberation Serif");
        focus.setPointSize(20);
        link.setFocusFont(focus);
        focus.setPointSize(30);
        QCOMPARE(link.FocusFont().pointSize(), 20);
        QStringList events;
        link.OnMouseEnter = [&](window::TURLLink* sender) { events << (sender == &link ? "enter" : "?"); };
        link.OnMouseLeave = [&](window::TURLLink* sender) { events << (sender == &link ? "leave" : "?"); };
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(&link, &enter);
        QCOMPARE(link.font().pointSize(), 20);
        QCOMPARE(link.SavedFont().pointSize(), 9);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&link, &leave);
        QCOMPARE(link.font().pointSize(), 9);
        QCOMPARE(events, QStringList({"enter", "leave"}));
    }
};

QTEST_MAIN(WindowTest)
#include "tst_window.moc"
