#include "platform/processors.h"

#include <windows.h>

#include <bit>
#include <thread>

// The mask covers the processors of the process's group (up to 64), which is
// every processor a process of this tool is ever given.
int usable_processors() {
    DWORD_PTR process_mask = 0;
    DWORD_PTR system_mask = 0;
    if (GetProcessAffinityMask(GetCurrentProcess(), &process_mask, &system_mask) && process_mask != 0)
        return std::popcount(static_cast<unsigned long long>(process_mask));
    const unsigned count = std::thread::hardware_concurrency();
    return count == 0 ? 1 : static_cast<int>(count);
}
