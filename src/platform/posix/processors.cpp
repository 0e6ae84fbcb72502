/*
 * Counts the calling thread's affinity mask, or takes the hardware count, where 0 means unknown.
 */
#include "platform/processors.h"

#include <sched.h>

#include <thread>

int usable_processors() {
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0 && CPU_COUNT(&allowed) > 0) return CPU_COUNT(&allowed);
    const unsigned count = std::thread::hardware_concurrency();
    return count == 0 ? 1 : static_cast<int>(count);
}
