#pragma once

#include <string>
#include <vector>

#include "common/catchment_table.h"
#include "prenos_parametru/catchment_positions.h"
#include "prenos_parametru/transferred_catchment.h"

// With --souradnice, the transfer's GeoJSON file (report/geojson_text): first
// one Point feature per ungauged catchment in file order, with the properties
//   ID                  its ID
//   pocet_daru          its number of donors
//   zdroj               "darci", "kandidati" or "zadne"
//   <p>                 each transferred parameter, named as the tables name it
//   percentil, daleko   with --interval only: its smallest distance's
//                       percentile among the gauged ones' and whether it is far
// then, per catchment in file order, one LineString feature per catchment
// its parameters came from (the --darci lines), from the ungauged catchment
// to it, with
//   ID, ID_darce        the two catchments
//   vaha                the normalised inverse-distance weight
//   vzdalenost          the descriptor distance, as the weights took it
//   vzdalenost_km       the great-circle distance (data/geography)
// A geometry whose position is not valid is null, a number that is not finite
// null. `far_computed` says whether --interval set the far flags.
std::string transfer_geojson_text(const std::vector<transferred_catchment>& catchments,
                                  const catchment_positions& positions, int parameter_count,
                                  const column_names& parameter_names, bool far_computed);
