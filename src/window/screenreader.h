// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "announcer.h"

class QObject;

namespace window {

// The screen reader's announcements from source, where the toolkit has them; null where not.
std::unique_ptr<speech::Announcer> screenReaderChannel(QObject* source);

}  // namespace window
