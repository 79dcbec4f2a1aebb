#pragma once

#include <string>

// A custom menu file as a cutter's menus make one: groups of about twenty items, English texts
// and their translations of the lengths a display line takes, some texts filling their maximum
// length, some items of maximum length 0, and bytes of 128..255 in the translations. The same
// count always gives the same bytes.
std::string GenerateCustomMenuFile(int itemCount);
