#!/usr/bin/env python3
"""Writes the seed inputs of the fuzz targets into a folder per target.

The seeds are the example folder cut down to a few catchments and the small
valid and faulty inputs of the reader and end-to-end tests. libFuzzer then
merges them into tests/fuzz/corpus/<target> (see README.md):

    python3 tests/fuzz/make_seeds.py /tmp/seeds
    build/fuzz/fuzz_<target> -merge=1 tests/fuzz/corpus/<target> /tmp/seeds/<target>
"""
import hashlib
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
EXAMPLE = ROOT / "examples" / "new_england"
RS = b"\x1e"  # separates the files of a working_folder input


def example(relative, lines=None):
    data = (EXAMPLE / relative).read_bytes()
    if lines is None:
        return data
    return b"".join(data.splitlines(keepends=True)[:lines])


def round_values(table, digits=4):
    """The example rows with fewer decimals, so that a seed stays small."""
    rows = []
    for line in table.decode().splitlines():
        fields = line.split("\t")
        rows.append("\t".join([fields[0]] + [f"{float(v):.{digits}g}" for v in fields[1:]]))
    return ("\n".join(rows) + "\n").encode()


settings = [
    example("settings/settings_clus.txt"),
    b"1 2.5 2 1.5 2 0.9 0.15 2 7\n",
    b"1\r\n2.5\r\n2 1.5 +2 9e-1\t.15 2 7 extra words\r\n",
    b"1\t2.5\t2\t1.5\t2\t0.9\t0.15\t2\t7",
    b"\xef\xbb\xbf1 2.0 1 1.5 1 0.9 0.1 1 0\n",
    b"1 2.0 1 1.5 0 0.9 0.1 1\n",
    b"1 dva 1 1.5 0 0.9 0.1 1 0\n",
    b"1.0 2.0 1 1.5 0 0.9 0.1 1 0\n",
    b"1 2.0 1 1.5 1e0 0.9 0.1 1 0\n",
    b"1 2.0 1 1.5 0 0.9 0.1 2 2147483648\n",
    b"1 2.0 1 1,5 0 0.9 0.1 1 0\n",
    b"6 2.0 1 1.5 0 0.9 0.1 1 0\n",
    b"1 2.0 3 1.5 0 0.9 0.1 1 0\n",
    b"1 2.0 1 1.5 0 0.9 0.1 3 0\n",
    b"5 nan 2 inf 2 -inf 1e400 2 -2147483648\n",
    b"3 \"2\" 1 0x10 1 0.9 0.2 1 0\n",
]

descriptor_settings = [
    example("settings/settings_deskriptory.txt"),
    b"2 1\n", b"2\n", b"2.5 1\n", b"0 1\n", b"2 7\n", b"\n 3\r\n\t6 anything after\n",
    b"\xef\xbb\xbf3 4\r\n", b"-1 +6", b"99999999999 1\n",
]

def combination_input(size, count, text):
    return bytes([size - 1, count - 1]) + text

combination_list = [
    combination_input(4, 16, example("settings/kombinace_deskriptoru.txt")),
    combination_input(3, 16, b"1\t2\t3\r\n\n  \t\n3 1 3\n2\t\t4\t5\t\n16\t15\t1"),
    combination_input(2, 4, b"1 2\n1 x 9 9\n"),
    combination_input(2, 4, b"1 9\n"),
    combination_input(2, 4, b"\n\n1 2 3\n"),
    combination_input(2, 4, b"1\n"),
    combination_input(2, 4, b"1 -1\n"),
    combination_input(2, 4, b"1 1e0\n"),
    combination_input(2, 4, b"1 99999999999\n"),
    combination_input(2, 3, b"1\t2\t\n"),
    combination_input(1, 1, b"1\n\n"),
]

tables = [
    round_values(example("input_data/parametry_modelu.txt", 6)),
    round_values(example("input_data/nenorm_deskriptory_povodi.txt", 4), 3),
    b"101\t1.5\t-2\t0.25\r\n102\t3\t4\t5e-3\r\n103\t6\t7\t8",
    b"\n101\t1.5\t-2\t0.25\n \t \n102\t3\t4\t5e-3\n103\t6\t7\t8\n\n\n",
    b"+101\t1.50\t-2.0\t+0.25\n102.0\t3\t4\t0.005\n1.03e2\t6\t7\t8\n",
    b"", b"\r\n  \n", b"\n1\t2\n2\t3\t4\n", b"7\n", b"1\t2\n2\tnic\n3\n", b"1\t2\t3,5\n", b"1\t\"2\"\n",
    b"1\t0x10\n", b"1\t2\n2.5\tx\n", b"nan\t2\n", b"1\t2\r\r\n",
    b"5\tnan\tinf\t-1e400\t1e-400\n", b"\xef\xbb\xbf1\t2\n", b"1\t\t2\n\t\t\n", b"1e20\t1\n-3\t2\n",
]


def folder(*files):
    return RS.join(files)


small = (b"1 2.0 1 1.5 0 0.9 0.1 1 0\n", b"1\t0.5\t10\n2\t0.7\t20\n3\t0.9\t30\n",
         b"1\t1.0\t2.0\t3.0\n2\t2.0\t4.0\t1.0\n3\t4.0\t1.0\t2.0\n", b"2 1\n", b"1\t2\n")
loo_parameters = b"11\t0.5\t10\n12\t0.7\t20\n13\t0.9\t30\n14\t1.1\t0\n"
loo_descriptors = b"11\t-2\t2\t-0.5\n12\t-2\t2\t-0.5\n13\t0\t2.5\t0\n14\t-1.5\t-1\t-0.5\n"
cut_parameters = round_values(example("input_data/parametry_modelu.txt", 8))
cut_descriptors = round_values(example("input_data/nenorm_deskriptory_povodi.txt", 8), 3)

# Run settings that reach the metrics, roots and methods.
run_variants = [
    b"1 2.0 1 2.0 1 0.9 0.3 1 0\n", b"1 3.0 2 2.0 2 0.5 0.3 2 4\n", b"2 2.0 1 1.5 1 0.9 0.3 1 0\n",
    b"1 1.0 1 3.0 2 0.0 0.3 1 0\n", b"4 2.0 1 2.0 1 0.9 0.5 1 0\n", b"5 2.0 1 2.0 2 -1 0.5 1 0\n",
    b"3 0.5 1 2.0 1 0.9 0.5 2 3\n",
]

working_folder = [
    folder(*small),
    folder(*small[:3]),
    folder(small[0]),
    folder(small[0], small[1], small[2], small[3], small[4], b""),
    folder(b"1 2.0 1 1.5 1 0.5 0.5 1 0\n", loo_parameters, loo_descriptors, b"3 1\n", b"2\t3\t1\n"),
    folder(b"1 2.0 1 1.5 2 0.5 0.5 1 0\n", loo_parameters, loo_descriptors, b"3 1\n", b"2\t3\t1\n"),
    folder(b"2 2.0 1 3.0 1 0.5 0.9 2 2\n", loo_parameters, loo_descriptors, b"3 5\n", b"1 1 1\n3 2 1\n"),
    folder(b"4 2.0 1 3.0 2 -9 0.9 1 0\n", loo_parameters, loo_descriptors, b"1 2\n", b"1\n2\n3\n"),
    folder(b"5 1.0 1 3.0 1 0.5 0.9 1 0\n", loo_parameters, loo_descriptors, b"2 3\n", b"1 2\n"),
    folder(b"3 0.5 2 1.1 1 0.5 0.9 1 0\n", loo_parameters, loo_descriptors, b"2 4\n", b"3 1\n"),
    folder(example("settings/settings_clus.txt"), cut_parameters, cut_descriptors,
           example("settings/settings_deskriptory.txt"), example("settings/kombinace_deskriptoru.txt", 2)),
    folder(b"1 2.0 1 1.5 1 0.9 0.1 1 0\n", b"1\t1\n2\t1\n5\t1\n", b"4\t1\n2\t1\n1\t1\n", b"1 1\n", b"1\n"),
    folder(b"1 2.0 1 1.5 1 0.9 0.1 1 0\n", b"1\t1\n2\t1\n2\t5\n", b"1\t1\n2\t1\n", b"1 1\n", b"1\n"),
    folder(b"1 2.0 1 9 1 0.9 9 1 0\n", b"1e20\t1\n-3\t0\n0\t2\n", b"1e20\t1\n-3\tnan\n0\t1e400\n", b"1 6\n", b"1\n"),
    # Combination sizes of every curve length: 5..16 terms have their own code,
    # longer combinations the general one.
    *[folder(run_variants[size % len(run_variants)], cut_parameters, cut_descriptors,
             b"%d %d\n" % (size, 1 + size % 6),
             b" ".join(b"%d" % (1 + (size + 5 * w) % 16) for w in range(size)) + b"\n")
      for size in range(5, 21)],
    folder(b"\xef\xbb\xbf1\r\n2.0\r\n1\r\n1.5\r\n1\r\n0.9\r\n0.1\r\n1\r\n0\r\n", b"1\t0.5\r\n2\t0.7\r\n",
           b"1\t1\r\n2\t2\r\n", b"1 1\r\n", b"1\t\r\n"),
]


def write(folder_path, inputs):
    folder_path.mkdir(parents=True, exist_ok=True)
    for data in inputs:
        (folder_path / hashlib.sha1(data).hexdigest()).write_bytes(data)


def main():
    out = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "seeds")
    write(out / "run_settings", settings)
    write(out / "descriptor_settings", descriptor_settings)
    write(out / "combination_list", combination_list)
    write(out / "catchment_table", tables)
    write(out / "working_folder", working_folder)


if __name__ == "__main__":
    main()
