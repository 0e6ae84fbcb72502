#include "donors/euclidean_index.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace {

// Small leaves: below this a scan of the points costs less than more nodes.
constexpr int leaf_size = 16;

struct builder {
    euclidean_index& index;
    const catchment_table& table;
    std::vector<int> order;  // the table rows, rearranged while splitting

    int build(int begin, int end) {
        const int n = index.n;
        const int id = static_cast<int>(index.nodes.size());
        index.nodes.push_back({begin, end, -1, -1});
        index.low.resize(index.low.size() + static_cast<std::size_t>(n));
        index.high.resize(index.high.size() + static_cast<std::size_t>(n));
        double* low = index.low.data() + static_cast<std::size_t>(id) * n;
        double* high = index.high.data() + static_cast<std::size_t>(id) * n;
        std::fill(low, low + n, std::numeric_limits<double>::infinity());
        std::fill(high, high + n, -std::numeric_limits<double>::infinity());
        for (int i = begin; i < end; ++i)
            for (int w = 0; w < n; ++w) {
                const double x = value(order[i], w);
                low[w] = std::min(low[w], x);
                high[w] = std::max(high[w], x);
            }
        if (end - begin <= leaf_size) return id;
        // Split at the median of the widest dimension.
        int widest = 0;
        for (int w = 1; w < n; ++w)
            if (high[w] - low[w] > high[widest] - low[widest]) widest = w;
        const int middle = begin + (end - begin) / 2;
        std::nth_element(order.begin() + begin, order.begin() + middle, order.begin() + end,
                         [&](int a, int b) { return value(a, widest) < value(b, widest); });
        const int left = build(begin, middle);
        const int right = build(middle, end);
        index.nodes[static_cast<std::size_t>(id)].left = left;
        index.nodes[static_cast<std::size_t>(id)].right = right;
        return id;
    }

    double value(int row, int w) const { return table.row(row)[static_cast<std::size_t>(w) + 1]; }
};

// The plain sum from the target to the nearest point of a box.
double box_sum(const double* target, const double* low, const double* high, int n) {
    double sum = 0.0;
    for (int w = 0; w < n; ++w) {
        double difference = 0.0;
        if (target[w] < low[w]) difference = low[w] - target[w];
        else if (target[w] > high[w]) difference = target[w] - high[w];
        sum += difference * difference;
    }
    return sum;
}

double point_sum(const double* target, const double* point, int n) {
    double sum = 0.0;
    for (int w = 0; w < n; ++w) {
        const double difference = target[w] - point[w];
        sum += difference * difference;
    }
    return sum;
}

double node_sum(const euclidean_index& index, int node, const double* target) {
    const std::size_t offset = static_cast<std::size_t>(node) * index.n;
    return box_sum(target, index.low.data() + offset, index.high.data() + offset, index.n);
}

void nearest(const euclidean_index& index, int node, const double* target, int excluded, double& best) {
    const euclidean_index::node& here = index.nodes[static_cast<std::size_t>(node)];
    if (here.left < 0) {
        for (int i = here.begin; i < here.end; ++i) {
            if (index.rows[static_cast<std::size_t>(i)] == excluded) continue;
            const double sum = point_sum(target, index.points[static_cast<std::size_t>(i)], index.n);
            if (best > sum) best = sum;
        }
        return;
    }
    // The nearer child first: its points make the bound tight sooner.
    double near_sum = node_sum(index, here.left, target);
    double far_sum = node_sum(index, here.right, target);
    int near_child = here.left;
    int far_child = here.right;
    if (far_sum < near_sum) {
        std::swap(near_sum, far_sum);
        std::swap(near_child, far_child);
    }
    if (near_sum < best) nearest(index, near_child, target, excluded, best);
    if (far_sum < best) nearest(index, far_child, target, excluded, best);
}

void within(const euclidean_index& index, int node, const double* target, double bound, int excluded,
            std::vector<int>& rows) {
    const euclidean_index::node& here = index.nodes[static_cast<std::size_t>(node)];
    if (here.left < 0) {
        for (int i = here.begin; i < here.end; ++i) {
            const int row = index.rows[static_cast<std::size_t>(i)];
            if (row == excluded) continue;
            if (point_sum(target, index.points[static_cast<std::size_t>(i)], index.n) <= bound)
                rows.push_back(row);
        }
        return;
    }
    for (const int child : {here.left, here.right})
        if (node_sum(index, child, target) <= bound) within(index, child, target, bound, excluded, rows);
}

}  // namespace

euclidean_index make_euclidean_index(const catchment_table& table) {
    euclidean_index index;
    index.n = table.width - 1;
    builder build{index, table, {}};
    for (int r = 0; r < table.rows; ++r) {
        const const_catchment_row row = table.row(r);
        if (std::all_of(row.begin() + 1, row.end(), [](double x) { return std::isfinite(x); }))
            build.order.push_back(r);
    }
    if (build.order.empty()) return index;
    // A node per leaf of up to leaf_size points and one per split above them.
    const std::size_t nodes = 4 * build.order.size() / leaf_size + 2;
    index.nodes.reserve(nodes);
    index.low.reserve(nodes * static_cast<std::size_t>(index.n));
    index.high.reserve(nodes * static_cast<std::size_t>(index.n));
    build.build(0, static_cast<int>(build.order.size()));
    index.rows = build.order;
    index.points.reserve(index.rows.size());
    for (const int row : index.rows) index.points.push_back(table.row(row).data() + 1);
    return index;
}

double smallest_plain_sum(const euclidean_index& index, const double* target_values, int excluded) {
    double best = std::numeric_limits<double>::infinity();
    if (!index.empty()) nearest(index, 0, target_values, excluded, best);
    return best;
}

void rows_within(const euclidean_index& index, const double* target_values, double bound, int excluded,
                 std::vector<int>& rows) {
    if (!index.empty() && node_sum(index, 0, target_values) <= bound)
        within(index, 0, target_values, bound, excluded, rows);
}
