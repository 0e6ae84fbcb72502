#pragma once

#include <string>

#include "ranking/combination_results.h"

// The GeoJSON file beside a page with the map (evaluation.mapped): one Point
// feature per scored target of the combination ranked first, in its target
// order (geometry null where its coordinates are not valid), with the
// properties
//   ID                         the target's ID
//   ma_darce                   whether the combination found donors for it
//   odchylka_<p>               the combination's deviation of each parameter
//                              (<p> its name, else p1, p2, ...)
//   odchylka_povodi            its target error (mapped_targets.h)
//   <baseline>_odchylka_povodi each baseline's target error
//   verdikt_<baseline>         against verdict_baseline: "lepsi", "horsi",
//                              "stejne", or null where they cannot be compared
// in that order; a value that is not finite (no donors, no finite deviation)
// is null.
std::string targets_geojson_text(const run_evaluation& evaluation);
