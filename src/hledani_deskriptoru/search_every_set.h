#pragma once

#include "hledani_deskriptoru/search_settings.h"

// --vsechny N, whole or one slice of it (--cast I/K), in the form the plan
// keeps (every combination, or the best M): a whole search writes its
// ranking (every_set_ranking.h); a slice writes its part (search_parts.h),
// or says its part is done when the part there is whole and of this search.
void search_every_set(const search_settings& settings);
