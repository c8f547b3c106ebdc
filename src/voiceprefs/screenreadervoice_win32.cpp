// SPDX-License-Identifier: GPL-3.0-or-later
// Windows has no Orca, and NVDA and JAWS keep their voice settings to themselves: the game's voice
// follows no screen reader there, so it speaks at the system voice's own settings unless the
// player chose a rate with the game's rate keys.
#include "orcavoice.h"

namespace voiceprefs {

std::filesystem::path orcaFolder()
{
    return {};
}

speech::Prosody readOrcaVoice(const std::filesystem::path&, const std::string&)
{
    return {};
}

}  // namespace voiceprefs
