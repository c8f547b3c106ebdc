#pragma once

// What the tests of the real window share: texts heard by the voice, and a game folder of real
// word files that the test works in.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <vector>

using Heard = std::vector<std::string>;
Q_DECLARE_METATYPE(Heard)

namespace QTest {
template <>
inline char* toString(const Heard& texts)
{
    QByteArray joined;
    for (const std::string& text : texts)
        joined += "[" + QByteArray::fromStdString(text) + "]";
    return qstrdup(joined.constData());
}
}  // namespace QTest

// QTRY_VERIFY and QTRY_COMPARE with the same meaning on Qt 6.4 and 6.8: Qt 6.8's own forms turn
// their std::chrono timeout into an int inside the test's code, which -Wconversion rejects.
// Events are handled until the condition holds or the time (ms) is up; then it is checked.
#define TRY_VERIFY_WITH_TIMEOUT(expr, ms)                                  \
    do {                                                                   \
        (void)QTest::qWaitFor([&] { return static_cast<bool>(expr); }, ms); \
        QVERIFY(expr);                                                     \
    } while (false)
#define TRY_COMPARE_WITH_TIMEOUT(actual, expected, ms)                      \
    do {                                                                    \
        (void)QTest::qWaitFor([&] { return (actual) == (expected); }, ms);  \
        QCOMPARE(actual, expected);                                         \
    } while (false)
#define TRY_VERIFY(expr) TRY_VERIFY_WITH_TIMEOUT(expr, 5000)
#define TRY_COMPARE(actual, expected) TRY_COMPARE_WITH_TIMEOUT(actual, expected, 5000)

namespace testsupport {

inline void writeFile(const QString& name, const QByteArray& bytes)
{
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

inline QByteArray readFile(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every drawable line of candidates.txt holds the same word, so each game shows it.
inline void writeWordFiles(const QByteArray& shownWord, const QByteArray& dictionary)
{
    QByteArray candidates;
    for (int i = 0; i < 9033; ++i)
        candidates += shownWord + "\r\n";
    writeFile("candidates.txt", candidates);
    writeFile("wordlist.txt", dictionary);
}

// A temporary folder that is the current one for as long as it lives: the game opens its word
// files by bare name.
class GameFolder {
public:
    GameFolder() : home_(QDir::currentPath()) { entered_ = folder_.isValid() && QDir::setCurrent(folder_.path()); }
    ~GameFolder() { QDir::setCurrent(home_); }
    GameFolder(const GameFolder&) = delete;
    GameFolder& operator=(const GameFolder&) = delete;

    bool entered() const { return entered_; }
    QString filePath(const QString& name) const { return folder_.filePath(name); }

private:
    QString home_;
    QTemporaryDir folder_;
    bool entered_ = false;
};

}  // namespace testsupport
