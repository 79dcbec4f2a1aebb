#pragma once

#include "menu.h"

// The menus a cutter comes with: 23 groups and 213 items, English and German, some items
// without room for text.
CutterMenu builtInMenu();
