#!/usr/bin/env python3
"""Every relative link of the project's Markdown pages resolves.

    tests/docs/check_links.py [REPO]

Reads README.md, CHANGELOG.md and every docs/**/*.md of REPO (default: the
repository this script lies in). A link [text](target) or ![alt](target)
whose target is not a URL must name a file or folder that exists, relative to
the page; a `#anchor`, alone or after a Markdown page, must be the anchor of a
heading of that page as GitHub forms it (lower case, punctuation dropped but
`-` and `_`, spaces to `-`, `-1`, `-2`, ... after a repeated one). Links in
fenced code blocks and inline code are not links. Prints one line per broken
link (page, line, target, why) and ends with status 1 when there is one.
"""
import os
import re
import sys

LINK = re.compile(r"!?\[(?:[^\[\]]|\[[^\]]*\])*\]\(\s*<?([^)\s>]+)>?(?:\s+\"[^\"]*\")?\s*\)")
HEADING = re.compile(r"^(#{1,6})\s+(.*?)\s*#*\s*$")
URL = re.compile(r"^[a-zA-Z][a-zA-Z0-9+.-]*:")


def prose_lines(text):
    """Yields (line number, line) outside fenced code, inline code blanked."""
    fence = None
    for number, line in enumerate(text.split("\n"), 1):
        stripped = line.lstrip()
        marker = re.match(r"(`{3,}|~{3,})", stripped)
        if fence:
            if marker and stripped.startswith(fence):
                fence = None
            continue
        if marker:
            fence = marker.group(1)
            continue
        yield number, re.sub(r"(`+)(.+?)\1", lambda m: " " * len(m.group(0)), line)


def slug(heading):
    text = re.sub(r"`([^`]*)`", r"\1", heading)
    text = re.sub(r"!?\[([^\]]*)\]\([^)]*\)", r"\1", text)
    text = text.strip().lower()
    text = "".join(c for c in text if c.isalnum() or c in " -_")
    return text.replace(" ", "-")


def anchors(path, cache={}):
    if path not in cache:
        seen = {}
        found = set()
        with open(path, encoding="utf-8") as page:
            text = page.read()
        raw = text.split("\n")
        # A heading's inline code belongs to its anchor: match the line as written.
        for number, _ in prose_lines(text):
            match = HEADING.match(raw[number - 1])
            if not match:
                continue
            base = slug(match.group(2))
            count = seen.get(base, 0)
            seen[base] = count + 1
            found.add(base if count == 0 else f"{base}-{count}")
        cache[path] = found
    return cache[path]


def pages(repo):
    for name in ("README.md", "CHANGELOG.md"):
        if os.path.isfile(os.path.join(repo, name)):
            yield os.path.join(repo, name)
    for folder, _, files in sorted(os.walk(os.path.join(repo, "docs"))):
        for name in sorted(files):
            if name.endswith(".md"):
                yield os.path.join(folder, name)


def broken_links(page):
    with open(page, encoding="utf-8") as source:
        text = source.read()
    for number, line in prose_lines(text):
        for match in LINK.finditer(line):
            target = match.group(1)
            if URL.match(target):
                continue
            path, _, anchor = target.partition("#")
            goal = os.path.normpath(os.path.join(os.path.dirname(page), path)) if path else page
            if not os.path.exists(goal):
                yield number, target, "no such file"
            elif anchor and goal.endswith(".md") and anchor not in anchors(goal):
                yield number, target, "no such heading"


def main():
    repo = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", ".."))
    failures = 0
    for page in pages(repo):
        for number, target, why in broken_links(page):
            print(f"{os.path.relpath(page, repo)}:{number}: {target}: {why}")
            failures += 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
