#!/usr/bin/env python3
"""Proves the layering the build declares.

The configure step writes one line per library and executable of src/, platform/ and apps/ (see
orrin_record_layer in cmake/OrrinTargets.cmake): its name, folder, kind, public include folders and the
targets it links. This check fails, naming the file and line, on
  - an #include "..." whose header belongs to a library that the including library does not link,
  - a link between libraries of ours that no include of the linking library uses,
  - a Lua header included anywhere but in platform/corlib,
and fails on any cycle among the libraries.

Usage: check-layers.py <source dir> <layers file>
"""

import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')
LUA_HEADERS = {"lua.h", "lualib.h", "lauxlib.h", "luaconf.h", "lua.hpp"}
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".def", ".inl")
SCANNED_ROOTS = ("src", "apps", "platform")


class Target:
    def __init__(self, line):
        name, folder, kind, includes, links = line.rstrip("\n").split("|")
        self.name = name
        self.folder = folder
        self.kind = kind
        self.includes = [i for i in includes.split(";") if i]
        self.links = [d for d in links.split(";") if d]


def read_targets(path):
    with open(path, encoding="utf-8") as f:
        return {t.name: t for t in map(Target, f) if t.name}


def find_cycle(targets):
    """The first cycle among the targets' links, as a list of names, or None."""
    state = {}
    stack = []

    def visit(name):
        state[name] = "open"
        stack.append(name)
        for dep in targets[name].links:
            if dep not in targets:
                continue
            if state.get(dep) == "open":
                return stack[stack.index(dep):] + [dep]
            if dep not in state:
                cycle = visit(dep)
                if cycle:
                    return cycle
        stack.pop()
        state[name] = "done"
        return None

    for name in sorted(targets):
        if name not in state:
            cycle = visit(name)
            if cycle:
                return cycle
    return None


def main(source, layers):
    targets = read_targets(layers)
    errors = []

    cycle = find_cycle(targets)
    if cycle:
        errors.append("cycle among libraries: " + " -> ".join(cycle))

    # A file belongs to the targets of the nearest folder above it that has targets: a folder with a
    # library of its own is never part of the enclosing one. Interface libraries provide headers only where
    # they name include folders (the corlib headers); the umbrellas provide nothing of their own.
    providers = {}
    for t in targets.values():
        if t.kind != "INTERFACE" or t.includes:
            providers.setdefault(t.folder, []).append(t)

    def owners(rel):
        folder = os.path.dirname(rel)
        while True:
            if folder in providers:
                return providers[folder]
            if not folder:
                return []
            folder = os.path.dirname(folder)

    def owner(rel):
        built = [t for t in owners(rel) if t.kind != "INTERFACE"]
        return built[0] if built else None

    roots = []
    for t in targets.values():
        for inc in t.includes:
            roots.append(os.path.relpath(inc, source))
    roots = sorted(set(roots), key=len, reverse=True)

    def resolve(rel_file, header):
        candidates = [os.path.join(os.path.dirname(rel_file), header)]
        candidates += [os.path.join(root, header) for root in roots]
        user = owner(rel_file)
        if user is not None:
            candidates.append(os.path.join(user.folder, header))
        for c in candidates:
            c = os.path.normpath(c)
            if os.path.isfile(os.path.join(source, c)):
                return c
        return None

    def closure(name, seen=None):
        """Everything a target reaches: interface libraries stand for what they link."""
        seen = set() if seen is None else seen
        for dep in targets[name].links:
            if dep in targets and dep not in seen:
                seen.add(dep)
                closure(dep, seen)
        return seen

    def direct(name):
        """A library's own links, with interface libraries of ours expanded."""
        out = set()
        for dep in targets[name].links:
            if dep in targets:
                out.add(dep)
                if targets[dep].kind == "INTERFACE":
                    out |= closure(dep)
        return out

    used = {name: set() for name in targets}
    for top in SCANNED_ROOTS:
        for folder, dirs, files in os.walk(os.path.join(source, top)):
            dirs[:] = sorted(d for d in dirs if not d.startswith("."))
            for file in sorted(files):
                if not file.endswith(SOURCE_SUFFIXES):
                    continue
                rel = os.path.relpath(os.path.join(folder, file), source)
                user = owner(rel)
                allowed = None
                if user is not None:
                    allowed = closure(user.name) if user.kind == "EXECUTABLE" else direct(user.name)
                with open(os.path.join(source, rel), encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if not m:
                            continue
                        header = m.group(2)
                        if os.path.basename(header) in LUA_HEADERS and not rel.startswith("platform/corlib/"):
                            errors.append(f"{rel}:{number}: includes the Lua header {header} outside corlib")
                            continue
                        if m.group(1) != '"' or user is None:
                            continue
                        found = resolve(rel, header)
                        if found is None:
                            continue
                        offered = owners(found)
                        if not offered or user in offered:
                            continue
                        for provider in offered:
                            used[user.name].add(provider.name)
                        if not any(provider.name in allowed for provider in offered):
                            names = " or ".join(provider.name for provider in offered)
                            errors.append(f"{rel}:{number}: includes {header} of {names}, "
                                          f"which {user.name} does not link")

    for t in sorted(targets.values(), key=lambda t: t.name):
        if t.kind != "STATIC":
            continue
        for dep in t.links:
            if dep in targets and targets[dep].kind == "STATIC" and dep not in used[t.name]:
                errors.append(f"{t.folder}/CMakeLists.txt: {t.name} links {dep} but includes nothing of it")

    for e in errors:
        print(e)
    if errors:
        print(f"layering broken: {len(errors)} finding(s)")
        return 1
    print(f"layering holds: {len(targets)} targets, no cycle")
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(os.path.abspath(sys.argv[1]), sys.argv[2]))
