/*
 * Gauged coordinates are checked before the ungauged ones, so a stop over a bad value names the
 * gauged table first, and the swapped-columns warning is judged from the gauged positions alone.
 */
#include "prenos_parametru/catchment_positions.h"

#include "vocabulary/paths.h"

catchment_positions take_catchment_positions(const catchment_table& gauged_descriptors,
                                             const catchment_table& ungauged_descriptors,
                                             coordinate_columns columns) {
    const char* const gauged_path = folder_paths::descriptor_table.path;
    const std::vector<geo_position> gauged = checked_positions(gauged_descriptors, columns, gauged_path);
    catchment_positions positions;
    positions.ungauged =
        checked_positions(ungauged_descriptors, columns, folder_paths::ungauged_descriptor_table.path);
    // emplace keeps the entry already there, so of two rows with an equal ID the upper one would
    // count.
    for (int r = 0; r < gauged_descriptors.rows; ++r)
        positions.gauged.emplace(gauged_descriptors.id(r), gauged[static_cast<std::size_t>(r)]);
    positions.swapped_warning = swapped_columns_warning(gauged, columns, gauged_descriptors.names, gauged_path);
    return positions;
}
