/*
 * Runs a body or prints a text, letting a lost console change the exit status.
 */
#include "entry/run_tool.h"

#include "common/console.h"
#include "entry/pause.h"

int run_in_folder(const std::function<void()>& body, std::FILE* stops, bool pause) {
    const stop_outcome outcome = run_until_stop(body, stops);
    const int status = status_after_console(outcome.status);
    // A successful run whose console was lost ends without pausing.
    if (pause && (outcome.status == 0 ? status == 0 : outcome.pause)) pause_for_key();
    return status;
}

int answer_with(const std::string& text) {
    console_write(text);
    return status_after_console(0);
}
