// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>

#include "announcer.h"

class QObject;
class QString;

namespace window {

// The screen reader's rate on speech-dispatcher's scale, as the player's settings give it.
using ScreenReaderRate = std::function<int()>;

// The screen reader's announcements from source, where the toolkit has them; null where not.
std::unique_ptr<speech::Announcer> screenReaderChannel(QObject* source, ScreenReaderRate rate);

using SendAnnouncement = std::function<void(const QString&)>;

// What the channel is made of, on every Qt: the texts of each pass of source's event loop joined
// and handed to send as one; listening while a screen reader runs (`ScreenReaderWatch`). The
// texts that the player's keys cut off (`speech::CutTexts`, paced by rate) are handed to send
// again, joined as one, once the player pauses.
std::unique_ptr<speech::Announcer> joinedAnnouncements(QObject* source, SendAnnouncement send,
                                                       ScreenReaderRate rate = {});

}  // namespace window
