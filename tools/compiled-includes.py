#!/usr/bin/env python3
"""Judges the floors by what the compiler itself includes.

Each unit of the plain library (velmora_data) and of the window library (velmora_ui) is run
through the compiler in dependency mode (-M), with the command line the build compiles that
library with (from the build's compile_commands.json), one unit at a time: the test build
compiles its sources in batches, and a batch's dependency list cannot tell which unit reached a
header. The list the compiler writes is every file it opened, however the include was written: by
a macro, with a comment or a line continuation in the directive, a digraph, #import, after a
byte-order mark, by a relative path. Every source is judged, and every header that no source of
its own folder and side reaches (a header reached by one is judged within that source's list).

What a unit under src/<folder>/ (window) or src/<folder>/data/ (plain) may reach:
- of the project (the folder above src/, but the build folder's generated files): a unit's header
  only, src/<folder>/<Name>.h or src/<folder>/data/<Name>.h, of its own folder or of a folder on
  a lower floor of cmake/WindowFloors.cmake; a plain unit plain headers only. A header at the
  root of src/, in a deeper folder, named otherwise than .h, or outside src/ (tools/, tests/ ...)
  is refused;
- of Qt: a plain unit the headers of Qt Core and Qt Gui only (not Qt Widgets, Print Support,
  Charts or any other module);
- anything else outside the project (the standard library, libharu).
A unit that stands elsewhere than src/<folder>/ or src/<folder>/data/, or in a folder with no
floor, is refused too.

  compiled-includes.py --build BUILD [--tree TREE [--unit PATH ...]] [--jobs N]

BUILD is the configured build folder: its compile_commands.json and the list of the libraries'
units the configure step writes (compiled-includes.txt). With --tree, the units are those of the
small tree TREE (TREE/src/..., all of them or the --unit ones, paths under TREE/src), compiled
with the libraries' command lines with TREE/src in place of the program's src/: the refusal tests'
fixtures. Prints every refusal; exits 1 when there is one, 0 when there is none, 2 on a usage or
set-up error.
"""
import argparse
import json
import os
import re
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

FLOOR_TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'cmake', 'WindowFloors.cmake')
UNIT_HEADER = re.compile(r'^([A-Za-z0-9_]+)/(data/)?[^/]+\.h$')
UNIT_FILE = re.compile(r'^([A-Za-z0-9_]+)/(data/)?[^/]+\.(h|cpp)$')
PLAIN_QT_MODULES = ('QtCore', 'QtGui')


def fail_setup(message):
    print(f'compiled-includes: {message}', file=sys.stderr)
    sys.exit(2)


def read_floors(path):
    """folder -> floor, from the set(VELMORA_WINDOW_FLOORS ...) of the CMake file."""
    with open(path, encoding='utf-8') as fh:
        text = fh.read()
    m = re.search(r'set\(VELMORA_WINDOW_FLOORS(.*?)\)', text, re.S)
    if not m:
        fail_setup(f'{path}: no VELMORA_WINDOW_FLOORS table')
    return {f: int(n) for f, n in re.findall(r'([A-Za-z0-9_]+):([0-9]+)', m.group(1))}


def read_units_list(build):
    """The configure step's list: src, qt and, per side, its target and sources."""
    path = os.path.join(build, 'compiled-includes.txt')
    if not os.path.isfile(path):
        fail_setup(f'{path} is missing: configure the build first')
    info = {'sides': {}}
    with open(path, encoding='utf-8') as fh:
        for line in fh:
            key, _, rest = line.rstrip('\n').partition(' ')
            if key in ('src', 'qt'):
                info[key] = rest
            elif key in ('plain', 'window'):
                target, _, sources = rest.partition(' ')
                info['sides'][key] = (target, [s for s in sources.split(';') if s])
    for key in ('src', 'qt'):
        if key not in info:
            fail_setup(f'{path}: no "{key}" line')
    return info


def target_command(entries, target):
    """(directory, arguments without the source, the object and any dependency output) of one
    compile of the target."""
    object_dir = re.compile(r'(^|/)CMakeFiles/' + re.escape(target) + r'\.dir/')
    for e in entries:
        args = e['arguments'] if 'arguments' in e else shlex.split(e['command'])
        if '-o' not in args or not object_dir.search(args[args.index('-o') + 1]):
            continue
        out, skip = [], False
        source = os.path.normpath(os.path.join(e['directory'], e['file']))
        for i, a in enumerate(args):
            if skip:
                skip = False
                continue
            if a in ('-o', '-MF', '-MT', '-MQ'):
                skip = True
                continue
            if a in ('-c', '-MD', '-MMD', '-MP') or (i > 0 and os.path.normpath(os.path.join(e['directory'], a)) == source):
                continue
            out.append(a)
        return e['directory'], out
    fail_setup(f'no compile of {target} in compile_commands.json (configure with CMAKE_EXPORT_COMPILE_COMMANDS)')


def with_src(args, real_src, tree_src):
    """The arguments with the include folder real_src turned into tree_src."""
    out, i = [], 0
    while i < len(args):
        a = args[i]
        if a in ('-I', '-isystem', '-iquote') and i + 1 < len(args) and os.path.realpath(args[i + 1]) == real_src:
            out += [a, tree_src]
            i += 2
            continue
        for flag in ('-I', '-isystem', '-iquote'):
            if a.startswith(flag) and len(a) > len(flag) and os.path.realpath(a[len(flag):]) == real_src:
                a = flag + tree_src
        out.append(a)
        i += 1
    return out


def parse_depfile(text, cwd):
    """The files of a make rule written by -M, as real paths (the first is the unit itself)."""
    text = text.replace('\\\n', ' ')
    _, _, rest = text.partition(': ')
    files, word, i = [], '', 0
    while i < len(rest):
        c = rest[i]
        if c == '\\' and i + 1 < len(rest) and rest[i + 1] in ' #\\':
            word += rest[i + 1]
            i += 2
            continue
        if c == '$' and rest[i + 1:i + 2] == '$':
            word += '$'
            i += 2
            continue
        if c.isspace():
            if word:
                files.append(word)
            word = ''
        else:
            word += c
        i += 1
    if word:
        files.append(word)
    return [os.path.realpath(os.path.join(cwd, f)) for f in files]


def under(path, folder):
    return path == folder or path.startswith(folder + os.sep)


class Judge:
    def __init__(self, src, root, generated, qt, floors):
        self.src, self.root, self.generated, self.qt, self.floors = src, root, generated, qt, floors

    def shown(self, path):
        return os.path.relpath(path, self.root).replace(os.sep, '/')

    def place(self, unit):
        """(side, folder) of a unit by its place, or None when it stands outside the floors."""
        rel = os.path.relpath(unit, self.src).replace(os.sep, '/')
        m = UNIT_FILE.match(rel)
        if not m:
            return None
        return ('plain' if m.group(2) else 'window'), m.group(1)

    def unit_faults(self, unit, side):
        shown = self.shown(unit)
        where = self.place(unit)
        if where is None:
            return [f'{shown}: stands outside the floors (a unit is a .h or .cpp in src/<folder>/ or src/<folder>/data/)']
        own_side, folder = where
        if own_side != side:
            return [f'{shown}: a {own_side} unit built into the {side} library']
        if folder not in self.floors:
            return [f'{shown}: its folder {folder} has no floor (give it its floor in cmake/WindowFloors.cmake)']
        return []

    def reach_faults(self, unit, side, reached):
        """The refusals of what the unit reaches."""
        shown = self.shown(unit)
        where = self.place(unit)
        folder = where[1] if where else None
        own = self.floors.get(folder)
        faults, qt_modules = [], set()
        for path in reached:
            if path == unit:
                continue
            if under(path, self.src):
                rel = os.path.relpath(path, self.src).replace(os.sep, '/')
                m = UNIT_HEADER.match(rel)
                if not m:
                    faults.append(f'{shown}: reaches src/{rel}, which is no unit\'s header '
                                  f'(a unit\'s header is src/<folder>/<Name>.h or src/<folder>/data/<Name>.h)')
                    continue
                to, to_plain = m.group(1), bool(m.group(2))
                if side == 'plain' and not to_plain:
                    faults.append(f'{shown}: reaches the window header {rel}')
                    continue
                if own is None or to == folder:
                    continue
                floor = self.floors.get(to)
                if floor is None:
                    faults.append(f'{shown}: reaches {rel}, whose folder {to} has no floor')
                elif floor == own:
                    faults.append(f'{shown}: reaches {rel}, another folder on its own floor {own}')
                elif floor > own:
                    faults.append(f'{shown}: reaches {rel}, floor {floor} above its own floor {own}')
            elif any(under(path, g) for g in self.generated):
                continue  # what the build generates (moc)
            elif under(path, self.root):
                faults.append(f'{shown}: reaches {self.shown(path)}, outside src/')
            elif side == 'plain' and under(path, self.qt):
                module = os.path.relpath(path, self.qt).split(os.sep)[0]
                if module not in PLAIN_QT_MODULES and module not in qt_modules:
                    qt_modules.add(module)
                    faults.append(f'{shown}: reaches the {module} header {os.path.relpath(path, self.qt)} '
                                  f'(a plain unit reaches Qt Core and Gui only)')
        return faults


def dependencies(command, unit):
    cwd, args = command
    run = subprocess.run([*args, '-M', '-x', 'c++', unit], cwd=cwd, capture_output=True, text=True,
                         errors='replace')
    if run.returncode != 0:
        first = next((l for l in run.stderr.splitlines() if 'error' in l), run.stderr.strip()[:300])
        return None, first
    return parse_depfile(run.stdout, cwd), None


def main(argv):
    parser = argparse.ArgumentParser(description='The floors judged by what the compiler includes.')
    parser.add_argument('--build', required=True)
    parser.add_argument('--tree')
    parser.add_argument('--unit', action='append', default=[])
    parser.add_argument('--jobs', type=int, default=os.cpu_count() or 2)
    args = parser.parse_args(argv[1:])

    build = os.path.realpath(args.build)
    info = read_units_list(build)
    real_src = os.path.realpath(info['src'])
    with open(os.path.join(build, 'compile_commands.json'), encoding='utf-8') as fh:
        entries = json.load(fh)
    commands = {side: target_command(entries, target) for side, (target, _) in info['sides'].items()}
    if set(commands) != {'plain', 'window'}:
        fail_setup('the list names no plain or no window library')

    if args.tree:
        tree = os.path.realpath(args.tree)
        src = os.path.join(tree, 'src')
        if not os.path.isdir(src):
            fail_setup(f'{src} is no folder')
        commands = {side: (cwd, with_src(a, real_src, src)) for side, (cwd, a) in commands.items()}
        judge = Judge(src, tree, [], os.path.realpath(info['qt']), read_floors(FLOOR_TABLE))
        if args.unit:
            files = [os.path.realpath(os.path.join(src, u)) for u in args.unit]
        else:
            files = sorted(os.path.realpath(os.path.join(d, f)) for d, _, fs in os.walk(src) for f in fs)
        units = []
        for f in files:
            if not os.path.isfile(f):
                fail_setup(f'{f} is missing')
            rel = os.path.relpath(f, src).replace(os.sep, '/')
            units.append((f, 'plain' if re.match(r'^[^/]+/data/', rel) else 'window'))
    else:
        src = real_src
        judge = Judge(src, os.path.dirname(src), [build], os.path.realpath(info['qt']), read_floors(FLOOR_TABLE))
        units = []
        for side, (_, sources) in info['sides'].items():
            for s in sources:
                path = os.path.realpath(os.path.join(os.path.dirname(src), s))
                if os.path.splitext(path)[1] in ('.h', '.cpp') and not under(path, build):
                    units.append((path, side))
        units.sort()

    faults = []
    for unit, side in units:
        faults += judge.unit_faults(unit, side)

    # Sources first; then the headers no source of their folder and side reaches.
    def run(batch):
        with ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
            return list(pool.map(lambda u: (u, dependencies(commands[u[1]], u[0])), batch))

    results = run([u for u in units if not u[0].endswith('.h')])
    reached_in_folder = set()
    for (unit, side), (reached, _) in results:
        where = judge.place(unit)
        for path in reached or ():
            reached_in_folder.add((path, side, where))
    headers = [u for u in units if u[0].endswith('.h') and (u[0], u[1], judge.place(u[0])) not in reached_in_folder]
    results += run(headers)

    for (unit, side), (reached, error) in sorted(results):
        if reached is None:
            faults.append(f'{judge.shown(unit)}: the compiler cannot follow its includes: {error}')
        else:
            faults += judge.reach_faults(unit, side, reached)

    sides = {s: sum(1 for _, us in units if us == s) for s in ('window', 'plain')}
    print(f'compiled includes: {len(units)} units ({sides["window"]} window, {sides["plain"]} plain), '
          f'{len(results)} run through the compiler, {len(faults)} refused')
    for line in faults:
        print(f'  refused: {line}')
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
