#include "platform/terminal.h"
#include "run/run_driver.h"
#include "run/target_pipeline.h"

// vyber_donoru takes no arguments and reads no environment: a run is set up
// by the files of its working folder alone.
int main() {
    use_binary_standard_streams();
    return run_vyber_donoru(hardware_workers());
}
