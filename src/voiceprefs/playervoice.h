// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "ratechange.h"
#include "voice.h"

namespace voiceprefs {

// The game's voice as the player set it up: Orca's rate, pitch and volume, and above them the rate
// chosen with the game's rate keys, kept in the game's settings file.
class PlayerVoice {
public:
    struct Places {
        std::filesystem::path orcaFolder;  // Orca's settings
        std::string appName;               // the name Orca knows the game by
        std::filesystem::path ownFile;     // the game's settings file
    };

    // How far one rate key moves the rate, on speech-dispatcher's scale of -100 to 100.
    static constexpr int STEP = 10;

    PlayerVoice(speech::Voice& voice, Places places);

    // Reads both settings again and hands them to the voice. A file that cannot be read or makes
    // no sense is no settings, never an error; a voice with no connection takes them when it
    // connects, and a connection that refuses them is a voice error, which passes on.
    void reload();

    // The rate keys. Each returns what it did, for the game to confirm at the new rate; voice
    // errors, and a settings file that cannot be written, pass on.
    speech::RateChange faster();
    speech::RateChange slower();
    speech::RateChange followScreenReader();

    std::optional<int> ownRate() const { return ownRate_; }
    // 0, speech-dispatcher's own pace, where the screen reader's settings give none.
    int screenReaderRate() const { return screenReader_.rate.value_or(0); }

private:
    speech::RateChange step(int by);
    void keep(std::optional<int> rate);

    speech::Voice& voice_;
    Places places_;
    speech::Prosody screenReader_;
    std::optional<int> ownRate_;
};

}  // namespace voiceprefs
