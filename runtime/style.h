// SPDX-FileCopyrightText: the Konsultasi THT authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace rt {

// Where the application's style is Fusion, puts a proxy over it that draws
// every control as Fusion does, but a group box's frame from Fusion's own
// picture decoded once. Fusion decodes that picture at each paint, and asked
// for a PNG by its file name the toolkit's image reader first loads every
// installed image plugin (and with them the JPEG library) to ask whether it
// reads PNG. Needs the application object; call before the first window.
void installStyle();

} // namespace rt
