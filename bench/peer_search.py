#!/usr/bin/python3
"""Descriptor-combination search written as a plain NumPy/SciPy script.

The same search that the C++ tools run, written the way a hydrologist who
knows Python would write it in an afternoon, to put their timings beside a
straightforward vectorised script.  One process, no compiled extensions of
its own.

For every combination of N descriptor columns out of the 16 (lexicographic
order, numbered from 1), every catchment in turn is the target, leave-one-out:

  * the descriptors are z-scored once (population sd; a constant column is 0);
  * candidates: every other catchment within 1.3 x the distance of the nearest
    other one (Euclidean over the combination's columns, ties included);
  * screening: Andrews curves on 201 points, each curve shifted up so that its
    minimum is at least 0, target and candidates divided by their common
    maximum; a candidate whose largest absolute gap to the target is < 0.1 is
    a donor;
  * transfer: inverse-distance weighted mean of the donors' parameters, and its
    deviation from the calibrated value in percent, |tr / cal * 100 - 100|;
  * score: for each parameter the median deviation over all targets, a target
    without donors counting as +inf; the mean of those medians.

Combinations are ranked by score, then by fewer targets without donors, then
by number.

    bench/peer_search.py [--n 4] [--catchments K] [--out FILE]
"""

import argparse
import itertools
import math
import sys
import time
from pathlib import Path

import numpy as np
from scipy.spatial import cKDTree

DATA = Path(__file__).resolve().parent / "data"
DESCRIPTORS = DATA / "nenorm_deskriptory_povodi.txt"
PARAMETERS = DATA / "parametry_modelu_gr4jcn.txt"

CANDIDATE_RATIO = 1.3   # candidates: distance <= 1.3 x the nearest one's
MD_LIMIT = 0.1          # donors: largest curve gap < 0.1
ZERO_DISTANCE = 1e-12   # a donor at distance 0 is weighted as if at 1e-12
PAIR_CHUNK = 4096       # (target, candidate) pairs whose curves are compared at once


def load(path, rows):
    table = np.loadtxt(path, delimiter="\t", ndmin=2, max_rows=rows)
    return table[:, 0].astype(np.int64), table[:, 1:]


def zscore(x):
    sd = x.std(axis=0)              # ddof = 0
    z = np.zeros_like(x)
    ok = sd > 0
    z[:, ok] = (x[:, ok] - x[:, ok].mean(axis=0)) / sd[ok]
    return z


def andrews_basis(n):
    """(n x 201) matrix B such that rows @ B are the rows' Andrews curves."""
    # t starts at -3.1714 and 0.0314 is added 201 times (a running sum).
    t = np.cumsum(np.r_[-3.1714, np.full(201, 0.0314)])[1:]
    basis = np.empty((n, t.size))
    basis[0] = 1.0 / math.sqrt(2.0)
    for w in range(2, n + 1):
        k = w // 2
        basis[w - 1] = np.sin(k * t) if w % 2 == 0 else np.cos(k * t)
    return basis


def distances(points, a, b):
    return np.sqrt(((points[a] - points[b]) ** 2).sum(axis=1))


def candidate_pairs(points):
    """Flat (target, candidate, distance) arrays, sorted by target.

    The candidates of a target are all other catchments within 1.3 x the
    distance of its nearest other catchment.  The tree finds them; the
    distances and the cut are then recomputed exactly on the pairs found.
    """
    n = len(points)
    tree = cKDTree(points)
    # k=2: the point itself and its nearest other one; with duplicate points
    # both may be at 0, and then 0 is the right nearest distance anyway.
    nearest = tree.query(points, k=2)[0][:, 1]
    # A little wider than needed: the tree's rounding must not lose a pair
    # that the exact cut below keeps.
    radius = CANDIDATE_RATIO * nearest * (1 + 1e-9) + 1e-12
    found = tree.query_ball_point(points, radius, return_sorted=False)
    counts = np.fromiter(map(len, found), dtype=np.intp, count=n)
    cand = np.fromiter(itertools.chain.from_iterable(found), dtype=np.intp,
                       count=counts.sum())
    tgt = np.repeat(np.arange(n), counts)
    other = cand != tgt
    tgt, cand = tgt[other], cand[other]
    d = distances(points, tgt, cand)
    # Every target has at least its nearest other catchment among the pairs.
    dmin = np.minimum.reduceat(d, segment_starts(tgt, n))
    keep = d <= CANDIDATE_RATIO * dmin[tgt]
    return tgt[keep], cand[keep], d[keep]


def segment_starts(tgt, n):
    """Where each target's run begins in a target-sorted pair array that
    holds at least one pair per target."""
    return np.r_[0, np.cumsum(np.bincount(tgt, minlength=n))[:-1]]


def largest_gaps(shifted, scale, tgt, cand):
    """max over t of |target curve - candidate curve|, both divided by the
    target's common maximum, for every (target, candidate) pair."""
    target = shifted / scale[:, None]
    gaps = np.empty(len(tgt))
    for lo in range(0, len(tgt), PAIR_CHUNK):
        t, c = tgt[lo:lo + PAIR_CHUNK], cand[lo:lo + PAIR_CHUNK]
        diff = shifted[c]
        diff /= scale[t][:, None]
        diff -= target[t]
        np.abs(diff, out=diff)
        gaps[lo:lo + PAIR_CHUNK] = diff.max(axis=1)
    return gaps


def evaluate(points, basis, params):
    """Medians of the deviations per parameter and the number of targets
    with donors, for one combination's normalised points."""
    n = len(points)
    tgt, cand, d = candidate_pairs(points)

    # Andrews curves, each raised so that its minimum is at least 0
    shifted = points @ basis
    shifted -= np.minimum(shifted.min(axis=1), 0.0)[:, None]
    top = shifted.max(axis=1)
    # common maximum of the target's and its candidates' shifted curves
    common = np.maximum(top, np.maximum.reduceat(top[cand], segment_starts(tgt, n)))
    scale = np.where(common > 0, common, 1.0)

    donor = largest_gaps(shifted, scale, tgt, cand) < MD_LIMIT
    tgt, cand, d = tgt[donor], cand[donor], d[donor]

    w = 1.0 / np.where(d == 0, ZERO_DISTANCE, d)
    wsum = np.bincount(tgt, weights=w, minlength=n)
    has = wsum > 0
    n_with = int(has.sum())

    medians = np.empty(params.shape[1])
    with np.errstate(divide="ignore", invalid="ignore"):
        for k in range(params.shape[1]):
            transfer = np.bincount(tgt, weights=w * params[cand, k], minlength=n)[has] / wsum[has]
            dev = np.abs(transfer / params[has, k] * 100 - 100)
            dev = dev[np.isfinite(dev)]
            values = np.concatenate([dev, np.full(n - n_with, np.inf)])
            medians[k] = np.median(values) if values.size else np.inf
    return medians, n_with


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--n", type=int, default=4, help="descriptors per combination")
    ap.add_argument("--catchments", type=int, default=None, metavar="K",
                    help="use only the first K lines of both tables")
    ap.add_argument("--out", type=Path, default=None, metavar="FILE", help="TSV of every combination")
    args = ap.parse_args()

    t0 = time.perf_counter()
    ids, raw = load(DESCRIPTORS, args.catchments)
    pids, params = load(PARAMETERS, args.catchments)
    if not np.array_equal(ids, pids):
        sys.exit("the two tables do not list the same IDs in the same order")
    if len(ids) < 2:
        sys.exit("at least two catchments are needed")
    n_desc = raw.shape[1]
    if not 1 <= args.n <= n_desc:
        sys.exit(f"--n must be between 1 and {n_desc}")
    load_s = time.perf_counter() - t0

    t0 = time.perf_counter()
    z = zscore(raw)
    basis = andrews_basis(args.n)
    combos = list(itertools.combinations(range(1, n_desc + 1), args.n))
    scores = np.empty(len(combos))
    with_donors = np.empty(len(combos), dtype=np.int64)
    medians = np.empty((len(combos), params.shape[1]))
    for i, cols in enumerate(combos):
        points = np.ascontiguousarray(z[:, [c - 1 for c in cols]])
        medians[i], with_donors[i] = evaluate(points, basis, params)
        scores[i] = medians[i].mean()
    n = len(ids)
    order = np.lexsort((np.arange(len(combos)), n - with_donors, scores))
    elapsed = time.perf_counter() - t0

    share = with_donors / n
    print(f"{n} catchments, {raw.shape[1]} descriptors, {params.shape[1]} parameters, "
          f"N = {args.n}: {len(combos)} combinations")
    print(f"{'rank':>4} {'kombinace':>9}  {'deskriptory':<16} {'skore':>10} {'podil_s_darci':>13}")
    for rank, i in enumerate(order[:10], 1):
        cols = " ".join(map(str, combos[i]))
        print(f"{rank:>4} {i + 1:>9}  {cols:<16} {scores[i]:>10.4f} {share[i]:>13.4f}")
    print(f"loading: {load_s:.2f} s")
    print(f"elapsed: {elapsed:.2f} s")

    if args.out:
        with open(args.out, "w") as f:
            f.write("kombinace\tdeskriptory\tskore\tpodil_s_darci\t"
                    + "\t".join(f"median_p{k + 1}" for k in range(params.shape[1])) + "\n")
            for i, cols in enumerate(combos):
                f.write(f"{i + 1}\t{' '.join(map(str, cols))}\t{scores[i]:.4f}\t{share[i]:.4f}\t"
                        + "\t".join(f"{m:.4f}" for m in medians[i]) + "\n")


if __name__ == "__main__":
    main()
