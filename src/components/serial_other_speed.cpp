/*
 * Sets any speed in bits per second through the Linux termios2 calls; on other systems it fails
 * with EINVAL.
 */
#include "components/serial_other_speed.h"

#include <cerrno>

#if defined(__linux__)
#include <asm/termbits.h>
#include <sys/ioctl.h>
#endif

bool setOtherSpeed(int fd, unsigned baud)
{
#if defined(__linux__) && defined(BOTHER)
    termios2 settings{};
    if (ioctl(fd, TCGETS2, &settings) == -1)
        return false;
    // Clearing the speed constants and setting BOTHER makes the kernel use c_ispeed and c_ospeed.
    settings.c_cflag &= ~(CBAUD | CIBAUD);
    settings.c_cflag |= BOTHER;
    settings.c_ispeed = baud;
    settings.c_ospeed = baud;
    return ioctl(fd, TCSETS2, &settings) != -1;
#else
    (void)fd;
    (void)baud;
    errno = EINVAL;
    return false;
#endif
}
