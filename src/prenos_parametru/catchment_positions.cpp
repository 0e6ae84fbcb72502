#include "prenos_parametru/catchment_positions.h"

#include <limits>

#include "common/run_stop.h"
#include "data/column_names.h"
#include "report/geojson_text.h"
#include "scoring/baselines.h"
#include "vocabulary/paths.h"
#include "vocabulary/stop_messages.h"

namespace {

geo_position position_in(const const_catchment_row& row, const coordinate_columns& columns) {
    return {row[static_cast<std::size_t>(columns.latitude)], row[static_cast<std::size_t>(columns.longitude)]};
}

}  // namespace

catchment_positions take_catchment_positions(const catchment_table& gauged_descriptors,
                                             const catchment_table& ungauged_descriptors,
                                             const column_names& descriptor_names, const column_list& given) {
    const char* const descriptor_path = folder_paths::descriptor_table.path;
    const std::vector<int> resolved = columns_of_list(given, descriptor_names, "--souradnice", descriptor_path);
    const coordinate_columns columns{resolved[0], resolved[1]};
    for (const int column : {columns.latitude, columns.longitude})
        if (column > gauged_descriptors.value_count())
            stop_without_pause(stop_message::column_outside_table, "--souradnice", column, descriptor_path,
                               gauged_descriptors.value_count());
    catchment_positions positions;
    for (int r = 0; r < gauged_descriptors.rows; ++r)
        positions.gauged.emplace(gauged_descriptors.id(r), position_in(gauged_descriptors.row(r), columns));
    for (int r = 0; r < ungauged_descriptors.rows; ++r)
        positions.ungauged.push_back(position_in(ungauged_descriptors.row(r), columns));
    return positions;
}

double great_circle_km(const geo_position& a, const geo_position& b) {
    if (!is_valid_position(a.latitude, a.longitude) || !is_valid_position(b.latitude, b.longitude))
        return std::numeric_limits<double>::quiet_NaN();
    return earth_radius_km * great_circle_angle(a.latitude, a.longitude, b.latitude, b.longitude);
}
