// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board.h"
#include "game.h"
#include "wordbytes.h"

namespace testsupport {

// The game state on plain fields. The windows' edit fields upper-case through our own table
// (wintext), accented letters included; here only a to z are upper-cased, enough for ASCII words.
class PlainBoard : public game::Board {
public:
    std::string shownWord() const override { return shown; }
    // Upper-cased on the way in, so the getter can return the field as it is; a value assigned
    // directly to the public field skips this step.
    void setShownWord(const std::string& word) override { shown = upper(word); }

    std::string typedWord() const override { return typed; }
    void setTypedWord(const std::string& word) override { typed = upper(word); }

    std::vector<std::string> items(game::WordList list) const override { return pick(list); }
    void appendItem(game::WordList list, const std::string& item) override { pick(list).push_back(item); }
    void clearItems(game::WordList list) override
    {
        pick(list).clear();
        // The selection is a row number, so if it were kept it would point at whichever word later
        // lands in that row.
        if (list == game::WordList::Invalid)
            selected.reset();
    }
    std::optional<std::string> selectedInvalid() const override
    {
        // Rows count from zero: with two words, row 2 is already past the end and gives nothing,
        // as does having no selection.
        if (!selected || *selected >= invalid.size())
            return std::nullopt;
        return invalid[*selected];
    }
    std::optional<std::string> selectedValid() const override
    {
        if (!selectedValidRow || *selectedValidRow >= valid.size())
            return std::nullopt;
        return valid[*selectedValidRow];
    }

    std::string countCaption(game::WordList list) const override
    {
        return list == game::WordList::Valid ? validCount : invalidCount;
    }
    void setCountCaption(game::WordList list, const std::string& caption) override
    {
        (list == game::WordList::Valid ? validCount : invalidCount) = caption;
    }

    int clockPosition() const override { return position; }
    // Like the window's bar, the position never leaves its range.
    void setClockPosition(int value) override
    {
        // The inner max keeps the upper bound from falling below the lower one, which std::clamp
        // requires; a last position below CLOCK_FIRST therefore pins the clock at CLOCK_FIRST.
        position = std::clamp(value, game::CLOCK_FIRST, std::max(game::CLOCK_FIRST, last));
    }
    void setClockLast(int value) override
    {
        last = value;
        // Clamps the current position again, now against the new end, so the end must be stored
        // first; a position beyond it is pulled back.
        setClockPosition(position);
    }
    bool clockRunning() const override { return running; }
    void setClockRunning(bool value) override
    {
        // Only a change from stopped to running counts: the calls true, true, false, true add 2.
        if (value && !running)
            ++freshPeriods;
        running = value;
    }

    void setStatus(const std::string& text) override { status = text; }

    void showMissed(const std::string& name, const std::vector<std::string>& words) override
    {
        missedName = name;
        missed = words;
        // A row chosen among the previous words means nothing in the new list.
        selectedMissedRow.reset();
        missedShown = true;
    }
    // Only the flag changes; the words and the selected row stay readable until the next
    // showMissed.
    void hideMissed() override { missedShown = false; }
    std::optional<std::string> selectedMissed() const override
    {
        if (!selectedMissedRow || *selectedMissedRow >= missed.size())
            return std::nullopt;
        return missed[*selectedMissedRow];
    }

    void focusInvalidList() override
    {
        if (listFocused)
            return;
        // Set before the callback runs, so a callback that asks for the focus again returns at
        // once instead of recursing. No method here clears it, so a second focus event needs the
        // field reset from outside.
        listFocused = true;
        if (onListFocus)
            onListFocus();
    }

    static std::string upper(std::string text)
    {
        for (char& c : text)
            c = wordfiles::upperCased(c);
        return text;
    }

    std::string shown = game::INITIAL_WORD;
    std::string typed;
    std::vector<std::string> valid;
    std::vector<std::string> invalid;
    std::optional<std::size_t> selected;          // index into invalid
    std::optional<std::size_t> selectedValidRow;  // index into valid
    // Captions are stored text, independent of the lists: appending or clearing items leaves them
    // unchanged until setCountCaption is called.
    std::string validCount = "0";
    std::string invalidCount = "0";
    int position = game::CLOCK_FIRST;
    int last = game::CLOCK_LAST;
    std::vector<std::string> missed;
    std::optional<std::size_t> selectedMissedRow;  // index into missed
    bool missedShown = false;
    std::string missedName;
    bool running = false;
    int freshPeriods = 0;  // times the clock was started from stopped, each a new tick phase
    std::string status;
    bool listFocused = false;
    std::function<void()> onListFocus;  // what the window runs when the list gains the focus

private:
    std::vector<std::string>& pick(game::WordList list) { return list == game::WordList::Valid ? valid : invalid; }
    const std::vector<std::string>& pick(game::WordList list) const
    {
        return list == game::WordList::Valid ? valid : invalid;
    }
};

}  // namespace testsupport
