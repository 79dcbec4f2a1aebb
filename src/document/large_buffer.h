#pragma once

#include <cstddef>

// Asks the system to map the pages of a buffer that is about to be written whole at once (from
// 64 KiB up), and to back it with large pages (from 2 MiB up). A 10 MB file takes 2,500 small
// pages, and on a virtual machine each first touch of one costs as much as parsing a few
// kilobytes. Only a hint: nothing changes where the system does not take it, and small buffers
// are left alone.
void prepareLargeBuffer(void *data, std::size_t size);
