#!/usr/bin/env python3
"""Lists the include cycles and the includes against the floors, on the window side and on the
plain side.

A window unit is a header and its source of the same name in a folder of src/; a plain unit the
same in a folder's data/ (main.cpp is the program and counts on neither side). A .h or .cpp that
stands elsewhere (at the root of src/, in a deeper folder) is listed, and counted as a unit of
the folder it stands under. The files are read as the compiler reads them: after a byte-order
mark, with line continuations joined and comments dropped, "#", "%:" and #import alike. Every
include is resolved as the compiler finds it: a quoted one beside the including file first, then
under src/, an angle-bracket one under src/; what resolves to no file of the project is not the
program's. A project header is written one way, #include "<its path under src/>": any other
spelling is listed, and so is an include of what is no unit's header (at the root of src/, in a
deeper folder, not named .h, outside src/). An include by a macro is listed as one this list
cannot follow: the test "layers.compiled_includes" (tools/compiled-includes.py) judges what the
compiler itself includes.

Unit A depends on unit B of the same side when A's header or source includes B's header; folder F
depends on folder G when a unit of F depends on one of G. Every strongly connected component of
more than one member is a cycle. The floors are the table of cmake/WindowFloors.cmake: a folder's
data/ stands on the folder's floor, and a unit includes only units of its own folder or of a lower
floor (a plain unit plain units only); an include to a higher floor, to another folder of the same
floor or to a folder with no floor is listed.

Prints what it finds and exits with 1 when there is any fault on the sides shown, 0 when there is
none, 2 on a usage error.
"""
import argparse
import os
import re
import sys
from collections import defaultdict

DIRECTIVE = re.compile(r'^[ \t]*(?:#|%:)[ \t]*(include_next|include|import)\b[ \t]*(.*?)[ \t]*$', re.MULTILINE)
NAMED = re.compile(r'^(?:"([^"]+)"|<([^>]+)>)$')
UNIT_HEADER = re.compile(r'^[A-Za-z0-9_]+/(?:data/)?[^/]+\.h$')
FLOOR_TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'cmake', 'WindowFloors.cmake')


def read_floors(path):
    """folder -> floor, from the set(VELMORA_WINDOW_FLOORS ...) of the CMake file."""
    with open(path, encoding='utf-8') as fh:
        text = fh.read()
    m = re.search(r'set\(VELMORA_WINDOW_FLOORS(.*?)\)', text, re.S)
    if not m:
        raise SystemExit(f'{path}: no VELMORA_WINDOW_FLOORS table')
    return {f: int(n) for f, n in re.findall(r'([A-Za-z0-9_]+):([0-9]+)', m.group(1))}


def find_units(src):
    """side -> {unit name ("folder/Stem" or "folder/data/Stem"): its files}, and the files that
    stand outside the floors (each still a unit of the side and folder it stands under)."""
    units = {'window': defaultdict(list), 'plain': defaultdict(list)}
    misplaced = []
    for top, dirs, names in os.walk(src):
        dirs.sort()
        for name in sorted(names):
            stem, ext = os.path.splitext(name)
            path = os.path.join(top, name)
            rel = os.path.relpath(path, src).replace(os.sep, '/')
            if ext not in ('.h', '.cpp') or rel == 'main.cpp':
                continue
            side = 'plain' if re.match(r'^[^/]+/data/', rel) else 'window'
            if not re.match(r'^[^/]+/(?:data/)?[^/]+$', rel):
                misplaced.append(path)
            units[side][rel[:-len(ext)]].append(path)
    return units, misplaced


def directives(text):
    """The text as the compiler reads it for its directives: byte-order mark dropped, line
    continuations joined, comments turned into a blank (string and character literals kept)."""
    text = text.lstrip('\ufeff').replace('\\\n', '')
    out, i, n = [], 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith('/*', i):
            end = text.find('*/', i + 2)
            end = n if end < 0 else end + 2
            out.append(' ' + '\n' * text.count('\n', i, end))
            i = end
        elif text.startswith('//', i):
            end = text.find('\n', i)
            i = n if end < 0 else end
        elif c in '"\'':
            j = i + 1
            while j < n and text[j] != c and text[j] != '\n':
                j += 2 if text[j] == '\\' else 1
            out.append(text[i:j + 1])
            i = j + 1
        else:
            out.append(c)
            i += 1
    return ''.join(out)


def project_includes(path, src):
    """(path under src, the include as written, whether written plainly) for every include of the
    file that is the program's; a file outside src is given by its path from src
    ("../tools/Tool.h"), an include by a macro by a path of None."""
    with open(path, encoding='utf-8-sig', errors='replace') as fh:
        raw = fh.read()
    plain_names = set(re.findall(r'^[ \t]*#[ \t]*include[ \t]*("[^"]+"|<[^>]+>)[ \t]*(?://.*)?$', raw, re.MULTILINE))
    root = os.path.dirname(src)
    out = []
    for m in DIRECTIVE.finditer(directives(raw)):
        kind, rest = m.group(1), m.group(2)
        named = NAMED.match(rest)
        written = f'#{kind} {rest}'
        if not named:
            out.append((None, written, False))
            continue
        quoted, angled = named.group(1), named.group(2)
        name = quoted if quoted is not None else angled
        plainly = kind == 'include' and rest in plain_names
        candidates = ([os.path.join(os.path.dirname(path), name)] if quoted is not None else []) + [os.path.join(src, name)]
        for c in candidates:
            if os.path.isfile(c):
                full = os.path.normpath(os.path.abspath(c))
                if full.startswith(root + os.sep):
                    out.append((os.path.relpath(full, src).replace(os.sep, '/'), written, plainly))
                break
    return out


def strongly_connected(nodes, successors):
    """Tarjan's components, each sorted, of more than one member, largest first."""
    index, low, on_stack, stack, out = {}, {}, set(), [], []
    counter = [0]

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on_stack.add(v)
        for w in sorted(successors.get(v, ())):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            comp = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                comp.append(w)
                if w == v:
                    break
            if len(comp) > 1:
                out.append(sorted(comp))

    sys.setrecursionlimit(max(1000, 10 * len(nodes)))
    for v in sorted(nodes):
        if v not in index:
            visit(v)
    return sorted(out, key=lambda c: (-len(c), c))


def report_side(side, src, units, misplaced, floors):
    """Prints one side's cycles and faults; returns how many there are."""
    top = os.path.dirname(src)
    mine = units[side]
    floor_key = lambda u: u.split('/')[0] if '/' in u else '.'
    folder_of = {u: floor_key(u) + ('/data' if side == 'plain' else '') for u in mine}
    edges = defaultdict(dict)       # unit -> {unit of this side it includes: where}
    against_floors, spellings = [], []
    for unit, files in sorted(mine.items()):
        own_folder = floor_key(unit)
        own = floors.get(own_folder)
        for f in files:
            shown = os.path.relpath(f, top)
            if f in misplaced:
                against_floors.append(f'{shown}: stands outside the floors (a unit is a .h or .cpp in src/<folder>/ '
                                      f'or src/<folder>/data/)')
            elif own is None and f == files[0]:
                against_floors.append(f'{shown}: its folder {own_folder} has no floor')
            for rel, written, plainly in project_includes(f, src):
                if rel is None:
                    spellings.append(f'{shown}: {written}, an include this list cannot follow: '
                                     f'write it #include "<folder>/<file>.h"')
                    continue
                if rel.startswith('../'):
                    against_floors.append(f'{shown}: {written}, a file outside src/')
                    continue
                if not UNIT_HEADER.match(rel):
                    against_floors.append(f'{shown}: {written}: src/{rel} is no unit\'s header '
                                          f'(src/<folder>/<Name>.h or src/<folder>/data/<Name>.h)')
                if written != f'#include "{rel}"':
                    spellings.append(f'{shown}: {written}, to be written #include "{rel}"')
                elif not plainly:
                    spellings.append(f'{shown}: {written}, written with a comment, a line continuation or %: in '
                                     f'the directive: write it on one line, #include "{rel}"')
                parts = rel.split('/')
                if len(parts) < 2:
                    continue
                target_plain = len(parts) > 2 and parts[1] == 'data'
                if side == 'plain' and not target_plain:
                    against_floors.append(f'{shown}: includes the window unit {rel}')
                    continue
                target_unit, ext = os.path.splitext(rel)
                if ext == '.h' and target_unit in mine and target_unit != unit:
                    edges[unit].setdefault(target_unit, f'{shown}: {written}')
                to = parts[0]
                if to == own_folder:
                    continue
                floor = floors.get(to)
                if floor is None:
                    against_floors.append(f'{shown}: includes {rel}, whose folder {to} has no floor')
                elif own is not None and floor == own:
                    against_floors.append(f'{shown}: includes {rel}, another folder on its own floor {own}')
                elif own is not None and floor > own:
                    against_floors.append(f'{shown}: includes {rel}, floor {floor} above its own floor {own}')

    folders = sorted(set(folder_of.values()))
    folder_edges = defaultdict(dict)  # folder -> {folder: an include that makes the edge}
    for u, targets in edges.items():
        for t, where in sorted(targets.items()):
            if folder_of[u] != folder_of[t]:
                folder_edges[folder_of[u]].setdefault(folder_of[t], where)
    folder_cycles = strongly_connected(folders, {f: set(ts) for f, ts in folder_edges.items()})
    unit_cycles = strongly_connected(list(mine), {u: set(ts) for u, ts in edges.items()})

    print(f'{side} side: {len(mine)} units in {len(folders)} folders ({", ".join(folders)})')
    print(f'  folder cycles: {len(folder_cycles)}')
    for i, comp in enumerate(folder_cycles, 1):
        print(f'    cycle {i}: {len(comp)} folders: {", ".join(comp)}')
        members = set(comp)
        pairs = [f'{f} <-> {g}' for f in comp for g in comp if f < g and g in folder_edges[f] and f in folder_edges[g]]
        if pairs:
            print(f'      both ways: {", ".join(pairs)}')
        for f in comp:
            for g, where in sorted(folder_edges[f].items()):
                if g in members:
                    print(f'      {f} -> {g}  ({where})')
    in_cycles = sum(len(c) for c in unit_cycles)
    print(f'  unit cycles: {len(unit_cycles)} ({in_cycles} of {len(mine)} units in one)')
    for i, comp in enumerate(unit_cycles, 1):
        print(f'    cycle {i}: {len(comp)} units')
        by_folder = defaultdict(list)
        for u in comp:
            by_folder[folder_of[u]].append(u.rsplit('/', 1)[1])
        for f in sorted(by_folder):
            print(f'      {f}: {" ".join(by_folder[f])}')
    print(f'  upward includes: {len(against_floors)} (to a higher floor, to another folder of the same floor, '
          f'to a folder with no floor{", to a window unit" if side == "plain" else ""})')
    for line in against_floors:
        print(f'    {line}')
    print(f'  include spellings: {len(spellings)} (a project header is included by its path under src/, in quotes)')
    for line in spellings:
        print(f'    {line}')
    return len(folder_cycles) + len(unit_cycles) + len(against_floors) + len(spellings)


def main(argv):
    parser = argparse.ArgumentParser(description='Include cycles and floors of the window and plain sides.')
    parser.add_argument('--side', choices=('window', 'plain', 'both'), default='both')
    parser.add_argument('src')
    args = parser.parse_args(argv[1:])
    if not os.path.isdir(args.src):
        parser.print_usage(sys.stderr)
        return 2
    src = os.path.abspath(args.src)
    floors = read_floors(FLOOR_TABLE)
    units, misplaced = find_units(src)
    faults = 0
    for side in ('window', 'plain'):
        if args.side in (side, 'both'):
            faults += report_side(side, src, units, set(misplaced), floors)
            print()
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
