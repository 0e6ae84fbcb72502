#pragma once

#include "hledani_deskriptoru/search_settings.h"

// --postupne: the forward selection step by step on the console, then its
// files in the search's folder (postupne.txt, postupne.html, the list for a
// detailed run, and with --srovnani the comparison and the targets' map).
void search_forward(const search_settings& settings);
