// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QImage>

// The game's icon, drawn rather than shipped so that every size is sharp and no artwork is borrowed:
// a bold yellow Z on black with a white speech wave beside it.
namespace appicon {

// The icon at size x size pixels, on a transparent corner background.
QImage draw(int size);

// Every size a desktop asks for; needs the GUI application to exist.
QIcon icon();

}  // namespace appicon
