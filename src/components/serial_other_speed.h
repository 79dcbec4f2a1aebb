#pragma once

// Sets both speeds of the open terminal `fd` to `baud` bits per second, for the speeds that
// termios has no constant for. False, with errno set, when the system refuses.
//
// In a file of its own: the kernel's terminal structure that carries any speed cannot share a
// file with <termios.h>.
bool setOtherSpeed(int fd, unsigned baud);
