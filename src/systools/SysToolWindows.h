#pragma once
#include "controls/WindowFactory.h"

// The SysTool category page, as the shell creates it. Creating it also gives the display
// server the screen-saver settings kept from an earlier run.
QWidget* makeSysToolPage(const WindowContext& context);

// The "Shortcut Key" tool window (the window hider); hot key 108 of the main panel reaches
// the window it makes.
QWidget* makeShortcutKeyWindow(const WindowContext& context);
