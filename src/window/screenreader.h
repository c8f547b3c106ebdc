// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>

#include "announcer.h"

class QObject;
class QString;

namespace window {

// The screen reader's announcements from source, where the toolkit has them; null where not.
std::unique_ptr<speech::Announcer> screenReaderChannel(QObject* source);

using SendAnnouncement = std::function<void(const QString&)>;

// What the channel is made of, on every Qt: the texts of each pass of source's event loop joined
// and handed to send as one; listening while a screen reader runs (`ScreenReaderWatch`).
std::unique_ptr<speech::Announcer> joinedAnnouncements(QObject* source, SendAnnouncement send);

}  // namespace window
