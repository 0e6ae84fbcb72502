#include "donors/distance.h"

#include <cmath>
#include <limits>

#include "common/number_format.h"
#include "common/square.h"
#include "donors/library_pow.h"

namespace {

// The true cosine distance: a catchment lies at 0.0 from its own copy. A
// rounding residue below 0.0 is cut to 0.0; a zero vector gives NaN.
double cosine(const double* a, const double* b, int n) {
    double products = 0.0;
    double squares_a = 0.0;
    double squares_b = 0.0;
    for (int w = 1; w <= n; ++w) {
        products += a[w] * b[w];
        squares_a += square(a[w]);
        squares_b += square(b[w]);
    }
    const double distance = 1.0 - products / (std::sqrt(squares_a) * std::sqrt(squares_b));
    return distance < 0.0 ? 0.0 : distance;
}

double chebyshev(const double* a, const double* b, int n) {
    double largest = 0.0;
    for (int w = 1; w <= n; ++w) {
        const double term = std::fabs(a[w] - b[w]);
        if (term > largest) largest = term;
    }
    return largest;
}

// Two catchments that share a 0.0 value (a land cover they both lack) agree in
// that descriptor: the term is 0.0, not 0/0.
double canberra(const double* a, const double* b, int n) {
    double sum = 0.0;
    for (int w = 1; w <= n; ++w) {
        const double denominator = std::fabs(a[w]) + std::fabs(b[w]);
        sum += denominator == 0.0 ? 0.0 : std::fabs(a[w] - b[w]) / denominator;
    }
    return sum;
}

double bray_curtis(const double* a, const double* b, int n) {
    double differences = 0.0;
    double sums = 0.0;
    for (int w = 1; w <= n; ++w) {
        differences += std::fabs(a[w] - b[w]);
        sums += std::fabs(a[w] + b[w]);
    }
    return differences / sums;
}

// The Minkowski sum of |a-b|^p and its root s^(1/p), with the power and the
// root chosen once per run: the library's pow for the exponents 2 and 1/2 is
// reproduced without calling it (see library_pow.h), and pow(x, 1.0) is x.
template <class Power, class Root>
auto minkowski(Power power, Root root) {
    return [=](const double* a, const double* b, int n) {
        double sum = 0.0;
        for (int w = 1; w <= n; ++w) sum += power(std::fabs(a[w] - b[w]));
        return root(sum);
    };
}

template <class Power, class Use>
auto minkowski_with_root(Power power, double p, int root_mode, Use&& use) {
    const double q = 1.0 / p;
    if (root_mode != 1) return use(minkowski(power, [](double s) { return s; }));
    if (q == 0.5) return use(minkowski(power, [q](double s) { return pow_exponent_half(s, q); }));
    if (q == 1.0) return use(minkowski(power, [](double s) { return s; }));
    return use(minkowski(power, [q](double s) { return std::pow(s, q); }));
}

// Calls use(distance) with the distance function of the settings.
template <class Use>
auto with_metric(const run_settings& settings, Use&& use) {
    const double p = settings.minkowski_p;
    switch (settings.metric) {
        case 1:
            if (p == 2.0)
                return minkowski_with_root([p](double x) { return pow_exponent_two(x, p); }, p, settings.root_mode, use);
            if (p == 1.0) return minkowski_with_root([](double x) { return x; }, p, settings.root_mode, use);
            return minkowski_with_root([p](double x) { return std::pow(x, p); }, p, settings.root_mode, use);
        case 2: return use(cosine);
        case 3: return use(chebyshev);
        case 4: return use(canberra);
        default: return use(bray_curtis);
    }
}

}  // namespace

double catchment_distance(const double* a, const double* b, int n, const run_settings& settings) {
    return with_metric(settings, [&](auto distance) { return distance(a, b, n); });
}

namespace {

// Euclidean distances (Minkowski with p = 2) of a whole gauged set. A
// catchment far beyond the nearest one can be neither the minimum nor a
// candidate, so its exact distance is not needed: only that it lies beyond
// the candidate limit. First every squared distance is summed plainly as
// sum (a-b)*(a-b); it differs from the library's sum of pow(|a-b|, 2.0) by
// less than (2n + 3) units of 2^-53 of itself (a square is within 0.54 ulp of
// its true value either way, each addition of non-negative terms within half
// an ulp). The catchments whose plain sum lies within max(x_multiple, 1) (its
// square with the root) times the smallest plain sum, widened by far more
// than those errors and those of the root, then get their exact distances, as
// do sums that are not normal numbers of moderate size (where relative error
// bounds fail). Every other entry holds +infinity: its exact distance lies
// beyond the limit as well.
void euclidean_distances(const target_split& split, const run_settings& settings,
                         std::vector<distance_entry>& distance_list) {
    const int n = split.combination_table->width - 1;
    const double* target = split.target_row().data();
    double smallest = std::numeric_limits<double>::infinity();
    for (int i = 0; i < split.gauged_count(); ++i) {
        const double* gauged = split.gauged_row(i).data();
        double sum = 0.0;
        for (int w = 1; w <= n; ++w) {
            const double difference = target[w] - gauged[w];
            sum += difference * difference;
        }
        distance_list[i] = {gauged[0], sum};
        if (smallest > sum) smallest = sum;
    }
    double factor = settings.x_multiple > 1.0 ? settings.x_multiple : 1.0;
    if (settings.root_mode == 1) factor *= factor;
    const double widening = 1.0 + 4.0 * (4.0 * n + 8.0) * 0x1p-53;
    const double bound = factor * smallest * widening;
    with_metric(settings, [&](auto distance) {
        for (int i = 0; i < split.gauged_count(); ++i) {
            const double sum = distance_list[i].distance;
            const bool moderate = sum >= 0x1p-900 && sum <= 0x1p+900;
            distance_list[i].distance = sum <= bound || !moderate
                                            ? distance(target, split.gauged_row(i).data(), n)
                                            : std::numeric_limits<double>::infinity();
        }
        return 0;
    });
}

}  // namespace

void compute_distances(const target_split& split, const run_settings& settings,
                       std::vector<distance_entry>& distance_list) {
    const int n = split.combination_table->width - 1;
    const double* target = split.target_row().data();
    distance_list.resize(static_cast<std::size_t>(split.gauged_count()));
    if (settings.metric == 1 && settings.minkowski_p == 2.0) return euclidean_distances(split, settings, distance_list);
    with_metric(settings, [&](auto distance) {
        for (int i = 0; i < split.gauged_count(); ++i) {
            const double* gauged = split.gauged_row(i).data();
            distance_list[i] = {gauged[0], distance(target, gauged, n)};
        }
        return 0;
    });
}

double minimum_distance(const std::vector<distance_entry>& distance_list) {
    // Starts from +infinity: a fixed start such as 1e7 is below real squared
    // Minkowski distances of raw descriptors and would yield a false minimum.
    double minimum = std::numeric_limits<double>::infinity();
    for (const distance_entry& entry : distance_list)
        if (minimum > entry.distance) minimum = entry.distance;
    return minimum;
}

std::vector<int> select_candidates(const std::vector<distance_entry>& distance_list, double x_multiple,
                                   double minimum) {
    const double limit = x_multiple * minimum;
    std::vector<int> candidates;
    for (std::size_t i = 0; i < distance_list.size(); ++i)
        if (limit >= distance_list[i].distance) candidates.push_back(static_cast<int>(i));
    return candidates;
}

std::string candidate_search_report(double minimum, int candidate_count) {
    std::string text = "minimalni vzdalenost: ";
    append_fixed(text, minimum, 6);
    text += "\npocet minimalnich vzdalenoti: ";
    append_int(text, candidate_count);
    text += '\n';
    return text;
}
