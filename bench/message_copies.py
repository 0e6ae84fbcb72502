#!/usr/bin/env python3
"""Counts the texts that a message catalogue holds more than once.

Reads every `char NAME[] = "..." "...";` of the given C++ files (default:
src/vocabulary/stop_messages.h, the catalogue), joins adjacent literals into
the constant's text and prints two lists:

- copies: one text held by two or more constants;
- near copies: texts that are one once every printf conversion, every file
  name (*.txt, with or without its folder), every option (--name) and every
  tool's name is read as a blank, and a blank at the very end of the line is
  dropped (a note that a caller may leave empty).

Near copies are where one constant could serve both uses with a caller
filling the blank; some stay apart on purpose (another fill, another number
of values), so they are listed for a reader to judge, not failed on.

usage: message_copies.py [FILE...]   (from the repository's top folder)
"""
import os
import re
import sys
from collections import defaultdict

CONSTANT = re.compile(r'char\s+(\w+)\[\]\s*=\s*((?:"(?:[^"\\]|\\.)*"\s*(?://[^\n]*\n\s*)?)+);', re.S)
LITERAL = re.compile(r'"((?:[^"\\]|\\.)*)"')
NAMESPACE = re.compile(r'namespace\s+(\w+)\s*\{|\}\s*//\s*namespace')
CONVERSION = re.compile(r'%[-+ #0]*\d*(?:\.\d+)?(?:ll|l|z|h)?[diouxXfeEgGcsp]')
FILE_NAME = re.compile(r'(?:[\w.]+/)*[\w]+\.txt')
OPTION = re.compile(r'--[a-z][\w-]*')
TOOL = re.compile(r'\b(?:vyber_donoru|vyhodnoceni_kombinaci|prenos_parametru|hledani_deskriptoru)\b')


def constants(path):
    text = open(path, encoding="utf-8").read()
    # Namespace of every offset, for naming a constant as its users do.
    spans = []
    stack = []
    for match in NAMESPACE.finditer(text):
        if match.group(1):
            stack.append(match.group(1))
        elif stack:
            stack.pop()
        spans.append((match.end(), "::".join(stack)))
    for match in CONSTANT.finditer(text):
        where = ""
        for end, name in spans:
            if end <= match.start():
                where = name
        value = "".join(LITERAL.findall(match.group(2)))
        yield (where + "::" if where else "") + match.group(1), value, os.path.relpath(path)


def blanked(text):
    text = CONVERSION.sub("%", text)
    text = FILE_NAME.sub("%", text)
    text = OPTION.sub("%", text)
    text = TOOL.sub("%", text)
    return re.sub(r'%(\\n)?$', r'\1', text)


def groups(entries, key):
    by_key = defaultdict(list)
    for name, value, path in entries:
        by_key[key(value)].append((name, value, path))
    return [members for members in by_key.values() if len(members) > 1]


def show(title, found):
    print(f"{title}: {len(found)} texts held by {sum(len(g) for g in found)} constants")
    for members in found:
        for name, value, path in members:
            print(f"  {path}: {name} = \"{value}\"")
        print()


def main():
    paths = sys.argv[1:] or ["src/vocabulary/stop_messages.h"]
    entries = [entry for path in paths for entry in constants(path)]
    print(f"{len(entries)} texts in {len(paths)} files")
    copies = groups(entries, lambda value: value)
    show("copies", copies)
    copied = {value for members in copies for _, value, _ in members}
    near = [g for g in groups(entries, blanked) if len({value for _, value, _ in g}) > 1 or g[0][1] not in copied]
    show("near copies", near)


if __name__ == "__main__":
    main()
