#pragma once

// vyber_donoru's run in the current working folder: every listed combination's
// leave-one-out. The workers share the targets of each combination; the
// output does not depend on their number.
void run_leave_one_out(int workers);

// The same run as the tool makes it once its options are read
// (entry/run_tool): its stops on the console, the console's check and, with
// `pause`, the pause at the end and after a stop that asks for it; returns
// the exit status.
int run_vyber_donoru(int workers, bool pause = true);
