// SPDX-License-Identifier: GPL-3.0-or-later
// The real window with the real voice while the speech service is missing, stops and comes back.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QProgressBar>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <memory>

#include "controls.h"
#include "speechdvoice.h"
#include "spokentexts.h"
#include "voiceworker.h"
#include "windowtestsupport.h"
#include "zorvane.h"

namespace spoken = testsupport::spoken;

namespace {

QStringList recordedLines(const QString& file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(in.readAll()).split(u'\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

// Answers every error box the window opens, as a player would, but only once the clock bar has
// moved on while the box was up (or after a bound, which the test then sees as no movement).
class BoxWatch : public QObject {
public:
    struct Box {
        QString text;
        qint64 seenAt = 0;  // ms on the watch's clock
        int clockWhenShown = 0;
        int clockWhenClosed = 0;
    };

    explicit BoxWatch(QProgressBar* clock) : clock_(clock)
    {
        elapsed.start();
        connect(&poll_, &QTimer::timeout, this, [this] { look(); });
        poll_.start(5);
    }

    QList<Box> boxes;
    QElapsedTimer elapsed;

    int closed() const { return closed_; }

private:
    void look()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        if (!open_.contains(box)) {
            open_.insert(box, static_cast<int>(boxes.size()));
            boxes.append({box->text(), elapsed.elapsed(), clock_->value(), 0});
            return;
        }
        Box& entry = boxes[open_.value(box)];
        if (clock_->value() == entry.clockWhenShown && elapsed.elapsed() - entry.seenAt < 3000)
            return;
        entry.clockWhenClosed = clock_->value();
        open_.remove(box);
        ++closed_;
        box->accept();
    }

    QProgressBar* clock_;
    QTimer poll_;
    QHash<QMessageBox*, int> open_;
    int closed_ = 0;
};

// A speech service that misbehaves on purpose in front of the session's real one (ssip-proxy),
// for as long as it lives.
class MisbehavingService {
public:
    MisbehavingService(const QString& mode, const QString& socket, const QString& upstream) : socket_(socket)
    {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(qEnvironmentVariable("SSIP_PROXY"), {mode, socket, upstream});
        started_ = process_.waitForStarted(20000) && process_.waitForReadyRead(20000) &&
                   process_.readLine().trimmed() == "ready";
    }
    ~MisbehavingService() { stop(); }
    MisbehavingService(const MisbehavingService&) = delete;
    MisbehavingService& operator=(const MisbehavingService&) = delete;

    bool started() const { return started_; }
    QByteArray address() const { return ("unix_socket:" + socket_).toLocal8Bit(); }
    // Its connections close with it.
    void stop()
    {
        if (process_.state() == QProcess::NotRunning)
            return;
        process_.kill();
        process_.waitForFinished(5000);
    }

private:
    QString socket_;
    QProcess process_;
    bool started_ = false;
};

}  // namespace

class SpeechFailureTest : public QObject, protected testsupport::WindowFixture {
    Q_OBJECT

private:
    std::unique_ptr<BoxWatch> watch_;

    void makeWindow()
    {
        WindowFixture::makeWindow(std::make_unique<speech::VoiceWorker>(std::make_unique<speech::SpeechdVoice>()),
                                  "dictionary", "tonic\r\nradio\r\n");
        watch_ = std::make_unique<BoxWatch>(window_->timerbar);
    }

    // A closed box hands the keyboard back to the window: the window manager's part, which the
    // offscreen platform leaves out.
    void backToWindow()
    {
        if (QApplication::activeWindow() == window_.get())
            return;
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }

    // Typing into a fresh entry field once the window has the keyboard again.
    void type(const QString& text)
    {
        backToWindow();
        window_->input_word->clear();
        WindowFixture::type(text);
    }

    // A key to the focused control; returns once its handler, and any box it opened, are through.
    void command(int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        backToWindow();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
    }

    // How long the handler ran before its box came up: the voice's part of the wait.
    qint64 stallBefore(qint64 start, int box) const { return watch_->boxes.at(box).seenAt - start; }

    void expectBoxesClosedWithClockMoving()
    {
        TRY_COMPARE(watch_->closed(), watch_->boxes.size());
        for (const BoxWatch::Box& box : watch_->boxes)
            QVERIFY2(box.clockWhenClosed > box.clockWhenShown, qPrintable("clock stood still under: " + box.text));
    }

    // Walks the invalid list with the service down: neither the silencing nor the entry may show
    // a box. Prints how long each press and release held the window.
    void walkInvalidListSilently(const char* situation)
    {
        const auto before = watch_->boxes.size();
        QElapsedTimer timer;
        for (int key : {Qt::Key_Down, Qt::Key_Up}) {
            backToWindow();
            timer.start();
            QTest::keyPress(window_->ListBox2, Qt::Key(key));
            const qint64 press = timer.restart();
            QTest::keyRelease(window_->ListBox2, Qt::Key(key));
            const qint64 release = timer.elapsed();
            qInfo("%s: a key press in the invalid list held the window %lld ms, its release %lld ms", situation,
                  press, release);
        }
        QCoreApplication::processEvents();
        QCOMPARE(watch_->boxes.size(), before);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    // A tick that speaks: the box comes, the clock goes on. Prints the stall of that tick.
    void tickThatSpeaks(const char* situation)
    {
        const auto before = watch_->boxes.size();
        qint64 ticked = 0;
        const auto connection = connect(window_->timerbar, &QProgressBar::valueChanged, this, [&](int value) {
            if (value == 60)
                ticked = watch_->elapsed.elapsed();
        });
        window_->setClockPosition(59);
        TRY_COMPARE_WITH_TIMEOUT(watch_->boxes.size(), before + 1, 5000);
        disconnect(connection);
        qInfo("%s: the tick that speaks \"Four Minutes Remaining\" ran %lld ms before its box", situation,
              stallBefore(ticked, static_cast<int>(before)));
        expectBoxesClosedWithClockMoving();
        const int after = window_->timerbar->value();
        TRY_VERIFY_WITH_TIMEOUT(window_->timerbar->value() > after, 3000);
    }

    // A key's handler, or the box it opened, within a bound a player would not notice.
    void commandAtOnce(int key, Qt::KeyboardModifiers modifiers)
    {
        const auto before = watch_->boxes.size();
        const qint64 start = watch_->elapsed.elapsed();
        command(key, modifiers);
        const qint64 through =
            watch_->boxes.size() > before ? watch_->boxes.at(before).seenAt : watch_->elapsed.elapsed();
        QVERIFY2(through - start < 500, qPrintable(QString("a key held the window %1 ms").arg(through - start)));
    }

    // Shows the window, presses F1 and Ctrl+T, and lets the clock run past the time a service may
    // take over one text: the clock must have kept real time within a tick.
    void playWhileTheServiceMisbehaves(const QString& situation)
    {
        window_->show();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        QElapsedTimer real;
        real.start();
        const int clockAtStart = window_->timerbar->value();
        commandAtOnce(Qt::Key_F1, Qt::NoModifier);
        commandAtOnce(Qt::Key_T, Qt::ControlModifier);
        QTest::qWait(7000);
        const int ticks = window_->timerbar->value() - clockAtStart;
        const qint64 seconds = real.elapsed() / 1000;
        qInfo("%s: %d ticks in %lld ms, %d boxes%s", qPrintable(situation), ticks, real.elapsed(),
              static_cast<int>(watch_->boxes.size()),
              watch_->boxes.isEmpty() ? "" : qPrintable(": " + watch_->boxes.front().text));
        QVERIFY2(ticks >= seconds - 1, qPrintable(QString("%1 ticks in %2 s").arg(ticks).arg(seconds)));
    }

    // Ctrl+Q, then the window destroyed as the program does after its event loop: within a second.
    void quitWithinASecond(const char* situation)
    {
        QElapsedTimer quit;
        quit.start();
        command(Qt::Key_Q);
        watch_.reset();
        closeWindow();
        qInfo("%s: Quit took %lld ms", situation, quit.elapsed());
        QVERIFY2(quit.elapsed() < 1000, qPrintable(QString("%1 ms").arg(quit.elapsed())));
    }

    static QString sessionSocket() { return qEnvironmentVariable("SPEECHD_ADDRESS").section(u':', 1); }

private slots:
    void initTestCase() { QVERIFY(folder_.entered()); }

    void cleanup()
    {
        watch_.reset();
        closeWindow();
    }

    void noService()
    {
        const QString socket = QString::fromStdString(folder_.filePath("nobody.sock"));
        qputenv("SPEECHD_ADDRESS", ("unix_socket:" + socket).toLocal8Bit());
        makeWindow();
        const qint64 shown = watch_->elapsed.elapsed();
        window_->show();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));

        // The announcement's first text fails: one box, with the service's own words and a ".".
        TRY_COMPARE_WITH_TIMEOUT(watch_->boxes.size(), 1, 25000);
        qInfo("no service: the first game's announcement ran %lld ms before its box", stallBefore(shown, 0));
        const QString text = watch_->boxes.front().text;
        QVERIFY2(text.contains(socket), qPrintable(text));
        QVERIFY2(text.endsWith(u'.') && !text.endsWith(QStringLiteral("..")), qPrintable(text));
        expectBoxesClosedWithClockMoving();
        QCOMPARE(window_->Edit1->text(), QString("DICTIONARY"));
        QVERIFY(window_->Timer1->isActive());
        // The rest of the announcement did not run, and ticks that say nothing show nothing.
        const int clock = window_->timerbar->value();
        TRY_VERIFY_WITH_TIMEOUT(window_->timerbar->value() > clock, 3000);
        QCOMPARE(watch_->boxes.size(), 1);

        // The entry field still works; a valid word is listed and shown, and its result fails.
        type("tonic");
        QCOMPARE(window_->input_word->text(), QString("TONIC"));
        qint64 start = watch_->elapsed.elapsed();
        command(Qt::Key_A);
        QCOMPARE(watch_->boxes.size(), 2);
        qInfo("no service: a submission ran %lld ms before its box", stallBefore(start, 1));
        // The next speak tried again and failed the same way.
        QCOMPARE(watch_->boxes.at(1).text, text);
        QCOMPARE(window_->ListBox1->count(), 1);
        QCOMPARE(window_->StatusBar1->currentMessage(), QString("TONIC"));
        QCOMPARE(window_->Label1->text(), QString("0"));
        QCOMPARE(window_->input_word->text(), QString("TONIC"));

        type("ordy");
        command(Qt::Key_A);
        QCOMPARE(watch_->boxes.size(), 3);
        QCOMPARE(window_->Label2->text(), QString("1"));
        QCOMPARE(window_->ListBox2->count(), 1);

        // Entering the list silences without a word; the review announcement then fails.
        start = watch_->elapsed.elapsed();
        command(Qt::Key_R);
        QCOMPARE(watch_->boxes.size(), 4);
        qInfo("no service: Review Invalids (silence, then speak) ran %lld ms before its box",
              stallBefore(start, 3));
        QCOMPARE(window_->focusWidget(), window_->ListBox2);
        walkInvalidListSilently("no service");

        tickThatSpeaks("no service");
        expectBoxesClosedWithClockMoving();
        for (const BoxWatch::Box& box : watch_->boxes)
            QCOMPARE(box.text, text);
        // Nothing was spawned to serve the socket.
        QVERIFY(!QFile::exists(socket));
    }

    void serviceStopsAndComesBack()
    {
        const QString record = qEnvironmentVariable("SPEECHD_RECORD_FILE");
        const QString ctl = qEnvironmentVariable("SPEECHD_CTL");
        if (record.isEmpty() || ctl.isEmpty())
            QFAIL("run under tests/support/speechd-session --record");
        makeWindow();
        window_->show();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        // The announcement, its spelling line and the ten letters.
        TRY_COMPARE_WITH_TIMEOUT(recordedLines(record).size(), 12, 10000);
        QCOMPARE(recordedLines(record).front(), QString::fromStdString(spoken::wordIs("DICTIONARY")));
        type("ordy");
        command(Qt::Key_A);
        TRY_COMPARE(recordedLines(record).size(), 13);
        QCOMPARE(recordedLines(record).back(), QString("Invalid: ORDY."));

        QCOMPARE(QProcess::execute(ctl, {"stop"}), 0);
        // The next speak finds the service gone: the box comes, the clock goes on. Its refused
        // start by autospawn takes longer than the window waits, so the box comes just after.
        qint64 start = watch_->elapsed.elapsed();
        command(Qt::Key_W);
        TRY_COMPARE_WITH_TIMEOUT(watch_->boxes.size(), 1, 25000);
        qInfo("service stopped: the first speak after it ran %lld ms before its box", stallBefore(start, 0));
        QVERIFY2(watch_->boxes.front().text.endsWith(u'.'), qPrintable(watch_->boxes.front().text));
        expectBoxesClosedWithClockMoving();
        start = watch_->elapsed.elapsed();
        command(Qt::Key_W);
        QCOMPARE(watch_->boxes.size(), 2);
        qInfo("service stopped: a later speak ran %lld ms before its box", stallBefore(start, 1));

        command(Qt::Key_R);
        QCOMPARE(watch_->boxes.size(), 3);
        QCOMPARE(window_->focusWidget(), window_->ListBox2);
        walkInvalidListSilently("service stopped");
        tickThatSpeaks("service stopped");
        type("tonic");
        command(Qt::Key_A);
        QCOMPARE(watch_->boxes.size(), 5);
        QCOMPARE(window_->ListBox1->count(), 1);
        expectBoxesClosedWithClockMoving();
        for (const BoxWatch::Box& box : watch_->boxes)
            QCOMPARE(box.text, watch_->boxes.front().text);
        QCOMPARE(recordedLines(record).size(), 13);

        // Back again: the next text is heard, and no box comes.
        QCOMPARE(QProcess::execute(ctl, {"start"}), 0);
        const auto boxes = watch_->boxes.size();
        start = watch_->elapsed.elapsed();
        command(Qt::Key_W);
        qInfo("service started again: the first speak took %lld ms", watch_->elapsed.elapsed() - start);
        TRY_COMPARE_WITH_TIMEOUT(recordedLines(record).size(), 14, 10000);
        QCOMPARE(recordedLines(record).back(), QString("DICTIONARY."));
        backToWindow();
        window_->ListBox2->setFocus();
        window_->ListBox2->clearSelection();
        QTest::keyClick(window_->ListBox2, Qt::Key_Home);
        TRY_COMPARE(recordedLines(record).size(), 15);
        QCOMPARE(recordedLines(record).back(), QString("ORDY"));
        QCOMPARE(watch_->boxes.size(), boxes);
    }
    // Whatever the service does, the clock keeps real time and the keys act at once; a service
    // that leaves a text unanswered shows one box, and speech comes back with a working service.
    void serviceMisbehaves_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("fewestBoxes");
        QTest::addColumn<int>("mostBoxes");
        QTest::newRow("accepts and never answers") << "hang" << 1 << 1;
        QTest::newRow("answers five seconds late") << "slow" << 0 << 1;
        // It refuses every text at once, so each command that speaks shows its box.
        QTest::newRow("closes in the middle of a text") << "cut" << 3 << 3;
    }

    void serviceMisbehaves()
    {
        QFETCH(QString, mode);
        QFETCH(int, fewestBoxes);
        QFETCH(int, mostBoxes);
        const QString record = qEnvironmentVariable("SPEECHD_RECORD_FILE");
        if (record.isEmpty())
            QFAIL("run under tests/support/speechd-session --record");
        const QByteArray working = qgetenv("SPEECHD_ADDRESS");
        MisbehavingService service(mode, QString::fromStdString(folder_.filePath(mode.toStdString() + ".sock")),
                                   sessionSocket());
        QVERIFY(service.started());
        qputenv("SPEECHD_ADDRESS", service.address());
        makeWindow();
        playWhileTheServiceMisbehaves(mode);
        if (QTest::currentTestFailed())
            return;
        const auto boxes = static_cast<int>(watch_->boxes.size());
        QVERIFY2(boxes >= fewestBoxes && boxes <= mostBoxes, qPrintable(QString("%1 boxes").arg(boxes)));
        if (mode == "hang")
            QCOMPARE(watch_->boxes.front().text, QString("Speech Dispatcher did not answer."));
        expectBoxesClosedWithClockMoving();

        // The working service is back: the next text is heard, and no box comes.
        qputenv("SPEECHD_ADDRESS", working);
        service.stop();
        QTest::qWait(500);
        command(Qt::Key_W);
        TRY_VERIFY_WITH_TIMEOUT(recordedLines(record).contains("DICTIONARY."), 10000);
        QCOMPARE(static_cast<int>(watch_->boxes.size()), boxes);
    }

    // A real speech-dispatcher started with no sound server: 0.12 takes the connection and then
    // deadlocks, 0.11 plays into nothing. Either way the window goes on, and Quit is at once.
    void serviceWithoutSoundServer()
    {
        const QString ctl = qEnvironmentVariable("SPEECHD_CTL");
        if (ctl.isEmpty())
            QFAIL("run under tests/support/speechd-session --espeak");
        QCOMPARE(QProcess::execute(ctl, {"stop-pulse"}), 0);
        QCOMPARE(QProcess::execute(ctl, {"stop"}), 0);
        QCOMPARE(QProcess::execute(ctl, {"start"}), 0);
        makeWindow();
        playWhileTheServiceMisbehaves("no sound server");
        if (QTest::currentTestFailed())
            return;
        QVERIFY(watch_->boxes.size() <= 1);
        expectBoxesClosedWithClockMoving();
        quitWithinASecond("no sound server");
    }

    // Quit ends the game within a second while the service holds a text unanswered.
    void quitWhileServiceHangs()
    {
        MisbehavingService service("hang", QString::fromStdString(folder_.filePath("quit.sock")), sessionSocket());
        QVERIFY(service.started());
        qputenv("SPEECHD_ADDRESS", service.address());
        makeWindow();
        window_->show();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        QTest::qWait(1000);
        quitWithinASecond("the service hanging");
    }
};

QTEST_MAIN(SpeechFailureTest)
#include "tst_speechfailure.moc"
