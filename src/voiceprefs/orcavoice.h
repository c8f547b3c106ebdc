// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>

#include "voice.h"

namespace voiceprefs {

// Orca's settings folder: $XDG_DATA_HOME/orca, or ~/.local/share/orca.
std::filesystem::path orcaFolder();

// The rate, pitch and volume Orca's speech-dispatcher back end gives its own connection, from
// Orca's settings in folder: the voice the player set for the program appName (under Orca's
// starting profile) where there is one, else the profile's default voice, else the general one.
// A missing, unreadable or malformed file, or a value out of Orca's range, leaves that part unset.
speech::Prosody readOrcaVoice(const std::filesystem::path& folder, const std::string& appName);

// Orca's scales (rate 0 to 99, pitch 0 to 9, gain 0 to 9) to speech-dispatcher's, as Orca maps them.
int orcaRate(double rate);
int orcaPitch(double pitch);
int orcaVolume(double gain);

}  // namespace voiceprefs
