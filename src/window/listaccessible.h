// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Gives each word list a label relation that names it, for the screen readers that read a list
// by its label alone (Orca 43 on a braille display). Installed once, after the application
// object exists, before the first list is made.
namespace window {

void installListLabels();

}  // namespace window
