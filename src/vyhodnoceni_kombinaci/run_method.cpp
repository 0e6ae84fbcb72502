#include "vyhodnoceni_kombinaci/run_method.h"

#include <vector>

#include "common/input_file.h"
#include "common/number_parse.h"
#include "ranking/evaluation_error.h"
#include "vocabulary/codes.h"

std::string method_tag_from_settings(std::string_view settings_text, const std::string& path) {
    const std::vector<std::string_view> tokens = split_tokens(settings_text);
    int method = 0;
    if (tokens.size() < 5 || !parse_int(tokens[4], method)) stop_without_pause(evaluation_message::method_unreadable, path.c_str());
    if (const method_row* row = find_method(static_cast<method_code>(method))) return row->tag;
    stop_without_pause(evaluation_message::method_without_results, path.c_str(), method);
}
