#pragma once

#include "hledani_deskriptoru/cross_validation.h"
#include "hledani_deskriptoru/every_set_plan.h"
#include "hledani_deskriptoru/result_keeper.h"

// The files of --vsechny N from what a whole search or a merge kept, in rank
// order (search_files.h): with the comparison of the best where asked, and
// with --poloha the best set of the other kind as a further scheme; with
// --krizove (folds fed by the search) the cross-validation; in the best form
// the descriptors' weight. The ten best, the schemes and the folds on the
// console, then the paths written.
void finish_every_set(const search_settings& settings, const every_set_plan& plan, result_keeper& keeper,
                      const fold_selection* folds);
