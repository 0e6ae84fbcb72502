#!/usr/bin/env python3
"""The console and file samples of the Markdown pages are what the tools print.

    tests/docs/check_samples.py TOOLS_DIR [REPO]

A sample is a fenced block right after a line

    <!-- sample: FOLDER $ COMMAND -->

FOLDER is a working folder of REPO (an example); COMMAND runs with bash in a
fresh copy of it, with TOOLS_DIR first on the PATH, so that `vyber_donoru` and
the others are the tools of that build. The block's lines must stand in the
command's standard output as one run of consecutive lines, except that a line
`...` stands for any number of lines. The pages are those of check_links.py.
Prints one line per sample that does not match (page, line, the first line
that differs) and ends with status 1 when there is one.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

from check_links import pages  # the same pages as the link check

MARKER = re.compile(r"^\s*<!-- sample: (\S+) \$ (.*) -->\s*$")


def samples(page):
    lines = open(page, encoding="utf-8").read().split("\n")
    for number, line in enumerate(lines, 1):
        match = MARKER.match(line)
        if not match:
            continue
        fence = lines[number].strip() if number < len(lines) else ""
        if not fence.startswith("```"):
            yield number, match.group(1), match.group(2), None
            continue
        indent = len(lines[number]) - len(lines[number].lstrip())
        block = []
        for text in lines[number + 1:]:
            if text.strip().startswith("```"):
                break
            block.append(text[indent:] if text[:indent].strip() == "" else text)
        yield number, match.group(1), match.group(2), block


def matches(block, output):
    """Whether block, with `...` for any run of lines, is a run of output."""
    def at(b, o):
        if b == len(block):
            return True
        if block[b] == "...":
            return any(at(b + 1, k) for k in range(o, len(output) + 1))
        return o < len(output) and output[o] == block[b] and at(b + 1, o + 1)
    return any(at(0, start) for start in range(len(output) + 1))


def first_difference(block, output):
    for line in block:
        if line != "..." and line not in output:
            return line
    return block[0] if block else ""


def run(repo, tools, folder, command):
    scratch = tempfile.mkdtemp()
    try:
        work = os.path.join(scratch, os.path.basename(folder))
        shutil.copytree(os.path.join(repo, folder), work)
        env = dict(os.environ, PATH=tools + os.pathsep + os.environ.get("PATH", ""))
        done = subprocess.run(["bash", "-c", command], cwd=work, env=env, stdin=subprocess.DEVNULL,
                              capture_output=True, text=True, timeout=600)
        return done.stdout.split("\n")
    finally:
        shutil.rmtree(scratch)


def main():
    tools = os.path.abspath(sys.argv[1])
    repo = os.path.abspath(sys.argv[2] if len(sys.argv) > 2 else os.path.join(os.path.dirname(__file__), "..", ".."))
    failures = checked = 0
    for page in pages(repo):
        for number, folder, command, block in samples(page):
            where = f"{os.path.relpath(page, repo)}:{number}"
            if block is None:
                print(f"{where}: no fenced block after the sample's line")
                failures += 1
                continue
            output = run(repo, tools, folder, command)
            checked += 1
            if not matches(block, output):
                print(f"{where}: `{command}` in {folder} does not print: {first_difference(block, output)!r}")
                failures += 1
    print(f"{checked} samples checked, {failures} wrong")
    return 1 if failures or not checked else 0


if __name__ == "__main__":
    sys.exit(main())
