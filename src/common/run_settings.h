#pragma once

// The nine values of settings/settings_clus.txt, in file order.
struct run_settings {
    int metric = 0;              // 1 Minkowski, 2 cosine, 3 Chebyshev, 4 Canberra, 5 Bray-Curtis
    double minkowski_p = 0.0;    // exponent p of the Minkowski metric
    int root_mode = 0;           // Minkowski: 1 takes the 1/p power of the sum, 2 keeps the sum
    double x_multiple = 0.0;     // candidates lie within x_multiple times the smallest distance
    int method = 0;              // 1 MD, 2 CE, anything else: no screening
    double ce_limit = 0.0;       // CE donor: CE >= ce_limit
    double deviation_limit = 0.0;  // MD donor: maximum deviation < deviation_limit
    int scope = 0;               // 1 every catchment is a target, 2 only the first target_count
    int target_count = 0;
};
