#pragma once

#include "hledani_deskriptoru/search_settings.h"

// --vsechny N --sloucit K: the K parts of a sliced search, read into one
// keeper part after part, then the ranking of the whole search. A part that
// is there but cannot be taken stops the merge at once; missing parts stop it
// once all were looked at, naming every one to run again.
void search_merge(const search_settings& settings);
