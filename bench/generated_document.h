#pragma once

#include <string>

// A custom menu file as a cutter's menus make one: groups of about twenty items, English texts
// and their translations of the lengths a display line takes, some texts filling their maximum
// length, some items of maximum length 0, and bytes of 128..255 in the translations. The same
// count always gives the same bytes.
std::string GenerateCustomMenuFile(int itemCount);
// The same for a cutter whose display lines are `displayWidth` bytes wide (the default is 24):
// maximum lengths of 8 to that width, texts of up to 4 bytes less where they do not fill it.
std::string GenerateCustomMenuFile(int itemCount, int displayWidth);
