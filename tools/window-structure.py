#!/usr/bin/env python3
"""Lists the include cycles and the includes against the floors, on the window side and on the
plain side.

A window unit is a header and its source of the same name in a folder of src/; a plain unit the
same in a folder's data/ (main.cpp is the program and counts on neither side). Every include is
resolved as the compiler finds it: a quoted one beside the including file first, then under src/,
an angle-bracket one under src/; what resolves to no file under src/ is not the program's. A
project header is written one way, by its path under src/ in quotes: any other spelling is listed.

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

INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*(?:"([^"]+)"|<([^>]+)>)', re.MULTILINE)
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
    """side -> {unit name ("folder/Stem" or "folder/data/Stem"): its files}."""
    units = {'window': defaultdict(list), 'plain': defaultdict(list)}
    for folder in sorted(os.listdir(src)):
        for side, sub in (('window', folder), ('plain', folder + '/data')):
            path = os.path.join(src, sub)
            if not os.path.isdir(path):
                continue
            for name in sorted(os.listdir(path)):
                stem, ext = os.path.splitext(name)
                if ext in ('.h', '.cpp') and os.path.isfile(os.path.join(path, name)):
                    units[side][sub + '/' + stem].append(os.path.join(path, name))
    return units


def project_includes(path, src):
    """(path under src, the include as written) for every include of the file that is the
    program's."""
    with open(path, encoding='utf-8', errors='replace') as fh:
        text = fh.read()
    out = []
    for m in INCLUDE.finditer(text):
        quoted, angled = m.group(1), m.group(2)
        name = quoted if quoted is not None else angled
        written = f'"{quoted}"' if quoted is not None else f'<{angled}>'
        candidates = ([os.path.join(os.path.dirname(path), name)] if quoted is not None else []) + [os.path.join(src, name)]
        for c in candidates:
            if os.path.isfile(c):
                rel = os.path.relpath(os.path.normpath(os.path.abspath(c)), src)
                if not rel.startswith('..'):
                    out.append((rel.replace(os.sep, '/'), written))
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


def report_side(side, src, units, floors):
    """Prints one side's cycles and faults; returns how many there are."""
    top = os.path.dirname(src)
    mine = units[side]
    folder_of = {u: u.rsplit('/', 1)[0] for u in mine}
    floor_key = lambda f: f.split('/')[0]
    edges = defaultdict(dict)       # unit -> {unit of this side it includes: where}
    against_floors, spellings = [], []
    for unit, files in sorted(mine.items()):
        own_folder = floor_key(unit)
        own = floors.get(own_folder)
        for f in files:
            shown = os.path.relpath(f, top)
            if own is None and f == files[0]:
                against_floors.append(f'{shown}: its folder {own_folder} has no floor')
            for rel, written in project_includes(f, src):
                if written != f'"{rel}"':
                    spellings.append(f'{shown}: #include {written}, to be written #include "{rel}"')
                parts = rel.split('/')
                if len(parts) < 2:
                    continue
                target_plain = len(parts) > 2 and parts[1] == 'data'
                if side == 'plain' and not target_plain:
                    against_floors.append(f'{shown}: includes the window unit {rel}')
                    continue
                target_unit, ext = os.path.splitext(rel)
                if ext == '.h' and target_unit in mine and target_unit != unit:
                    edges[unit].setdefault(target_unit, f'{shown}: #include {written}')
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
    units = find_units(src)
    faults = 0
    for side in ('window', 'plain'):
        if args.side in (side, 'both'):
            faults += report_side(side, src, units, floors)
            print()
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
