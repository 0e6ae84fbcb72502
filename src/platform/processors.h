#pragma once

// The number of processors this process may run on: its affinity mask (which
// `taskset` on Linux, `start /affinity` on Windows and a cluster's task plugin
// narrow), else every processor of the machine; at least 1.
int usable_processors();
