#pragma once

// libKaldaUSB: the Kalda cutter's USB connection as two byte pipes, for programs that talk to
// a cutter over USB. This build reaches cutter-sim through the Unix socket named by the
// environment variable KALDA_USB_SOCKET.
//
//   "PIPE00"  the cutter's output. Reads never wait: with nothing to read, read() returns -1
//             with errno EAGAIN at once. A reply arrives as one burst of bytes holding a CR.
//             read() returns 0 only when the cutter has gone (the simulator ended or hung
//             up the device).
//   "PIPE01"  the cutter's input. write() hands the cutter a whole command or block line;
//             it returns fewer bytes than given (-1 with EAGAIN) when the cutter takes no
//             more, and -1 with EPIPE when the cutter has gone.
//
// Both are ordinary file descriptors: the caller closes them with close(). Like a device
// file, a pipe never raises SIGPIPE: a successful open_file sets SIGPIPE to be ignored for
// the whole process, replacing any handler it had.

#ifdef __cplusplus
extern "C" {
#endif

// Opens the pipe `name` ("PIPE00" or "PIPE01"); `flags` is reserved and ignored. Returns a
// file descriptor, or -1 with errno set: ENOENT for another name, ENODEV when
// KALDA_USB_SOCKET is not set, the connection's error (ENOENT, ECONNREFUSED) when no
// simulator listens there, EBUSY when the simulator refuses the pipe.
__attribute__((visibility("default"))) int open_file(const char *name, int flags);

#ifdef __cplusplus
}
#endif
