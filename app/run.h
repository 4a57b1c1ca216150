// SPDX-FileCopyrightText: the Konsultasi THT authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace app {

// The program as started from the desktop: the application object, the
// welcome screen and the event loop, until "Keluar" or the last window
// closes; or, asked on the command line, its help or version, with no
// window. Returns the exit status: 1 for a mistake on the command line, 2
// when no display can be reached.
int run(int argc, char *argv[]);

} // namespace app
