// SPDX-License-Identifier: GPL-3.0-or-later
// The rate keys in the real window with real key events, heard through a real speech-dispatcher
// that records the rate each text reaches its output module with; the choice kept across a
// restart of the game, and Orca's settings read again at Start.
#include <QApplication>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "ownrate.h"
#include "recordedsettings.h"
#include "speechdvoice.h"
#include "spokentexts.h"
#include "windowtestsupport.h"
#include "zorvane.h"

namespace spoken = testsupport::spoken;

namespace fs = std::filesystem;

class RateKeysTest : public QObject, protected testsupport::WindowFixture {
    Q_OBJECT

private:
    fs::path record_;
    fs::path orcaSettings_;

    void writeOrcaRate(int rate)
    {
        fs::create_directories(orcaSettings_.parent_path());
        std::ofstream(orcaSettings_, std::ios::trunc)
            << R"({"general": {"voices": {"default": {"rate": )" << rate << "}}}}";
    }

    // The game as it starts: a window on the real voice in the same game folder each time.
    void startTheGame()
    {
        window_ = std::make_unique<window::Tzorvania>(std::make_unique<speech::SpeechdVoice>());
        window_->show();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }

    // The recorded texts from `from` on, once `count` of them are in, with their rates.
    std::vector<std::pair<std::string, int>> heardFrom(std::size_t from, std::size_t count)
    {
        (void)QTest::qWaitFor([&] { return testsupport::recordedLines(record_).size() >= from + count; }, 10000);
        const auto texts = testsupport::recordedLines(record_);
        const auto settings = testsupport::recordedSettings(record_);
        std::vector<std::pair<std::string, int>> heard;
        for (std::size_t i = from; i < texts.size() && i < settings.size(); ++i)
            heard.emplace_back(texts[i], settings[i].rate);
        return heard;
    }

    std::size_t heardSoFar() const { return testsupport::recordedLines(record_).size(); }

    void key(int code, Qt::KeyboardModifiers modifiers)
    {
        QTest::keyClick(window_->input_word, Qt::Key(code), modifiers);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(folder_.entered());
        const char* record = std::getenv("SPEECHD_RECORD_FILE");
        QVERIFY2(record != nullptr, "run under speechd-session --record");
        record_ = record;
        // Orca's settings of this test alone, never the user's own.
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString((folder_.path() / "data").string()));
        orcaSettings_ = folder_.path() / "data" / "orca" / "user-settings.conf";
        testsupport::writeWordFiles("dictionary", "tonic\r\n");
        testsupport::clearRecord(record_);
    }

    void keysChangeTheRateAndTheChoiceIsKeptAcrossARestart()
    {
        writeOrcaRate(85);  // 72 on speech-dispatcher's scale
        startTheGame();
        const auto first = heardFrom(0, 12);
        QCOMPARE(first.size(), std::size_t(12));
        QCOMPARE(first.front(), std::make_pair(std::string(spoken::wordIs("DICTIONARY")), 72));

        // Plus with its Shift (a US keyboard), = without it, the keypad's plus, then minus.
        std::size_t from = heardSoFar();
        key(Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier);
        key(Qt::Key_Equal, Qt::ControlModifier);
        key(Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
        key(Qt::Key_Plus, Qt::ControlModifier);
        key(Qt::Key_Minus, Qt::ControlModifier);
        const auto stepped = heardFrom(from, 5);
        QCOMPARE(stepped, (std::vector<std::pair<std::string, int>>{{spoken::FASTER, 82},
                                                                    {spoken::FASTER, 92},
                                                                    {"Fastest.", 100},
                                                                    {"Fastest.", 100},
                                                                    {spoken::SLOWER, 90}}));
        QCOMPARE(window_->input_word->text(), QString());
        QCOMPARE(voiceprefs::readOwnRate(voiceprefs::OWN_SETTINGS_FILE), std::optional<int>(90));

        // A new run of the game speaks at the kept rate from its first text on, over Orca's.
        closeWindow();
        from = heardSoFar();
        startTheGame();
        QCOMPARE(heardFrom(from, 1).front(), std::make_pair(std::string(spoken::wordIs("DICTIONARY")), 90));
        (void)heardFrom(from, 12);

        // Back to Orca's rate, which Start reads again.
        from = heardSoFar();
        key(Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(heardFrom(from, 1).front(), std::make_pair(std::string(spoken::FOLLOWING), 72));
        QVERIFY(!fs::exists(voiceprefs::OWN_SETTINGS_FILE));
        writeOrcaRate(25);
        from = heardSoFar();
        key(Qt::Key_F1, Qt::ControlModifier);
        QCOMPARE(heardFrom(from, 1).front(), std::make_pair(std::string(spoken::wordIs("DICTIONARY")), -48));
        (void)heardFrom(from, 12);
        closeWindow();
    }

    // Down to the slowest and no further; with speech off a key changes the rate without a word.
    void theSlowestEndAndSpeechOff()
    {
        fs::remove(orcaSettings_);
        fs::remove(voiceprefs::OWN_SETTINGS_FILE);
        std::size_t from = heardSoFar();
        startTheGame();
        QCOMPARE(heardFrom(from, 12).front(), std::make_pair(std::string(spoken::wordIs("DICTIONARY")), 0));
        from = heardSoFar();
        for (int i = 0; i < 11; ++i)
            key(Qt::Key_Minus, Qt::ControlModifier);
        const auto heard = heardFrom(from, 11);
        QCOMPARE(heard.size(), std::size_t(11));
        QCOMPARE(heard[8], std::make_pair(std::string(spoken::SLOWER), -90));
        QCOMPARE(heard[9], std::make_pair(std::string("Slowest."), -100));
        QCOMPARE(heard[10], std::make_pair(std::string("Slowest."), -100));

        from = heardSoFar();
        key(Qt::Key_S, Qt::ControlModifier);
        key(Qt::Key_Plus, Qt::ControlModifier);
        key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(heardFrom(from, 2),
                 (std::vector<std::pair<std::string, int>>{{spoken::SPEECH_OFF, -100}, {spoken::SPEECH_ON, -90}}));
        QCOMPARE(voiceprefs::readOwnRate(voiceprefs::OWN_SETTINGS_FILE), std::optional<int>(-90));
        closeWindow();
    }
};

QTEST_MAIN(RateKeysTest)
#include "tst_ratekeys.moc"
