#!/usr/bin/env python3
"""Lists the include cycles of the window side: among its folders and among its units.

A window unit is a header and its source of the same name in a folder of src/ (src/*/data/ is
plain and main.cpp is the program, neither counts). Unit A depends on unit B when A's header or
source includes B's header; folder F depends on folder G when a unit of F depends on one of G.
Every strongly connected component of more than one member is a cycle. Prints what it finds and
exits with 1 when there is any cycle, 0 when there is none, 2 on a usage error.
"""
import os
import re
import sys
from collections import defaultdict

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)


def window_units(src):
    """unit name ("folder/Stem") -> the files of the unit, for every window unit under src."""
    units = defaultdict(list)
    for folder in sorted(os.listdir(src)):
        path = os.path.join(src, folder)
        if not os.path.isdir(path):
            continue
        for name in sorted(os.listdir(path)):
            stem, ext = os.path.splitext(name)
            if ext in ('.h', '.cpp') and os.path.isfile(os.path.join(path, name)):
                units[folder + '/' + stem].append(os.path.join(path, name))
    return units


def unit_edges(src, units):
    """unit -> {unit it includes: the file and include line that says so}."""
    edges = defaultdict(dict)
    for unit, files in units.items():
        for f in files:
            with open(f, encoding='utf-8', errors='replace') as fh:
                text = fh.read()
            for m in INCLUDE.finditer(text):
                target, ext = os.path.splitext(m.group(1))
                if ext == '.h' and target in units and target != unit and target not in edges[unit]:
                    edges[unit][target] = os.path.relpath(f, os.path.dirname(src)) + ': #include "' + m.group(1) + '"'
    return edges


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


def main(argv):
    if len(argv) != 2 or not os.path.isdir(argv[1]):
        print('usage: window-structure.py <src folder>', file=sys.stderr)
        return 2
    src = os.path.abspath(argv[1])
    units = window_units(src)
    edges = unit_edges(src, units)
    folder_of = {u: u.split('/')[0] for u in units}
    folders = sorted(set(folder_of.values()))

    folder_edges = defaultdict(dict)  # folder -> {folder: an include that makes the edge}
    for u, targets in edges.items():
        for t, where in sorted(targets.items()):
            if folder_of[u] != folder_of[t]:
                folder_edges[folder_of[u]].setdefault(folder_of[t], where)

    folder_cycles = strongly_connected(folders, {f: set(ts) for f, ts in folder_edges.items()})
    unit_cycles = strongly_connected(list(units), {u: set(ts) for u, ts in edges.items()})

    print(f'window units: {len(units)} in {len(folders)} folders ({", ".join(folders)})')
    print()
    print(f'folder cycles: {len(folder_cycles)}')
    for i, comp in enumerate(folder_cycles, 1):
        print(f'  cycle {i}: {len(comp)} folders: {", ".join(comp)}')
        members = set(comp)
        pairs = [f'{f} <-> {g}' for f in comp for g in comp if f < g and g in folder_edges[f] and f in folder_edges[g]]
        if pairs:
            print(f'    both ways: {", ".join(pairs)}')
        for f in comp:
            for g, where in sorted(folder_edges[f].items()):
                if g in members:
                    print(f'    {f} -> {g}  ({where})')
    print()
    in_cycles = sum(len(c) for c in unit_cycles)
    print(f'unit cycles: {len(unit_cycles)} ({in_cycles} of {len(units)} units in one)')
    for i, comp in enumerate(unit_cycles, 1):
        print(f'  cycle {i}: {len(comp)} units')
        by_folder = defaultdict(list)
        for u in comp:
            by_folder[folder_of[u]].append(u.split('/', 1)[1])
        for f in sorted(by_folder):
            print(f'    {f}: {" ".join(by_folder[f])}')
    return 1 if folder_cycles or unit_cycles else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
