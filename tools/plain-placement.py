#!/usr/bin/env python3
"""Names every plain unit that does not stand in the folder of its lowest user.

A plain unit (src/<folder>/data/<Name>.h and .cpp) stands in the data/ folder of the lowest floor
among the units that include it, window and plain alike, each counted at its folder's floor (the
floors are the table of cmake/WindowFloors.cmake). When two folders of that floor include it, it
stands on the nearest floor below that holds a single folder. Tests, benchmarks, tools and
main.cpp do not count; a unit that no unit of src/ includes (a tool's) stays where it is.
Includes are read by their path under src/, the one spelling the floor checks let through.
Exits non-zero while any unit stands elsewhere.

Usage: tools/plain-placement.py [src folder] [floor table]
"""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
INCLUDE = re.compile(r'^\s*#\s*include\s*["<]([^">]+)[">]', re.M)


def read_floors(path):
    text = open(path, encoding='utf-8').read()
    table = re.search(r'set\(VELMORA_WINDOW_FLOORS(.*?)\)', text, re.S).group(1)
    return {folder: int(floor) for folder, floor in re.findall(r'(\w+):(\d+)', table)}


def main():
    src = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, '..', 'src'))
    floors = read_floors(sys.argv[2] if len(sys.argv) > 2 else os.path.join(HERE, '..', 'cmake', 'WindowFloors.cmake'))
    by_floor = {}
    for folder, floor in floors.items():
        by_floor.setdefault(floor, []).append(folder)

    files, plain = [], {}
    for root, _, names in os.walk(src):
        for name in names:
            if name.endswith(('.h', '.cpp')):
                path = os.path.join(root, name)
                rel = os.path.relpath(path, src).replace(os.sep, '/')
                files.append(rel)
                parts = rel.split('/')
                if len(parts) == 3 and parts[1] == 'data':
                    plain[parts[0] + '/data/' + os.path.splitext(parts[2])[0]] = set()
    for rel in files:
        parts = rel.split('/')
        if len(parts) < 2 or parts[0] not in floors:
            continue
        own = os.path.splitext(rel)[0]
        text = open(os.path.join(src, rel), encoding='utf-8-sig', errors='replace').read()
        for target in INCLUDE.findall(text):
            unit = os.path.splitext(target)[0]
            if unit in plain and unit != own:
                plain[unit].add(parts[0])

    misplaced = []
    for unit, users in sorted(plain.items()):
        home = unit.split('/')[0]
        if not users or home not in floors:
            continue
        lowest = min(floors[f] for f in users)
        folders = sorted(f for f in users if floors[f] == lowest)
        if len(folders) == 1:
            want = folders[0]
        else:
            floor = lowest - 1
            while floor > 0 and len(by_floor.get(floor, [])) != 1:
                floor -= 1
            want = by_floor[floor][0]
        if want != home:
            misplaced.append(f'{unit}: used by {", ".join(sorted(users))}; it stands in {want}/data/')
    for line in misplaced:
        print(line)
    if misplaced:
        print(f'{len(misplaced)} plain unit(s) away from the folder of their lowest user')
        return 1
    print('every plain unit stands in the folder of its lowest user')
    return 0


if __name__ == '__main__':
    sys.exit(main())
