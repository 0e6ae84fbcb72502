/*
 * Gets the tag in two lookups, the code from the settings text and then its row in the method
 * table, each failing with its own message.
 */
#include "vyhodnoceni_kombinaci/run_method.h"

#include <optional>

#include "common/run_stop.h"
#include "vocabulary/codes.h"
#include "vocabulary/stop_messages.h"
#include "working_folder/run_settings_file.h"

std::string method_tag_from_settings(std::string_view settings_text) {
    const std::optional<method_code> method = run_settings_method(settings_text);
    if (!method) stop_without_pause(evaluation_message::method_unreadable);
    if (const method_row* row = find_method(*method)) return row->tag;
    stop_without_pause(stop_message::method_not_md_or_ce, code_number(*method));
}
