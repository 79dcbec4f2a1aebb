#pragma once

// The output speed of the open terminal `fd` in bits per second as the kernel keeps it, also
// for speeds termios has no constant for; 0 when it cannot be read.
unsigned OutputSpeedOf(int fd);
