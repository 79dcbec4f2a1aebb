#pragma once

#include <cstddef>

// Asks the system to back a large buffer that is about to be written whole with large pages
// and to map them at once (from 256 KiB up). A 10 MB file takes 2,500 small pages, and on a virtual machine each
// first touch of one costs as much as parsing a few kilobytes. Only a hint: nothing changes
// where the system does not take it, and small buffers are left alone.
void prepareLargeBuffer(void *data, std::size_t size);
