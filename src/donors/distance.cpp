#include "donors/distance.h"

#include <cmath>
#include <limits>

#include "common/square.h"
#include "donors/library_pow.h"

metric_options metric_options_of(const run_settings& settings) { return {settings.minkowski_p, settings.root_mode}; }

// The true cosine distance: a catchment lies at 0.0 from its own copy. A
// rounding residue below 0.0 is cut to 0.0; a zero vector gives NaN.
double cosine_distance(const double* a, const double* b, int n, const metric_options&) {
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

double chebyshev_distance(const double* a, const double* b, int n, const metric_options&) {
    double largest = 0.0;
    for (int w = 1; w <= n; ++w) {
        const double term = std::fabs(a[w] - b[w]);
        if (term > largest) largest = term;
    }
    return largest;
}

// Two catchments that share a 0.0 value (a land cover they both lack) agree in
// that descriptor: the term is 0.0, not 0/0.
double canberra_distance(const double* a, const double* b, int n, const metric_options&) {
    double sum = 0.0;
    for (int w = 1; w <= n; ++w) {
        const double denominator = std::fabs(a[w]) + std::fabs(b[w]);
        sum += denominator == 0.0 ? 0.0 : std::fabs(a[w] - b[w]) / denominator;
    }
    return sum;
}

double bray_curtis_distance(const double* a, const double* b, int n, const metric_options&) {
    double differences = 0.0;
    double sums = 0.0;
    for (int w = 1; w <= n; ++w) {
        differences += std::fabs(a[w] - b[w]);
        sums += std::fabs(a[w] + b[w]);
    }
    return differences / sums;
}

namespace {

// The Minkowski sum of |a-b|^p and its root s^(1/p), with the power and the
// root chosen once: the library's pow for the exponents 2 and 1/2 is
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
auto minkowski_with_root(Power power, const metric_options& options, Use&& use) {
    const double q = 1.0 / options.p;
    if (options.root_mode != root_mode_code::root) return use(minkowski(power, [](double s) { return s; }));
    if (q == 0.5) return use(minkowski(power, [q](double s) { return pow_exponent_half(s, q); }));
    if (q == 1.0) return use(minkowski(power, [](double s) { return s; }));
    return use(minkowski(power, [q](double s) { return std::pow(s, q); }));
}

// Calls use(distance) with the Minkowski distance function of the options.
template <class Use>
auto with_minkowski(const metric_options& options, Use&& use) {
    const double p = options.p;
    if (p == 2.0) return minkowski_with_root([p](double x) { return pow_exponent_two(x, p); }, options, use);
    if (p == 1.0) return minkowski_with_root([](double x) { return x; }, options, use);
    return minkowski_with_root([p](double x) { return std::pow(x, p); }, options, use);
}

}  // namespace

double minkowski_distance(const double* a, const double* b, int n, const metric_options& options) {
    return with_minkowski(options, [&](auto distance) { return distance(a, b, n); });
}

void minkowski_scan(const double* a, const double* b, int count, int stride, int n, const metric_options& options,
                    double* out) {
    with_minkowski(options, [&](auto distance) {
        for (int i = 0; i < count; ++i) out[i] = distance(a, b + static_cast<std::ptrdiff_t>(i) * stride, n);
        return 0;
    });
}

namespace {

const metric_row metrics[] = {
    {metric_code::minkowski, "reseni dle Minkowskeho metriky\n", "Minkowski", minkowski_distance, minkowski_scan},
    {metric_code::cosine, "reseni dle Kosinove metriky\n", "kosinova", cosine_distance, scan_each<cosine_distance>},
    {metric_code::chebyshev, "reseni dle Chebysevovy metriky\n", "Chebysevova", chebyshev_distance,
     scan_each<chebyshev_distance>},
    {metric_code::canberra, "reseni dle Canberrske metriky\n", "Canberrska", canberra_distance,
     scan_each<canberra_distance>},
    {metric_code::bray_curtis, "reseni dle Bray-Curtisovy metriky\n", "Bray-Curtisova", bray_curtis_distance,
     scan_each<bray_curtis_distance>},
};

}  // namespace

const metric_row* find_metric(metric_code code) { return row_of(metrics, code); }

double catchment_distance(const double* a, const double* b, int n, const run_settings& settings) {
    return find_metric(settings.metric)->distance(a, b, n, metric_options_of(settings));
}

double minimum_distance(std::span<const double> distances) {
    // Starts from +infinity: a fixed start such as 1e7 is below real squared
    // Minkowski distances of raw descriptors and would yield a false minimum.
    double minimum = std::numeric_limits<double>::infinity();
    for (const double distance : distances)
        if (minimum > distance) minimum = distance;
    return minimum;
}

std::vector<int> select_candidates(std::span<const double> distances, double x_multiple, double minimum) {
    const double limit = x_multiple * minimum;
    std::vector<int> candidates;
    for (std::size_t i = 0; i < distances.size(); ++i)
        if (limit >= distances[i]) candidates.push_back(static_cast<int>(i));
    return candidates;
}
