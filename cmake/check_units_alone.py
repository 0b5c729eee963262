#!/usr/bin/env python3
"""Checks that every header and every source of the source folders compiles
on its own, not only inside its merged (unity) unit, for a small part of the
cost of compiling each alone.

A unit that compiles inside the build but not alone uses something that it
does not include itself and that came before it: for a source, from the
sources before it in its merged unit (the build's Unity/unity_*.cxx files
list them); for a header, from whatever its includers included first. So a
unit is compiled alone (-fsyntax-only) when what could have come before it
holds a header that the unit does not include, at any depth, and that the
unit names: the header's file name without its extension (case aside) is a
word of the unit's code (comments, strings and include lines left out),
for example "Product" in `release->product->id` or "make_shared". A source
that follows a source whose text leaks names to it (a using-directive, a
namespace alias, a macro) is compiled alone too. Sources first in their
merged unit, and all sources of a build without merged units, are compiled
alone by the build itself (the optimised build: the sanitizer trees give the
libraries a precompiled header of standard headers first).

The includes are found by reading the files: quoted includes are followed
through the project, bracketed ones are taken by name. A header whose name
says nothing of what it declares ("cstring", "unistd") is never a reason.

check_units_alone.py <c++ compiler> <source dir> <build dir> [jobs] [--list | --all]
--list prints the units it would compile, with the reason, instead of
compiling them; --all compiles every unit alone (slow: about a second of
processor time for each of some nine hundred units).
"""

import concurrent.futures
import glob
import os
import re
import subprocess
import sys

FOLDERS = ("common", "headers", "installer", "httpd", "web_ui", "messages")
FLAGS = ["-std=c++17", "-fsyntax-only", "-Wall", "-Wextra", "-Werror", "-DTIXML_USE_STL"]
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
# Comments, string and character literals, and whole include lines.
NOT_CODE = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'|^\s*#\s*include[^\n]*',
                      re.S | re.M)
WORD = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")
# File-scope text of a source that would reach the sources after it.
LEAKS = re.compile(r"^(?:using\s+namespace\b|namespace\s+(\w+)\s*=|#\s*define\s+(\w+))", re.M)
UNITY_INCLUDE = re.compile(r'^#include "([^"]+)"', re.M)


def read(path):
    with open(path, encoding="utf-8", errors="replace") as text:
        return text.read()


def units(source_dir):
    found = []
    for folder in FOLDERS:
        for base, _, files in os.walk(os.path.join(source_dir, folder)):
            for name in files:
                if name.endswith((".h", ".cpp")):
                    found.append(os.path.join(base, name))
    return sorted(found)


class Includes:
    """What each project file includes, at any depth: project files by
    path, library headers by their bracketed name."""

    def __init__(self, source_dir, build_dir):
        self.roots = [source_dir, os.path.join(build_dir, "generated")]
        self.direct = {}
        self.closures = {}

    def resolve(self, name, including):
        for root in [os.path.dirname(including)] + self.roots:
            path = os.path.normpath(os.path.join(root, name))
            if os.path.isfile(path):
                return path
        return None

    def read(self, path):
        if path not in self.direct:
            resolved = []
            for kind, name in INCLUDE.findall(read(path)):
                project = self.resolve(name, path) if kind == '"' else None
                resolved.append(project if project else "<%s>" % name)
            self.direct[path] = resolved
        return self.direct[path]

    def closure(self, path):
        if path not in self.closures:
            seen = set()
            stack = [path]
            while stack:
                for included in self.read(stack.pop()):
                    if included not in seen and included != path:
                        seen.add(included)
                        if not included.startswith("<"):
                            stack.append(included)
            self.closures[path] = frozenset(seen)
        return self.closures[path]


MACRO = re.compile(r"^\s*#\s*define\s+(\w+)\(", re.M)
FORWARD = re.compile(r"^\s*(?:class|struct)\s+(\w+)\s*;", re.M)


# File names that say nothing of what their header declares.
KEYWORDS = {"if", "in", "new", "types", "time", "string", "signal", "memory", "limits", "ios"}


def stem(header):
    return os.path.basename(header.strip("<>")).split(".")[0]


def names(header, code, used):
    """Whether code (with its words in used) names what header declares: a
    project header by its file name, a standard one as std::name, a Boost
    one as ...::name, a system one by a name of three letters or more."""
    name = stem(header)
    if name in KEYWORDS or len(name) < 3:
        return False
    if not header.startswith("<"):
        return name in used or any(macro in used for macro in MACRO.findall(read(header)))
    inner = header.strip("<>")
    if "/" not in inner and "." not in inner:
        return re.search(r"\bstd::%s\b" % re.escape(name), code) is not None
    if inner.startswith("boost/"):
        return re.search(r"::%s\b" % re.escape(name), code) is not None
    return name in used


def code(path):
    return NOT_CODE.sub(" ", read(path))


def leaks_to(source, used):
    """Whether source leaks a name that used holds (any for a using-directive)."""
    for match in LEAKS.finditer(read(source)):
        name = match.group(1) or match.group(2)
        if name is None or name in used:
            return True
    return False


def merged_units(build_dir):
    """The sources before each source in its merged unit."""
    before = {}
    pattern = os.path.join(build_dir, "**", "CMakeFiles", "*.dir", "Unity", "unity_*.cxx")
    for unity in glob.glob(pattern, recursive=True):
        if os.sep + "tests" + os.sep in os.path.relpath(unity, build_dir):
            continue
        members = [os.path.normpath(m) for m in UNITY_INCLUDE.findall(read(unity))]
        for index, member in enumerate(members):
            before[member] = members[:index]
    return before


class Earlier:
    """What the build may have read before a unit: for a source, the sources
    before it in its merged unit with what they include; for a header, in
    every file that includes it, the includes above it with what they
    include, and what may come before that file."""

    def __init__(self, includes, before, paths):
        self.includes = includes
        self.before = before
        self.includers = {}
        for path in paths:
            for index, included in enumerate(includes.read(path)):
                self.includers.setdefault(included, []).append((path, index))
        self.known = {}

    def of(self, path):
        if path in self.known:
            return self.known[path]
        self.known[path] = set()  # an include cycle adds nothing
        found = set()
        if path.endswith(".cpp"):
            for source in self.before.get(path, []):
                found |= self.includes.closure(source)
        else:
            for includer, index in self.includers.get(path, []):
                for included in self.includes.read(includer)[:index]:
                    found.add(included)
                    if not included.startswith("<"):
                        found |= self.includes.closure(included)
                found |= self.of(includer)
        self.known[path] = found
        return found


def suspects(source_dir, build_dir):
    """The units to compile alone, each with the reason."""
    includes = Includes(source_dir, build_dir)
    paths = units(source_dir)
    before = merged_units(build_dir)
    earlier = Earlier(includes, before, paths)
    chosen = {}
    for path in paths:
        own = includes.closure(path)
        text = code(path)
        named = set(WORD.findall(text))
        if path.endswith(".cpp"):
            leaking = [p for p in before.get(path, []) if leaks_to(p, named)]
            if leaking:
                chosen[path] = "follows " + os.path.relpath(leaking[0], source_dir)
                continue
        # A class declared ahead may be named without its header, but not
        # used: "product->id" in release->product->id needs the whole class,
        # and so does a member reached through an accessor, getBuild()->flag.
        ahead = set()
        for header in own | {path}:
            if not header.startswith("<"):
                ahead |= set(FORWARD.findall(read(header)))
        for header in sorted(earlier.of(path) - own - {path}):
            name = stem(header)
            if name in ahead:
                member = r"\w*%s\w*\s*(?:\(\s*\))?\s*(?:->|\.)\s*\w" % re.escape(name.lower())
                nested = r"\b%s::" % re.escape(name)
                used = (re.search(member, text, re.I) or re.search(nested, text)) is not None
            else:
                used = names(header, text, named)
            if used:
                shown = header if header.startswith("<") else os.path.relpath(header, source_dir)
                chosen[path] = "names " + shown
                break
    return len(paths), chosen


def compile_alone(compiler, source_dir, build_dir, path):
    command = [compiler] + FLAGS + ["-I" + source_dir, "-I" + os.path.join(build_dir, "generated"),
                                    "-x", "c++", "-"]
    result = subprocess.run(command, input='#include "%s"\n' % path, capture_output=True,
                            text=True)
    return result.returncode == 0, result.stdout + result.stderr


def main(argv):
    listing = "--list" in argv
    every = "--all" in argv
    argv = [arg for arg in argv if arg not in ("--list", "--all")]
    compiler, source_dir, build_dir = argv[1:4]
    jobs = int(argv[4]) if len(argv) > 4 else os.cpu_count()
    source_dir = os.path.abspath(source_dir)
    build_dir = os.path.abspath(build_dir)
    count, chosen = suspects(source_dir, build_dir)
    if every:
        chosen = {path: chosen.get(path, "all") for path in units(source_dir)}
    if listing:
        for path, reason in sorted(chosen.items()):
            print("%s: %s" % (os.path.relpath(path, source_dir), reason))
        print("%d of %d units to compile alone" % (len(chosen), count))
        return 0
    paths = sorted(chosen)
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        results = list(pool.map(lambda p: compile_alone(compiler, source_dir, build_dir, p), paths))
    failed = [(path, output) for path, (passed, output) in zip(paths, results) if not passed]
    if failed:
        print("Units that do not compile alone:")
        for path, output in failed:
            print("== %s (%s)" % (os.path.relpath(path, source_dir), chosen[path]))
            print("\n".join(output.splitlines()[:20]))
        return 1
    print("Each of the %d units compiles alone: %d compiled alone here; the others name "
          "nothing that only what comes before them in the build brings." % (count, len(paths)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
