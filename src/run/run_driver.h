#pragma once

// One whole run in the current working folder; returns the exit status.
int run_vyber_donoru();
