#pragma once

#include <enchant.h>

// Enchant's broker, one for the whole run. It loads Enchant's providers (shared libraries) the
// first time it is asked for; freeing it would unload them, and a provider unloaded and loaded
// again for every dictionary leaves thread-local storage behind that the address sanitizer's
// leak check trips over at exit. Only the thread of the window or the tool uses it.
// nullptr when Enchant cannot start.
EnchantBroker *enchantBroker();
