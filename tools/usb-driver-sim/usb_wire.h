#pragma once

// How libKaldaUSB asks cutter-sim for a pipe. The library connects to the simulator's Unix
// socket (its path in KALDA_USB_SOCKET) and sends the pipe's name and a line feed. The
// simulator answers with one byte: kPipeGranted carries the descriptor of the pipe (passed
// with SCM_RIGHTS), kPipeRefused carries none. The control connection then ends; the pipe
// itself is a connection of its own.

inline constexpr const char *kUsbSocketVariable = "KALDA_USB_SOCKET";
inline constexpr char kPipeGranted = '+';
inline constexpr char kPipeRefused = '-';

// The cutter's output: the program reads the replies from it.
inline constexpr const char *kReplyPipeName = "PIPE00";
// The cutter's input: the program writes its commands to it.
inline constexpr const char *kCommandPipeName = "PIPE01";
