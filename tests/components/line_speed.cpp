#include "line_speed.h"

// The kernel's terminal structure cannot share a file with <termios.h>.
#include <asm/termbits.h>
#include <sys/ioctl.h>

unsigned OutputSpeedOf(int fd)
{
    termios2 settings{};
    return ioctl(fd, TCGETS2, &settings) == -1 ? 0 : settings.c_ospeed;
}
