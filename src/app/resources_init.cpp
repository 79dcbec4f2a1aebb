#include <QtGlobal>

// The pictures live in a static library, whose resource object the linker would drop unless
// something refers to it.
void initTessaroResources()
{
    Q_INIT_RESOURCE(resources);
}
