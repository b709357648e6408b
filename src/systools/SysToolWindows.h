#pragma once
#include "controls/WindowFactory.h"

// The SysTool category page, as the shell creates it. Creating it also gives the display
// server the screen-saver settings kept from an earlier run.
QWidget* makeSysToolPage(const WindowContext& context);
