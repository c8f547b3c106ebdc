/*
 * Declares a Qt main window that is itself a game::Board, so code that knows only the board
 * interface reads and changes the window through the overrides. Words, lists, captions and the
 * clock pass through that interface as plain strings, numbers and flags, which keeps Qt types out
 * of it. The window owns the voice, the speaker and the game as members, while controls and
 * actions are held as bare pointers. Qt's own events come in through the protected overrides.
 */
#pragma once

#include <QMainWindow>
#include <functional>
#include <memory>
#include <vector>

#include "board.h"
#include "game.h"
#include "speaker.h"
#include "voice.h"

class QAction;
class QKeyEvent;
class QLabel;
class QMenu;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QStatusBar;
class QTimer;
class ClientArea;
class InvalidList;
class QListWidget;
class TURLLink;
class WordField;

// The main window: its controls hold the game state, and every command, click, key, focus
// change and tick is handed to the game through the error box's guard.
class Tzorvania : public QMainWindow, public game::Board {
public:
    // Takes over the voice: the caller's pointer is empty afterwards.
    explicit Tzorvania(std::unique_ptr<speech::Voice> voice, QWidget* parent = nullptr);
    ~Tzorvania() override;
    Tzorvania(const Tzorvania&) = delete;
    Tzorvania& operator=(const Tzorvania&) = delete;

    // game::Board
    std::string shownWord() const override;
    void setShownWord(const std::string& word) override;
    std::string typedWord() const override;
    void setTypedWord(const std::string& word) override;
    // Returns a copy, so a later appendItem or clearItems does not disturb a caller that is still
    // walking the result.
    std::vector<std::string> items(game::WordList list) const override;
    void appendItem(game::WordList list, const std::string& item) override;
    void clearItems(game::WordList list) override;
    // The optional keeps "no item" apart from an item whose text is empty.
    std::optional<std::string> selectedInvalid() const override;
    std::string countCaption(game::WordList list) const override;
    void setCountCaption(game::WordList list, const std::string& caption) override;
    int clockPosition() const override;
    void setClockPosition(int position) override;
    bool clockRunning() const override;
    void setClockRunning(bool running) override;
    void setStatus(const std::string& text) override;
    void focusInvalidList() override;

    // The command table, in menu order.
    const std::vector<QAction*>& commands() const { return commands_; }

    // Controls, by their designer names.
    ClientArea* client = nullptr;
    WordField* Edit1 = nullptr;
    QProgressBar* timerbar = nullptr;
    WordField* input_word = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    TURLLink* URLLink1 = nullptr;
    TURLLink* URLLink2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QListWidget* ListBox1 = nullptr;
    InvalidList* ListBox2 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QTimer* Timer1 = nullptr;

    QMenuBar* MainMenu1 = nullptr;
    QMenu* Add1 = nullptr;
    QMenu* Word1 = nullptr;
    QAction* Add2 = nullptr;
    QAction* ToggleSpeech1 = nullptr;
    QAction* ReviewInvalids1 = nullptr;
    QAction* AddInvalid1 = nullptr;
    QAction* StartGame1 = nullptr;
    QAction* QuitGame1 = nullptr;
    QAction* SpellWord1 = nullptr;
    QAction* SpeakWord1 = nullptr;
    std::vector<QAction*> SpeakLetter;  // SpeakLetter11 .. SpeakLetter101

protected:
    bool event(QEvent* event) override;
    // Qt calls this only for objects the filter was installed on; returning true keeps the event
    // from reaching watched.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Qt may send this more than once, for instance after the window was hidden, so one-time work
    // needs a flag.
    void showEvent(QShowEvent* event) override;

private:
    // Only declared here: the definition must be visible in any source file that calls it.
    template <typename Handler>
    void guarded(Handler&& handler);

    void buildControls();
    void buildCommands();
    void placeFollowers();
    QAction* command(QMenu* menu, const char* name, const char* caption, const QKeySequence& key,
                     std::function<void()> handler);
    QAction* commandFor(const QKeyEvent& key) const;
    QListWidget* list(game::WordList which) const;
    QLabel* count(game::WordList which) const;

    // Members are built in this order and destroyed in reverse, so a later one may rely on an
    // earlier one for its whole life. Reordering them would break that.
    std::unique_ptr<speech::Voice> voice_;
    speech::Speaker speaker_;
    game::Game game_;
    std::vector<QAction*> commands_;
    bool activated_ = false;
    bool sized_ = false;
};
