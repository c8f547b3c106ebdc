// SPDX-License-Identifier: GPL-3.0-or-later
// The keys as the player reads them (the README's key table, the manual page) against the
// window's command table and its menus, so a key added to one place and not the others fails.
#include <QAction>
#include <QFile>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTest>
#include <map>
#include <stdexcept>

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

}  // namespace

class KeyTableTest : public QObject, protected testsupport::WindowFixture {
    Q_OBJECT

    QStringList commandKeys() const
    {
        QStringList keys;
        for (QAction* action : window_->commands())
            for (const QKeySequence& key : action->shortcuts())
                keys << key.toString(QKeySequence::PortableText);
        return keys;
    }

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
        reported([this] { listedKeysAreCommands(); });
    }
    void eachReadmeRowNamesItsCommand()
    {
        reported([this] { readmeRowsNameTheirCommands(); });
    }

private:
    void listedKeysAreCommands()
    {
        QStringList listed = allKeys(readmeKeys(), "the README");
        for (const QString& key : FOCUS_KEYS) {
            QVERIFY2(listed.removeAll(key) == 1, qPrintable(key + " is not in the README's key table"));
            QVERIFY2(!commandKeys().contains(key), qPrintable(key + " is a command, not the focus chain's"));
        }
        sameKeys(listed, "the README", commandKeys(), "the command table");
    }

    // A row names all the keys of the commands it names, and begins with their caption
    // ("Speak Letter" for Speak Letter 1 to 10).
    void readmeRowsNameTheirCommands()
    {
        std::map<QString, QAction*> byKey;
        for (QAction* action : window_->commands())
            for (const QKeySequence& key : action->shortcuts())
                byKey[key.toString(QKeySequence::PortableText)] = action;
        for (const Listed& row : readmeKeys()) {
            const QStringList keys = expand(row.keys);
            if (keys.size() == 1 && FOCUS_KEYS.contains(keys.front()))
                continue;
            QStringList captions, actionKeys;
            for (const QString& key : keys) {
                QAction* action = byKey[key];
                QVERIFY2(action, qPrintable(key + " is no command"));
                if (captions.contains(action->text()))
                    continue;
                captions << action->text();
                for (const QKeySequence& k : action->shortcuts())
                    actionKeys << k.toString(QKeySequence::PortableText);
            }
            sameKeys(keys, qPrintable("the README's row " + row.keys), actionKeys, "its commands");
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

QTEST_MAIN(KeyTableTest)
#include "tst_keytable.moc"
