// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the tests of the real window share: texts heard by the voice, waits that compile alike on
// every Qt, and the window in a game folder of real word files.
#include <QByteArray>
#include <QString>
#include <QTest>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "controls.h"
#include "gamefolder.h"
#include "recordingvoice.h"
#include "voice.h"
#include "wordfilewriter.h"
#include "zorvane.h"

using Heard = testsupport::Heard;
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
#define TRY_VERIFY_WITH_TIMEOUT(expr, ms)                                   \
    do {                                                                    \
        (void)QTest::qWaitFor([&] { return static_cast<bool>(expr); }, ms); \
        QVERIFY(expr);                                                      \
    } while (false)
#define TRY_COMPARE_WITH_TIMEOUT(actual, expected, ms)                     \
    do {                                                                   \
        (void)QTest::qWaitFor([&] { return (actual) == (expected); }, ms); \
        QCOMPARE(actual, expected);                                        \
    } while (false)
#define TRY_VERIFY(expr) TRY_VERIFY_WITH_TIMEOUT(expr, 5000)
#define TRY_COMPARE(actual, expected) TRY_COMPARE_WITH_TIMEOUT(actual, expected, 5000)

namespace testsupport {

// The real window in a game folder of its own: what the window tests share. A test class derives
// from it after QObject and makes one window per test function.
class WindowFixture {
protected:
    // Writes both word files, every candidate shownWord, and makes the window on voice.
    void makeWindow(std::unique_ptr<speech::Voice> voice, const std::string& shownWord,
                    std::string_view dictionary)
    {
        writeWordFiles(shownWord, dictionary);
        window_ = std::make_unique<window::Tzorvania>(std::move(voice));
    }

    // The same on a voice that records what it is given, reached through voice_.
    void makeRecordedWindow(const std::string& shownWord, std::string_view dictionary)
    {
        auto voice = std::make_unique<RecordingVoice>();
        voice_ = voice.get();
        makeWindow(std::move(voice), shownWord, dictionary);
    }

    // Shows the window and waits until it is active and its first game has been heard.
    void showUntilHeard()
    {
        window_->show();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        TRY_VERIFY(!voice_->heard.empty());
    }

    // Typing into the entry field: one plain key click per character.
    void type(const QString& text)
    {
        window_->input_word->setFocus();
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, window_->input_word, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

    void closeWindow()
    {
        window_.reset();
        voice_ = nullptr;
    }

    GameFolder folder_;
    std::unique_ptr<window::Tzorvania> window_;
    RecordingVoice* voice_ = nullptr;
};

}  // namespace testsupport
