#pragma once

// One whole run in the current working folder; returns the exit status. The
// workers share the targets of each combination; the output does not depend
// on their number.
int run_vyber_donoru(int workers);
