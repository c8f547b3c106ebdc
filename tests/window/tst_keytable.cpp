// SPDX-License-Identifier: GPL-3.0-or-later
// The keys as the player reads them (the README's key table, the manual page) against the
// command table's keys, and the keys each window takes against the command table: the Qt window's
// actions here, the Windows window's accelerator table as Windows holds it (printed under Wine by
// tests/windows/keytable, and read from ZORVANE_WINDOWS_KEYS), so a key added to one place and
// not the others fails.
#include <QAction>
#include <QFile>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTest>
#include <QApplication>
#include <map>
#include <set>
#include <stdexcept>

#include "commandtable.h"
#include "windowtestsupport.h"
#include "zorvane.h"

namespace {

// Keys the README and the manual page list that are Qt's focus chain, not a command.
const QStringList FOCUS_KEYS = {"Tab"};

// One listed key, as written ("Ctrl+Plus (or Ctrl+=)", "F1 to F10"), with what it says it does.
struct Listed {
    QString keys;
    QString text;
};

QString readText(const char* variable)
{
    QFile file(qEnvironmentVariable(variable));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(std::string(variable) + " names no readable file");
    return QString::fromUtf8(file.readAll());
}

// The rows of the table under "## Keys", its header row left out.
std::vector<Listed> readmeKeys()
{
    const QStringList lines = readText("ZORVANE_README").split('\n');
    std::vector<Listed> rows;
    qsizetype at = lines.indexOf("## Keys");
    if (at < 0)
        throw std::runtime_error("the README has no \"## Keys\" section");
    for (++at; at < lines.size() && (lines[at].isEmpty() || !lines[at].startsWith('|')); ++at) {
    }
    for (at += 2; at < lines.size() && lines[at].startsWith('|'); ++at) {
        const QStringList cells = lines[at].split('|');
        if (cells.size() != 4)
            throw std::runtime_error("a key table row is not two cells: " + lines[at].toStdString());
        rows.push_back({cells[1].trimmed(), cells[2].trimmed()});
    }
    return rows;
}

// The tagged paragraphs of the section KEYS: each ".TP" line's next line is the key.
std::vector<Listed> manPageKeys()
{
    const QStringList lines = readText("ZORVANE_MANPAGE").split('\n');
    std::vector<Listed> keys;
    qsizetype at = lines.indexOf(".SH KEYS");
    if (at < 0)
        throw std::runtime_error("the manual page has no section KEYS");
    for (++at; at < lines.size() && !lines[at].startsWith(".SH"); ++at) {
        if (lines[at] != ".TP" || at + 1 >= lines.size())
            continue;
        // ".BR F1 \" to \" F10": the font macro and the quotes go, the words stay.
        QString tag = lines[++at];
        tag.remove(QRegularExpression("^\\.[A-Z]+\\s*")).remove('"').replace("\\-", "-");
        keys.push_back({tag.simplified(), at + 1 < lines.size() ? lines[at + 1] : QString()});
    }
    return keys;
}

// "Ctrl+Plus" as Qt writes it, "Ctrl++"; nothing when the text is no single key.
QKeySequence oneKey(QString text)
{
    text.replace(QRegularExpression("\\bPlus$"), "+").replace(QRegularExpression("\\bMinus$"), "-");
    const QKeySequence key = QKeySequence::fromString(text, QKeySequence::PortableText);
    if (key.count() != 1 || key[0].key() == Qt::Key_unknown)
        return {};
    return key;
}

// Every key a listing names, as Qt writes it: "A (or B)", "A, B" and "A or B" name each, and
// "F1 to F10" every key between them.
QStringList expand(const QString& keys)
{
    QStringList out;
    for (QString part : keys.split(QRegularExpression("\\s*(?:\\(or |\\)|,| or )\\s*"), Qt::SkipEmptyParts)) {
        part = part.trimmed();
        const QStringList ends = part.split(" to ");
        const QKeySequence first = oneKey(ends.front());
        const QKeySequence last = oneKey(ends.back());
        if (ends.size() > 2 || first.isEmpty() || last.isEmpty() ||
            first[0].keyboardModifiers() != last[0].keyboardModifiers() || first[0].key() > last[0].key())
            throw std::runtime_error("not a key: \"" + part.toStdString() + "\" in \"" + keys.toStdString() +
                                     "\"");
        for (int k = first[0].key(); k <= last[0].key(); ++k)
            out << QKeySequence(QKeyCombination(first[0].keyboardModifiers(), Qt::Key(k)))
                       .toString(QKeySequence::PortableText);
    }
    return out;
}

// The keys of several listings, each once; a key listed twice is a fault of its own.
QStringList allKeys(const std::vector<Listed>& listed, const char* where)
{
    QStringList keys;
    for (const Listed& l : listed)
        for (const QString& key : expand(l.keys)) {
            if (keys.contains(key))
                throw std::runtime_error(key.toStdString() + " is listed twice in " + where);
            keys << key;
        }
    return keys;
}

// The keys of one list that another lacks, for a message that names them.
QString missing(const QStringList& from, const QStringList& in)
{
    QStringList lacking;
    for (const QString& key : from)
        if (!in.contains(key))
            lacking << key;
    return lacking.join(", ");
}

void sameKeys(const QStringList& a, const char* aName, const QStringList& b, const char* bName)
{
    const QString notInB = missing(a, b), notInA = missing(b, a);
    if (!notInB.isEmpty())
        QFAIL(qPrintable(QString("in %1, not in %2: %3").arg(aName, bName, notInB)));
    if (!notInA.isEmpty())
        QFAIL(qPrintable(QString("in %1, not in %2: %3").arg(bName, aName, notInA)));
}

// Runs a check whose reading of the docs may raise, failing the test with the reason.
template <typename Check>
void reported(Check check)
{
    try {
        check();
    } catch (const std::exception& error) {
        QFAIL(error.what());
    }
}

// The key as the README and the manual page name it, by its cap: the number pad's plus, minus
// and 0 are Plus, Minus and 0, and Shift+= is Plus where plus is over the = key.
session::KeyChord asListed(session::KeyChord chord)
{
    using session::Key;
    if (chord.key == Key::KeypadPlus)
        chord.key = Key::Plus;
    else if (chord.key == Key::KeypadMinus)
        chord.key = Key::Minus;
    else if (chord.key == Key::Keypad0)
        chord.key = session::characterKey('0');
    else if (chord.key == Key::Equal && chord.shift)
        chord = {Key::Plus, chord.ctrl, false};
    return chord;
}

QString listedText(const session::KeyChord& chord)
{
    return QString::fromStdString(session::keyText(asListed(chord)));
}

// The command table's keys as the docs list them, each once.
QStringList describedKeys()
{
    QStringList keys;
    for (const session::Command& command : session::commandTable())
        for (const session::KeyChord& key : command.keys)
            if (!keys.contains(listedText(key)))
                keys << listedText(key);
    return keys;
}

// The virtual key Windows gives chord, by the name of its VK_ constant (the letters and digits
// are their own): what the accelerator table must hold for it.
QString windowsKey(const session::KeyChord& chord)
{
    using session::Key;
    QString name;
    switch (chord.key) {
    case Key::Plus:
    case Key::Equal:
        name = "OEM_PLUS";
        break;
    case Key::Minus:
        name = "OEM_MINUS";
        break;
    case Key::KeypadPlus:
        name = "ADD";
        break;
    case Key::KeypadMinus:
        name = "SUBTRACT";
        break;
    case Key::Keypad0:
        name = "NUMPAD0";
        break;
    default:
        name = chord.key >= Key::F1 && chord.key <= Key::F12
                   ? QString("F%1").arg(static_cast<int>(chord.key) - static_cast<int>(Key::F1) + 1)
                   : QString(QChar(static_cast<int>(chord.key)));
    }
    return QString(chord.ctrl ? "Ctrl+" : "") + (chord.shift ? "Shift+" : "") + name;
}

}  // namespace

class KeyTableTest : public QObject, protected testsupport::WindowFixture {
    Q_OBJECT

private slots:
    void init() { makeRecordedWindow("DICTIONARY", "CAT\n"); }
    void cleanup() { closeWindow(); }

    void readmeAndManPageListTheSameKeys()
    {
        reported([] {
            sameKeys(allKeys(readmeKeys(), "the README"), "the README", allKeys(manPageKeys(), "the manual page"),
                     "the manual page");
        });
    }

    void commandTableHoldsEveryListedKey()
    {
        reported([] { listedKeysAreCommands(); });
    }
    void eachReadmeRowNamesItsCommand()
    {
        reported([] { readmeRowsNameTheirCommands(); });
    }

    // Each action is its command: name, caption and every key, the first of them the one shown.
    void qtWindowTakesTheCommandTablesKeys()
    {
        const std::vector<session::Command>& table = session::commandTable();
        QCOMPARE(window_->commands().size(), table.size());
        for (std::size_t n = 0; n < table.size(); ++n) {
            const QAction* action = window_->commands()[n];
            const session::Command& command = table[n];
            QCOMPARE(action->objectName(), QString::fromStdString(command.name));
            QCOMPARE(action->text(), QString::fromStdString(command.caption));
            QStringList taken, described;
            for (const QKeySequence& key : action->shortcuts())
                taken << key.toString(QKeySequence::PortableText);
            for (const session::KeyChord& key : command.keys)
                described << QString::fromStdString(session::keyText(key));
            QCOMPARE(taken, described);
        }
    }

private:
    static void listedKeysAreCommands()
    {
        QStringList listed = allKeys(readmeKeys(), "the README");
        for (const QString& key : FOCUS_KEYS) {
            QVERIFY2(listed.removeAll(key) == 1, qPrintable(key + " is not in the README's key table"));
            QVERIFY2(!describedKeys().contains(key), qPrintable(key + " is a command, not the focus chain's"));
        }
        sameKeys(listed, "the README", describedKeys(), "the command table");
    }

    // A row names all the keys of the commands it names, and begins with their caption
    // ("Speak Letter" for Speak Letter 1 to 10).
    static void readmeRowsNameTheirCommands()
    {
        std::map<QString, const session::Command*> byKey;
        for (const session::Command& command : session::commandTable())
            for (const session::KeyChord& key : command.keys)
                byKey[listedText(key)] = &command;
        for (const Listed& row : readmeKeys()) {
            const QStringList keys = expand(row.keys);
            if (keys.size() == 1 && FOCUS_KEYS.contains(keys.front()))
                continue;
            QStringList captions, commandKeys;
            for (const QString& key : keys) {
                const session::Command* command = byKey[key];
                QVERIFY2(command, qPrintable(key + " is no command"));
                const QString caption = QString::fromStdString(command->caption);
                if (captions.contains(caption))
                    continue;
                captions << caption;
                for (const session::KeyChord& k : command->keys)
                    if (!commandKeys.contains(listedText(k)))
                        commandKeys << listedText(k);
            }
            sameKeys(keys, qPrintable("the README's row " + row.keys), commandKeys, "its commands");
            QString caption = captions.front();
            if (captions.size() > 1)
                caption.remove(QRegularExpression(" \\d+$"));
            QVERIFY2(row.text.startsWith(caption),
                     qPrintable("the README's row " + row.keys + " does not begin with \"" + caption + "\""));
        }
    }

private slots:
    // The menus show the command table: every command in one menu, every menu entry a command.
    void menusHoldTheCommandTable()
    {
        auto* controls = window_->findChild<QMenu*>("Add1");
        auto* word = window_->findChild<QMenu*>("Word1");
        QVERIFY(controls && word);
        QCOMPARE(controls->title(), QString("Controls"));
        QList<QAction*> shown = controls->actions() + word->actions();
        QCOMPARE(shown.size(), qsizetype(window_->commands().size()));
        for (QAction* action : window_->commands())
            QVERIFY2(shown.count(action) == 1, qPrintable(action->text() + " is not in one menu"));
        for (QAction* action : shown)
            QVERIFY2(action->shortcutContext() == Qt::WidgetShortcut && !action->shortcuts().isEmpty(),
                     qPrintable(action->text() + " shows no key"));
    }
};

// The Windows window's accelerator table, one line a key: the command's designer name, a tab,
// the modifiers and the virtual key ("Ctrl+Shift+OEM_PLUS").
class WindowsKeyTableTest : public QObject {
    Q_OBJECT

private slots:
    void acceleratorTableIsTheCommandTable()
    {
        QFile file(qEnvironmentVariable("ZORVANE_WINDOWS_KEYS"));
        QVERIFY2(file.open(QIODevice::ReadOnly), "ZORVANE_WINDOWS_KEYS names no readable file");
        std::map<QString, std::set<QString>> taken;
        for (const QString& line : QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts)) {
            const QStringList cells = line.trimmed().split('\t');
            QVERIFY2(cells.size() == 2, qPrintable("not a command and a key: " + line));
            taken[cells[0]].insert(cells[1]);
        }
        for (const session::Command& command : session::commandTable()) {
            const QString name = QString::fromStdString(command.name);
            std::set<QString> described;
            for (const session::KeyChord& key : command.keys)
                described.insert(windowsKey(key));
            const auto keys = [](const std::set<QString>& set) {
                return QStringList(set.begin(), set.end()).join(", ");
            };
            QVERIFY2(taken.count(name) == 1, qPrintable(name + " has no key in the accelerator table"));
            QVERIFY2(taken[name] == described,
                     qPrintable(name + " has " + keys(taken[name]) + " in the accelerator table, " +
                                keys(described) + " in the command table"));
            taken.erase(name);
        }
        for (const auto& [name, keys] : taken)
            QFAIL(qPrintable(name + " is in the accelerator table, no command"));
    }
};

// The Windows window's table when ZORVANE_WINDOWS_KEYS names it, else the docs and the Qt window.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    if (qEnvironmentVariableIsSet("ZORVANE_WINDOWS_KEYS")) {
        WindowsKeyTableTest test;
        return QTest::qExec(&test, argc, argv);
    }
    KeyTableTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_keytable.moc"
