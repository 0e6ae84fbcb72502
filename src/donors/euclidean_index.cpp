#include "donors/euclidean_index.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <utility>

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

// The plain sum from the target to the nearest point of a box. The number of
// values is a template argument for the usual combination sizes (-1: n), so
// that the loops over them unroll.
template <int N>
double box_sum(const double* target, const double* low, const double* high, int n) {
    if constexpr (N >= 0) n = N;
    double sum = 0.0;
    for (int w = 0; w < n; ++w) {
        double difference = 0.0;
        if (target[w] < low[w]) difference = low[w] - target[w];
        else if (target[w] > high[w]) difference = target[w] - high[w];
        sum += difference * difference;
    }
    return sum;
}

template <int N>
double point_sum(const double* target, const double* point, int n) {
    if constexpr (N >= 0) n = N;
    double sum = 0.0;
    for (int w = 0; w < n; ++w) {
        const double difference = target[w] - point[w];
        sum += difference * difference;
    }
    return sum;
}

template <int N>
double node_sum(const euclidean_index& index, int node, const double* target) {
    const std::size_t offset = static_cast<std::size_t>(node) * index.n;
    return box_sum<N>(target, index.low.data() + offset, index.high.data() + offset, index.n);
}

// What one walk of the tree seeks: the rows within the bound of the smallest
// sum (near), the count smallest sums alone, held in a heap with the largest
// on top (heap), or the rows within a fixed limit (within).
enum class walk_mode { near, heap, within };

template <int N, walk_mode Mode>
struct tree_walk {
    const euclidean_index& index;
    const double* target;
    int excluded;
    std::size_t count;
    const sum_bound& bound;
    near_rows& found;
    double limit;  // the bound of what is sought, kept in step with the sums found

    // Whether the row of this sum is one sought.
    bool take(double sum) {
        if constexpr (Mode == walk_mode::heap) {
            std::vector<double>& kept = found.kept_sums;
            if (found.smallest > sum) found.smallest = sum;
            if (kept.size() < count) {
                kept.push_back(sum);
                std::push_heap(kept.begin(), kept.end());
            } else if (sum < kept.front()) {
                std::pop_heap(kept.begin(), kept.end());
                kept.back() = sum;
                std::push_heap(kept.begin(), kept.end());
            }
            if (kept.size() == count) limit = kept.front();
            return false;
        }
        if constexpr (Mode == walk_mode::near) {
            if (found.smallest > sum) {
                found.smallest = sum;
                limit = bound.of(sum);
            }
        }
        return sum <= limit;
    }

    void leaf(const euclidean_index::node& here) {
        const int n = index.n;
        const double* point = index.points.data() + static_cast<std::size_t>(here.begin) * n;
        for (int i = here.begin; i < here.end; ++i, point += n) {
            const int row = index.rows[static_cast<std::size_t>(i)];
            if (row == excluded) continue;
            const double sum = point_sum<N>(target, point, n);
            if (!take(sum)) continue;
            found.rows.push_back(row);
            found.sums.push_back(sum);
        }
    }

    void visit(int node) {
        const euclidean_index::node& here = index.nodes[static_cast<std::size_t>(node)];
        if (here.left < 0) return leaf(here);
        // The nearer child first: its points make the bound tight sooner.
        double near_sum = node_sum<N>(index, here.left, target);
        double far_sum = node_sum<N>(index, here.right, target);
        int near_child = here.left;
        int far_child = here.right;
        if (far_sum < near_sum) {
            std::swap(near_sum, far_sum);
            std::swap(near_child, far_child);
        }
        if (near_sum <= limit) visit(near_child);
        if (far_sum <= limit) visit(far_child);
    }
};

template <int N, walk_mode Mode>
void walk(const euclidean_index& index, const double* target_values, int excluded, std::size_t count,
          const sum_bound& bound, double limit, near_rows& found) {
    tree_walk<N, Mode> walker{index, target_values, excluded, count, bound, found, limit};
    if (node_sum<N>(index, 0, target_values) <= walker.limit) walker.visit(0);
}

template <walk_mode Mode, int... Sizes>
void walk_dispatch(const euclidean_index& index, const double* target_values, int excluded, std::size_t count,
                   const sum_bound& bound, double limit, near_rows& found, std::integer_sequence<int, Sizes...>) {
    if (!((index.n == Sizes ? (walk<Sizes, Mode>(index, target_values, excluded, count, bound, limit, found), true)
                            : false) ||
          ...))
        walk<-1, Mode>(index, target_values, excluded, count, bound, limit, found);
}

template <walk_mode Mode>
void walk_sizes(const euclidean_index& index, const double* target_values, int excluded, std::size_t count,
                const sum_bound& bound, double limit, near_rows& found) {
    walk_dispatch<Mode>(index, target_values, excluded, count, bound, limit, found, std::make_integer_sequence<int, 9>{});
}

// Rows taken while the limit was still wider may lie beyond the final one.
void keep_within(double limit, near_rows& found) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < found.rows.size(); ++i)
        if (found.sums[i] <= limit) {
            found.rows[kept] = found.rows[i];
            found.sums[kept++] = found.sums[i];
        }
    found.rows.resize(kept);
    found.sums.resize(kept);
}

void start_walk(near_rows& found) {
    found.smallest = std::numeric_limits<double>::infinity();
    found.rows.clear();
    found.sums.clear();
    found.kept_sums.clear();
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
    index.points.reserve(index.rows.size() * static_cast<std::size_t>(index.n));
    for (const int row : index.rows) {
        const const_catchment_row values = table.row(row);
        index.points.insert(index.points.end(), values.begin() + 1, values.end());
    }
    return index;
}

void find_near_rows(const euclidean_index& index, const double* target_values, int excluded, const sum_bound& bound,
                    near_rows& found) {
    start_walk(found);
    if (index.empty()) return;
    walk_sizes<walk_mode::near>(index, target_values, excluded, 0, bound, bound.of(found.smallest), found);
    keep_within(bound.of(found.smallest), found);
}

void find_nearest_rows(const euclidean_index& index, const double* target_values, int excluded, int count,
                       const sum_bound& bound, near_rows& found) {
    start_walk(found);
    if (index.empty() || count < 1) return;
    // First the count smallest sums alone, then every row within the bound of
    // the largest of them: rows collected while the heap is not yet full
    // would mostly fall away.
    const std::size_t sought = static_cast<std::size_t>(count);
    constexpr double unbounded = std::numeric_limits<double>::infinity();
    walk_sizes<walk_mode::heap>(index, target_values, excluded, sought, bound, unbounded, found);
    const double limit = found.kept_sums.size() == sought ? bound.of(found.kept_sums.front()) : unbounded;
    walk_sizes<walk_mode::within>(index, target_values, excluded, 0, bound, limit, found);
}
