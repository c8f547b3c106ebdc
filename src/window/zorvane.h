// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <QList>
#include <QMainWindow>
#include <memory>
#include <vector>

#include "announcer.h"
#include "board.h"
#include "commandtable.h"
#include "gamesession.h"
#include "voice.h"

class QAction;
class QKeyEvent;
class QLabel;
class QListWidget;
class QMenu;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QTimer;

namespace window {

class ClientArea;
class InvalidList;
class MessageList;
class TURLLink;
class WordField;

// The main window: its controls hold the game state, and every command, click, key, focus
// change and tick is handed to the game through the error box's guard.
class Tzorvania : public QMainWindow, public game::Board, private session::WindowCommands {
public:
    explicit Tzorvania(std::unique_ptr<speech::Voice> voice, QWidget* parent = nullptr);
    ~Tzorvania() override;
    Tzorvania(const Tzorvania&) = delete;
    Tzorvania& operator=(const Tzorvania&) = delete;

    // game::Board
    std::string shownWord() const override;
    void setShownWord(const std::string& word) override;
    std::string typedWord() const override;
    void setTypedWord(const std::string& word) override;
    std::vector<std::string> items(game::WordList list) const override;
    void appendItem(game::WordList list, const std::string& item) override;
    void clearItems(game::WordList list) override;
    std::optional<std::string> selectedInvalid() const override;
    std::optional<std::string> selectedValid() const override;
    std::string countCaption(game::WordList list) const override;
    void setCountCaption(game::WordList list, const std::string& caption) override;
    int clockPosition() const override;
    void setClockPosition(int position) override;
    bool clockRunning() const override;
    void setClockRunning(bool running) override;
    void setClockLast(int last) override;
    void setStatus(const std::string& text) override;
    void showMissed(const std::string& name, const std::vector<std::string>& words) override;
    void hideMissed() override;
    std::optional<std::string> selectedMissed() const override;
    void focusInvalidList() override;

    // The command table: the menus in order, then the items appended to them later.
    const std::vector<QAction*>& commands() const { return commands_; }

    // The controls that tests and benchmarks reach, by their designer names, which are also their
    // object names. The command table's actions and the two menus are found by object name too.
    ClientArea* client = nullptr;      // the white background; a click on it is Add
    WordField* Edit1 = nullptr;        // the shown word, read only
    QProgressBar* timerbar = nullptr;  // the clock (a ClockBar), seconds played from 1 to the game's length
    WordField* input_word = nullptr;   // the entry field for the typed word
    QPushButton* Button3 = nullptr;    // "ctrl A: Add"
    QPushButton* Button1 = nullptr;    // "ctrl F1: Start"
    QPushButton* Button2 = nullptr;    // "ctrl Q: Quit"
    TURLLink* URLLink1 = nullptr;      // the download page
    TURLLink* URLLink2 = nullptr;      // the home page
    QLabel* Label1 = nullptr;          // the valid count
    QLabel* Label2 = nullptr;          // the invalid count
    QListWidget* ListBox1 = nullptr;   // the valid words
    InvalidList* ListBox2 = nullptr;   // the invalid words, walked in review
    InvalidList* ListBox3 = nullptr;   // the missed words, over the other two while it has the focus
    QStatusBar* StatusBar1 = nullptr;  // the status line
    QTimer* Timer1 = nullptr;          // the one-second tick
    QMenuBar* MainMenu1 = nullptr;
    MessageList* messages = nullptr;  // "Messages": the texts of this game (Ctrl+H)

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Every command, button, click, key and tick runs through here: handler (a callable, or one
    // of the game's handlers) made into one whose escaping error ends in the error box.
    template <typename Handler>
    auto guarded(Handler handler);

    void buildControls();
    void buildCommands();
    void placeFollowers();
    // A menu item with its keys, the first of them shown in the menu.
    void command(QMenu* menu, const session::Command& command);
    // session::WindowCommands
    void quitGame() override;
    void focusValidList() override;
    void focusMessages() override;
    QAction* commandFor(const QKeyEvent& key) const;
    QListWidget* list(game::WordList which) const;
    QLabel* count(game::WordList which) const;
    QMenu* controlsMenu_ = nullptr;  // "Controls" (Add1)
    QMenu* wordMenu_ = nullptr;      // "Word" (Word1)

    std::unique_ptr<speech::Voice> voice_;
    // Where the game's texts go while its own voice is off; null where the toolkit has no way.
    std::unique_ptr<speech::Announcer> screenReader_;
    session::GameSession session_;
    std::vector<QAction*> commands_;
    bool activated_ = false;
    bool sized_ = false;
};

}  // namespace window
