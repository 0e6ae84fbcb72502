/*
 * Turns the transferred catchments into one GeoJSON collection: points for the ungauged catchments
 * first, then the lines to their sources. Catchments and their positions are paired by index,
 * while a source's position is looked up by its ID. Parameter names are worked out once and shared
 * by all the points.
 */
#include "prenos_parametru/transfer_geojson.h"

#include "data/column_names.h"
#include "prenos_parametru/donor_weights.h"
#include "prenos_parametru/transfer_texts.h"
#include "report/geojson_text.h"

namespace {

std::string catchment_feature(const transferred_catchment& catchment, const geo_position& where,
                              const std::vector<std::string>& names, bool far_computed) {
    std::vector<geojson_property> properties{{"ID", json_number(catchment.id)},
                                             {"pocet_daru", json_number(catchment.donor_count)},
                                             {"zdroj", json_string(source_label(catchment.source))}};
    // Names and values are paired by index, so every catchment needs at least as many values as
    // there are names, even one that received no parameters.
    for (std::size_t p = 0; p < names.size(); ++p)
        properties.push_back({names[p], json_number(catchment.parameters[p])});
    // The percentile and the far flag are set only when intervals were asked for; otherwise the
    // properties are left out rather than written with meaningless values.
    if (far_computed) {
        properties.push_back({"percentil", json_number(catchment.distance_percentile)});
        properties.push_back({"daleko", json_boolean(catchment.far)});
    }
    return geojson_feature(point_geometry(where.latitude, where.longitude), properties);
}

void append_link_features(const transferred_catchment& catchment, const geo_position& where,
                          const catchment_positions& positions, std::vector<std::string>& features) {
    // A catchment without parameters gets no lines, even if it still carries sources.
    if (catchment.source == parameter_source::none) return;
    // The weights follow the order of the sources, so weights[i] belongs to sources[i].
    const std::vector<double> weights = normalised_weights(catchment.sources);
    for (std::size_t i = 0; i < catchment.sources.size(); ++i) {
        const screening_record& source = catchment.sources[i];
        // Every source must have an entry among the gauged positions, even when its coordinates
        // are not valid.
        const geo_position& donor = positions.gauged.at(source.id);
        const std::vector<geojson_property> properties{{"ID", json_number(catchment.id)},
                                                       {"ID_darce", json_number(source.id)},
                                                       {"vaha", json_number(weights[i])},
                                                       {"vzdalenost", json_number(source.distance)},
                                                       {"vzdalenost_km", json_number(great_circle_km(where, donor))}};
        features.push_back(geojson_feature(
            line_geometry(where.latitude, where.longitude, donor.latitude, donor.longitude), properties));
    }
}

}  // namespace

std::string transfer_geojson_text(const std::vector<transferred_catchment>& catchments,
                                  const catchment_positions& positions, int parameter_count,
                                  const column_names& parameter_names, bool far_computed) {
    std::vector<std::string> names;
    // Parameters are numbered from 1 but stored from 0: the label of parameter 1 becomes names[0]
    // and goes with parameters[0].
    for (int p = 1; p <= parameter_count; ++p) names.push_back(parameter_label(parameter_names, p));
    std::vector<std::string> features;
    for (std::size_t c = 0; c < catchments.size(); ++c)
        features.push_back(catchment_feature(catchments[c], positions.ungauged[c], names, far_computed));
    for (std::size_t c = 0; c < catchments.size(); ++c)
        append_link_features(catchments[c], positions.ungauged[c], positions, features);
    return geojson_collection(features);
}
