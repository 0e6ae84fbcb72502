#include "evaluation/evaluation_options.h"

#include <optional>
#include <string_view>

#include "evaluation/evaluation_error.h"
#include "vocabulary/codes.h"

const char usage_text[] =
    "pouziti: vyhodnoceni_kombinaci [volby]\n"
    "\n"
    "Vyhodnoti beh vyber_donoru v pracovni slozce: pro kazdou kombinaci deskriptoru\n"
    "spocte median, prumer a 90. percentil absolutnich procentnich odchylek\n"
    "prenesenych parametru modelu a seradi kombinace podle skore (prumer medianu\n"
    "pres parametry, mensi je lepsi). Zapise output_data/vyhodnoceni_<metoda>.txt\n"
    "a output_data/vyhodnoceni_<metoda>.html.\n"
    "\n"
    "volby:\n"
    "  --metoda MD|CE            vyhodnoti vysledky teto metody\n"
    "                            (bez volby: metoda ze settings/settings_clus.txt)\n"
    "  --pracovni-slozka SLOZKA  pracovni slozka behu (bez volby: aktualni slozka)\n"
    "  -h, --help                vypise tuto napovedu\n";

namespace {

std::string method_tag_of(const std::string& value) {
    if (const method_row* method = find_method_by_tag(value.c_str())) return method->tag;
    stop_without_pause(evaluation_message::unknown_method, value.c_str());
}

}  // namespace

evaluation_options parse_options(const std::vector<std::string>& arguments) {
    evaluation_options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (!argument.starts_with("-")) stop_without_pause(evaluation_message::extra_argument, argument.c_str());

        std::string name = argument;
        std::optional<std::string> attached;
        if (const std::size_t equals = argument.find('='); argument.starts_with("--") && equals != std::string::npos) {
            name = argument.substr(0, equals);
            attached = argument.substr(equals + 1);
        }
        // The value of an option: after '=' or the next argument, which may
        // not be an option itself.
        const auto value = [&]() -> std::string {
            if (attached) return *attached;
            if (i + 1 >= arguments.size() || arguments[i + 1].starts_with("--"))
                stop_without_pause(evaluation_message::missing_value, name.c_str());
            return arguments[++i];
        };

        if (name == "--help" || name == "-h") {
            if (attached) stop_without_pause(evaluation_message::unexpected_value, name.c_str());
            options.help = true;
        } else if (name == "--metoda") {
            options.method_tag = method_tag_of(value());
        } else if (name == "--pracovni-slozka") {
            options.working_folder = value();
            if (options.working_folder.empty()) stop_without_pause(evaluation_message::missing_value, name.c_str());
        } else {
            stop_without_pause(evaluation_message::unknown_option, name.c_str());
        }
    }
    return options;
}
