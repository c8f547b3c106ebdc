// SPDX-License-Identifier: GPL-3.0-or-later
// Text pasted into the entry field of the real window, through the clipboard and Ctrl+V.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <memory>

#include "controls.h"
#include "recordingvoice.h"
#include "windowtestsupport.h"
#include "zorvane.h"


namespace {

QString printable(const QString& text)
{
    QString shown;
    for (const QChar c : text.left(40))
        shown += c.unicode() < 32 ? QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QChar(u'0')) : QString(c);
    return text.size() > 40 ? shown + QStringLiteral("... (%1 characters)").arg(text.size()) : shown;
}

}  // namespace

class PasteTest : public QObject, protected testsupport::WindowFixture {
    Q_OBJECT

private:
    // A window in its first game showing `word`, nothing heard yet.
    void startGame(const QByteArray& word)
    {
        makeRecordedWindow(word.toStdString(), "tonic\r\nradio\r\nTO?\r\n");
        showUntilHeard();
        voice_->heard.clear();
    }

    // Ctrl+V into the focused entry field; prints how long the paste held the window.
    void paste(const QString& text)
    {
        QApplication::clipboard()->setText(text);
        QCOMPARE(QApplication::focusWidget(), window_->input_word);
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(window_->input_word, Qt::Key_V, Qt::ControlModifier);
        qInfo("pasting %s took %lld ms", qPrintable(printable(text)), timer.elapsed());
    }

private slots:
    void initTestCase() { QVERIFY(folder_.entered()); }

    void cleanup() { closeWindow(); }

    void pasted_data()
    {
        QTest::addColumn<QByteArray>("word");
        QTest::addColumn<QString>("clip");
        QTest::addColumn<QString>("held");
        QTest::addColumn<Heard>("heard");
        QTest::addColumn<int>("valid");
        QTest::addColumn<int>("invalid");
        const QByteArray pool = "dictionary";
        const Heard none;
        QTest::newRow("fitting word") << pool << "tonic"
                                      << "TONIC" << Heard{"Added: TONIC."} << 1 << 0;
        // The field keeps control characters, line ends included, and none of them fits.
        QTest::newRow("tab") << pool << "to\tnic"
                             << "TO\tNIC" << none << 0 << 0;
        QTest::newRow("LF") << pool << "tonic\nradio"
                            << "TONIC\nRADIO" << none << 0 << 0;
        QTest::newRow("CR LF") << pool << "tonic\r\n"
                               << "TONIC\r\n"
                               << none << 0 << 0;
        QTest::newRow("CR") << pool << "ton\ric"
                            << "TON\rIC" << none << 0 << 0;
        QTest::newRow("NUL") << pool << QString::fromUtf16(u"to\0nic", 6) << QString::fromUtf16(u"TO\0NIC", 6)
                             << none << 0 << 0;
        QTest::newRow("ESC") << pool << "\x1btonic"
                             << "\x1bTONIC" << none << 0 << 0;
        // The field takes the first 32767 characters of a megabyte; they do not fit.
        const QString megabyte = QString("tonic").repeated(1 << 20).left(1 << 20);
        QTest::newRow("megabyte") << pool << megabyte << megabyte.left(32767).toUpper() << none << 0 << 0;
        // clang-format versions count the columns of non-ASCII text differently.
        // clang-format off
        // Lacking characters are "?", which the pool lacks; they keep their own case in the field.
        QTest::newRow("Greek") << pool << QString::fromUtf8("τονικ") << QString::fromUtf8("τονικ") << none << 0 << 0;
        QTest::newRow("CJK") << pool << QString::fromUtf8("to東京") << QString::fromUtf8("TO東京") << none << 0 << 0;
        QTest::newRow("emoji") << pool << QString::fromUtf8("to🙂") << QString::fromUtf8("TO🙂") << none << 0 << 0;
        // A pool with one "?": an emoji, two UTF-16 units, is one "?" and fits; two lacking ones do not.
        const QByteArray questioned = "dict?onary";
        QTest::newRow("emoji, pool with ?") << questioned << QString::fromUtf8("to🙂") << QString::fromUtf8("TO🙂")
                                            << Heard{"Added: TO?."} << 1 << 0;
        QTest::newRow("Greek, pool with ?") << questioned << QString::fromUtf8("oλn") << QString::fromUtf8("OλN")
                                            << Heard{"Invalid: O?N."} << 0 << 1;
        QTest::newRow("two lacking, one ?") << questioned << QString::fromUtf8("t🙂λ") << QString::fromUtf8("T🙂λ")
                                            << none << 0 << 0;
        // clang-format on
    }

    void pasted()
    {
        QFETCH(QByteArray, word);
        QFETCH(QString, clip);
        QFETCH(QString, held);
        QFETCH(Heard, heard);
        QFETCH(int, valid);
        QFETCH(int, invalid);
        startGame(word);
        paste(clip);
        qInfo("the field holds %s", qPrintable(printable(window_->input_word->text())));
        QCOMPARE(window_->input_word->text(), held);
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(window_->input_word, Qt::Key_A, Qt::ControlModifier);
        qInfo("submitting it took %lld ms", timer.elapsed());
        QCOMPARE(voice_->heard, heard);
        QCOMPARE(window_->ListBox1->count(), valid);
        QCOMPARE(window_->ListBox2->count(), invalid);
        QCOMPARE(window_->input_word->text(), QString());
    }
};

QTEST_MAIN(PasteTest)
#include "tst_paste.moc"
