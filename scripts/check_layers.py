#!/usr/bin/env python3
"""Fails when a layer reaches up or the libraries link in a circle.

Layers, lowest first: the platform targets, core, render, net, then the
client library (its folders), the updater and the settings program. A file
may include only headers of its own layer or below, and a library may link
only libraries below it; the platform targets link platform_base only.

  check_layers.py [SOURCE_DIR]   check the tree (default: this checkout)
  check_layers.py --self-test    show that a back link and a cycle fail
"""
import os
import re
import sys
import tempfile

CLIENT = ["dispatch", "game", "mainwindow", "actions", "gui", "mapeditor", "autotile", "autocliff", "editors", "quest"]
FOLDER_RANK = {"platform": 0, "core": 1, "render": 2, "net": 3}
FOLDER_RANK.update({f: 4 for f in CLIENT})
FOLDER_RANK.update({"updater": 4, "settings": 4})
# Folders of one rank that must still not include each other.
APART = [set(CLIENT), {"updater"}, {"settings"}]

TARGET_RANK = {"platform_base": 0, "platform_gfx": 0.5, "platform_ui": 0.5, "platform_io": 0.5,
               "core": 1, "render": 2, "net": 3, "client": 4, "updater": 4, "settings": 4}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z_]+)/[^"]+"', re.M)
LINK = re.compile(r"target_link_libraries\(\s*(\w+)\s+(?:PUBLIC|PRIVATE|INTERFACE)?([^)]*)\)", re.S)


def group(folder):
    for g in APART:
        if folder in g:
            return frozenset(g)
    return frozenset([folder])


def include_faults(src):
    faults = []
    for folder in sorted(os.listdir(src)):
        if folder not in FOLDER_RANK:
            continue
        for root, _, files in os.walk(os.path.join(src, folder)):
            for name in files:
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.join(root, name)
                with open(path, encoding="utf-8", errors="replace") as f:
                    text = f.read()
                for target in INCLUDE.findall(text):
                    if target not in FOLDER_RANK or target == folder:
                        continue
                    up = FOLDER_RANK[target] > FOLDER_RANK[folder]
                    across = FOLDER_RANK[target] == FOLDER_RANK[folder] and group(target) != group(folder)
                    if up or across:
                        faults.append(f"{os.path.relpath(path, src)}: includes {target}/ from a layer it may not reach")
    return faults


def link_graph(root):
    graph = {}
    for folder, _, files in os.walk(root):
        if "CMakeLists.txt" not in files or os.sep + "build" in folder:
            continue
        with open(os.path.join(folder, "CMakeLists.txt"), encoding="utf-8") as f:
            text = f.read()
        for target, libs in LINK.findall(text):
            if target in TARGET_RANK:
                words = [w for w in libs.split() if w not in ("PUBLIC", "PRIVATE", "INTERFACE")]
                graph.setdefault(target, set()).update(w for w in words if w in TARGET_RANK)
    return graph


def link_faults(graph):
    faults = []
    for target, libs in sorted(graph.items()):
        for lib in sorted(libs):
            if TARGET_RANK[lib] >= TARGET_RANK[target] and lib != target:
                faults.append(f"library {target} links {lib}, which is not below it")
    # A cycle, however it is closed.
    state = {}

    def visit(node, path):
        state[node] = "open"
        for nxt in sorted(graph.get(node, ())):
            if state.get(nxt) == "open":
                faults.append("libraries link in a circle: " + " -> ".join(path[path.index(nxt):] + [nxt]))
            elif nxt not in state:
                visit(nxt, path + [nxt])
        state[node] = "done"

    for node in sorted(graph):
        if node not in state:
            visit(node, [node])
    return faults


def check(root):
    return include_faults(os.path.join(root, "src")) + link_faults(link_graph(root))


def self_test():
    def tree(files):
        root = tempfile.mkdtemp(prefix="layers-")
        for rel, text in files.items():
            path = os.path.join(root, rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
        return root

    clean = {
        "src/core/a.cpp": '#include "platform/text.h"\n',
        "src/net/b.cpp": '#include "core/modTypes.h"\n',
        "src/game/c.cpp": '#include "dispatch/modHandleData.h"\n#include "net/modClientTCP.h"\n',
        "src/core/CMakeLists.txt": "target_link_libraries(core PUBLIC platform_base)\n",
        "src/net/CMakeLists.txt": "target_link_libraries(net PUBLIC core platform_base)\n",
    }
    cases = [
        ("a clean tree", {}, False),
        ("core including the net layer", {"src/core/a.cpp": '#include "net/modClientTCP.h"\n'}, True),
        ("the updater including the client", {"src/updater/u.cpp": '#include "game/menu_layout.h"\n'}, True),
        ("net linking the client", {"src/net/CMakeLists.txt": "target_link_libraries(net PUBLIC client core)\n"}, True),
        ("a link circle", {"src/core/CMakeLists.txt": "target_link_libraries(core PUBLIC net)\n"}, True),
    ]
    ok = True
    for what, change, should_fail in cases:
        faults = check(tree({**clean, **change}))
        if bool(faults) != should_fail:
            ok = False
            print(f"self-test: {what}: expected {'a fault' if should_fail else 'none'}, got {faults}")
        else:
            print(f"self-test: {what}: {'refused: ' + faults[0] if faults else 'passes'}")
    return 0 if ok else 1


def main():
    if sys.argv[1:] == ["--self-test"]:
        return self_test()
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    faults = check(root)
    for fault in faults:
        print(fault)
    if not faults:
        print("layers point down only")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
