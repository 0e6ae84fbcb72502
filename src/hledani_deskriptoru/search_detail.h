#pragma once

#include "hledani_deskriptoru/search_settings.h"

// --detail: one set's table of every target's transfer, and its summary on
// the console.
void search_detail(const search_settings& settings);
