#!/usr/bin/env python3
"""A synthetic working folder for the search at scale: CATCHMENTS catchments
with DESCRIPTORS raw descriptors and 6 model parameters, from a fixed seed, so
that every run of the bench searches the same folder. Three hidden factors
drive the parameters; the first ten descriptors are noisy views of them, the
rest noise, so that some combinations transfer well and most do not.

    synthetic_folder.py FOLDER [DESCRIPTORS [CATCHMENTS]]
"""
import os
import random
import sys

folder = sys.argv[1]
descriptors = int(sys.argv[2]) if len(sys.argv) > 2 else 125
catchments = int(sys.argv[3]) if len(sys.argv) > 3 else 60
rng = random.Random(20261215)

for sub in ("settings", "input_data", "errors"):
    os.makedirs(os.path.join(folder, sub), exist_ok=True)

parameter_lines = []
descriptor_lines = []
for catchment in range(1, catchments + 1):
    factors = [rng.gauss(0.0, 1.0) for _ in range(3)]
    parameters = [
        300.0 * (1.6 + 0.5 * factors[0] + 0.1 * rng.gauss(0.0, 1.0)) ** 2,
        0.5 + 0.8 * factors[1] + 0.2 * rng.gauss(0.0, 1.0),
        80.0 + 25.0 * abs(factors[2] + 0.2 * rng.gauss(0.0, 1.0)),
        1.2 + 0.3 * abs(factors[0] + factors[1]) + 0.05 * rng.gauss(0.0, 1.0),
        4.0 + 0.6 * factors[2] + 0.1 * rng.gauss(0.0, 1.0),
        0.05 + 0.04 * abs(factors[1] - factors[2]) + 0.01 * abs(rng.gauss(0.0, 1.0)),
    ]
    values = []
    for d in range(descriptors):
        if d < 10:
            value = factors[d % 3] * (1.0 + 0.2 * d) + (0.15 + 0.1 * d) * rng.gauss(0.0, 1.0)
        else:
            value = rng.gauss(0.0, 1.0) * (1.0 + d % 7)
        values.append(value)
    parameter_lines.append("\t".join([str(catchment)] + ["%.4f" % p for p in parameters]))
    descriptor_lines.append("\t".join([str(catchment)] + ["%.4f" % v for v in values]))

with open(os.path.join(folder, "input_data", "parametry_modelu.txt"), "w") as out:
    out.write("\n".join(parameter_lines) + "\n")
with open(os.path.join(folder, "input_data", "nenorm_deskriptory_povodi.txt"), "w") as out:
    out.write("\n".join(descriptor_lines) + "\n")
with open(os.path.join(folder, "settings", "settings_clus.txt"), "w") as out:
    out.write("1 2.0 1 1.5 1 0.9 0.3 1 0\n")
with open(os.path.join(folder, "settings", "settings_deskriptory.txt"), "w") as out:
    out.write("4 6\n")
with open(os.path.join(folder, "settings", "kombinace_deskriptoru.txt"), "w") as out:
    out.write("1\t2\t3\t4\n")
