#!/usr/bin/env python3
"""Fails when a layer reaches up or the libraries link in a circle.

Layers, lowest first: the platform targets, core, render, net, then the
client library (its folders), the updater and the settings program. A file
may include only headers of its own layer or below, and a library may link
only libraries below it; the platform targets link platform_base only. The
tools' libraries sit between: sample_world above render, the test server
above net, both below the client; the programs' libraries (the hook wiring
among them) sit above it. A folder under src/ or a library under
src/, tools/ or programs/ that has no layer here fails too, so a new one is placed.
The client's folders have an order of their own, top first (CLIENT): a
folder may include only the folders after it, so they cannot include each
other in a circle. They live under src/client, the staff tools under
src/client/staff, and the map algorithms, a library on core alone, under
src/map_algorithms at their floor (FOLDER_PATH).
Outbound packets are composed only by their builders in src/net: a file of
src/ outside it, or of programs/, that names the wire's separator or end
marker, SendData, net::packet or net/compose.h, or writes the end byte in a
literal, fails (the compiler refuses net/compose.h there too).

  check_layers.py [SOURCE_DIR]   check the tree (default: this checkout)
  check_layers.py --self-test    show that a back link and a cycle fail
"""
import os
import re
import sys

from temp_tree import make_tree

# Window events and packets on top, then the loops and drawing, the windows,
# the player's actions, and the staff tools by what they call.
CLIENT = ["mainwindow", "dispatch", "game", "gui", "actions", "quest", "editors", "mapeditor"]
STAFF = {"quest", "editors", "mapeditor"}
# The map editor's algorithms need core's records only.
MAP_ALGORITHMS = ["autotile", "autocliff"]
FOLDER_RANK = {"platform": 0, "core": 1, "render": 2, "net": 3}
FOLDER_RANK.update({f: 1.5 for f in MAP_ALGORITHMS})
FOLDER_RANK.update({f: 4 for f in CLIENT})
FOLDER_RANK.update({"updater": 4, "settings": 4})
# Where each folder is under src/; the folders between hold folders only.
FOLDER_PATH = {f: f for f in FOLDER_RANK}
FOLDER_PATH.update({f: "client/" + f for f in CLIENT})
FOLDER_PATH.update({f: "client/staff/" + f for f in STAFF})
FOLDER_PATH.update({f: "map_algorithms/" + f for f in MAP_ALGORITHMS})
CONTAINERS = {"client", "client/staff", "map_algorithms"}
# Folders of one rank that must still not include each other.
APART = [set(CLIENT), set(MAP_ALGORITHMS), {"updater"}, {"settings"}]
# Folders with an order of their own: each includes only those after it.
ORDERS = [CLIENT, MAP_ALGORITHMS]

# The tools' libraries: what tests and the play session start beside the client.
TOOL_RANK = {"httptest": 0.5, "sample_world": 2.5, "testserver": 3.5}

TARGET_RANK = {"platform_base": 0, "platform_gfx": 0.5, "platform_ui": 0.5, "platform_io": 0.5,
               "core": 1, "map_algorithms": 1.5, "render": 2, "net": 3, "client": 4, "updater": 4, "settings": 4}
TARGET_RANK.update(TOOL_RANK)
# The programs' libraries sit above the client: the vote window's web view and
# its loader, and the one wiring of the hooks (client_wiring), which only the
# programs, the benchmarks and the tests link, so nothing under src/ fills a hook.
PROGRAM_RANK = {"vote_web": 4.5, "vote_browser_loader": 4.5, "client_wiring": 5}
TARGET_RANK.update(PROGRAM_RANK)

INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z_]+)/[^"]+"', re.M)
LINK = re.compile(r"target_link_libraries\(\s*(\w+)\s+(?:PUBLIC|PRIVATE|INTERFACE)?([^)]*)\)", re.S)
LIBRARY = re.compile(r"add_library\(\s*(\w+)\s+(?:STATIC|SHARED|OBJECT)?([^)]*)\)", re.S)
CLIENT_FOLDERS = re.compile(r"set\(\s*TARVOLIS_CLIENT_FOLDERS\s+([^)]*)\)")

# What composing or sending a packet by hand takes; only src/net may.
COMPOSING = re.compile(r"\b(SendData|SEP|END)\b|\bnet::packet\b")
COMPOSER_INCLUDE = re.compile(r'^\s*#\s*include\s+"net/compose\.h"', re.M)
END_BYTE = re.compile(r"\\(?:x0*[eE][dD]|355)(?![0-9a-fA-F])")
COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)
LITERAL = re.compile(r'"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'')


def group(folder):
    for g in APART:
        if folder in g:
            return frozenset(g)
    return frozenset([folder])


def file_faults(path, folder, rank, shown):
    ranks = {**FOLDER_RANK, **TOOL_RANK}
    with open(path, encoding="utf-8", errors="replace") as f:
        text = f.read()
    faults = []
    for target in INCLUDE.findall(text):
        if target not in ranks or target == folder:
            continue
        up = ranks[target] > rank
        across = ranks[target] == rank and group(target) != group(folder)
        if up or across:
            faults.append(f"{shown}: includes {target}/ from a layer it may not reach")
        else:
            for order in ORDERS:
                if folder in order and target in order and order.index(target) < order.index(folder):
                    faults.append(f"{shown}: includes {target}/, which comes before {folder}/ in its order")
    return faults


def include_faults(src):
    faults = []
    placed = {path: folder for folder, path in FOLDER_PATH.items()}
    for here, dirs, _ in os.walk(src):
        dirs.sort()
        for d in list(dirs):
            rel = os.path.relpath(os.path.join(here, d), src).replace(os.sep, "/")
            if rel in CONTAINERS:
                continue
            dirs.remove(d)
            if rel not in placed:
                faults.append(f"src/{rel} is in no layer: add it to scripts/check_layers.py")
                continue
            folder = placed[rel]
            for root, _, files in os.walk(os.path.join(src, rel)):
                for name in files:
                    if name.endswith((".h", ".cpp")):
                        path = os.path.join(root, name)
                        faults += file_faults(path, folder, FOLDER_RANK[folder], os.path.relpath(path, src))
    return faults


def tool_faults(root):
    """The sources of the tools' libraries; their programs may reach anything."""
    faults = []
    tools = os.path.join(root, "tools")
    if not os.path.isdir(tools):
        return faults
    for folder in sorted(os.listdir(tools)):
        cmake = os.path.join(tools, folder, "CMakeLists.txt")
        if not os.path.isfile(cmake):
            continue
        with open(cmake, encoding="utf-8") as f:
            text = f.read()
        for target, sources in LIBRARY.findall(text):
            for name in sources.split():
                path = os.path.join(tools, folder, name)
                if name.endswith(".cpp") and os.path.isfile(path):
                    header = path[:-4] + ".h"
                    for p in [path] + ([header] if os.path.isfile(header) else []):
                        faults += file_faults(p, folder, TARGET_RANK.get(target, 0), os.path.relpath(p, root))
    return faults


def placement_faults(root):
    """Every library of src/, tools/ and programs/ has a layer, and the client's folders are the ones CMake adds."""
    faults = []
    for base in ("src", "tools", "programs"):
        for folder, _, files in os.walk(os.path.join(root, base)):
            if "CMakeLists.txt" not in files:
                continue
            with open(os.path.join(folder, "CMakeLists.txt"), encoding="utf-8") as f:
                text = f.read()
            for target, _ in LIBRARY.findall(text):
                if target not in TARGET_RANK:
                    faults.append(f"library {target} ({os.path.relpath(folder, root)}) is in no layer")
    top = os.path.join(root, "CMakeLists.txt")
    if os.path.isfile(top):
        with open(top, encoding="utf-8") as f:
            m = CLIENT_FOLDERS.search(f.read())
        if m and [f.split("/")[-1] for f in m.group(1).split()] != CLIENT:
            faults.append("TARVOLIS_CLIENT_FOLDERS and the check's client folders differ")
    return faults


def packet_faults(root):
    """No packet is composed or sent by hand outside src/net: every one has its builder there."""
    faults = []
    net = os.path.join(root, "src", "net")
    for base in ("src", "programs"):
        for folder, dirs, files in os.walk(os.path.join(root, base)):
            dirs.sort()
            if os.path.abspath(folder).startswith(os.path.abspath(net)):
                continue
            for name in sorted(files):
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.join(folder, name)
                with open(path, encoding="utf-8", errors="replace") as f:
                    text = f.read()
                shown = os.path.relpath(path, root)
                code = COMMENT.sub(" ", text)
                words = COMPOSING.search(LITERAL.sub('""', code))
                if words or COMPOSER_INCLUDE.search(text) or END_BYTE.search(code):
                    what = words.group(0) if words else "the end byte" if END_BYTE.search(code) else "net/compose.h"
                    faults.append(f"{shown}: composes or sends a packet itself ({what}): call its builder in src/net")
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
    return (include_faults(os.path.join(root, "src")) + tool_faults(root) + placement_faults(root) +
            packet_faults(root) + link_faults(link_graph(root)))


def self_test():
    def tree(files):
        return make_tree(files, "layers-")

    clean = {
        "src/core/a.cpp": '#include "platform/text.h"\n',
        "src/net/b.cpp": '#include "core/modTypes.h"\n',
        "src/client/dispatch/c.cpp": '#include "game/menu_layout.h"\n#include "net/modClientTCP.h"\n',
        "src/client/mainwindow/d.cpp": '#include "dispatch/modHandleData.h"\n#include "actions/key_actions.h"\n',
        "src/core/CMakeLists.txt": "target_link_libraries(core PUBLIC platform_base)\n",
        "src/net/CMakeLists.txt": "target_link_libraries(net PUBLIC core platform_base)\n",
    }
    cases = [
        ("a clean tree", {}, False),
        ("core including the net layer", {"src/core/a.cpp": '#include "net/modClientTCP.h"\n'}, True),
        ("the updater including the client", {"src/updater/u.cpp": '#include "game/menu_layout.h"\n'}, True),
        ("net linking the client", {"src/net/CMakeLists.txt": "target_link_libraries(net PUBLIC client core)\n"}, True),
        ("a link circle", {"src/core/CMakeLists.txt": "target_link_libraries(core PUBLIC net)\n"}, True),
        ("the windows including the loops", {"src/client/gui/w.cpp": '#include "game/game_loop.h"\n'}, True),
        ("the player's actions including the main window",
         {"src/client/actions/k.cpp": '#include "mainwindow/keyboard_events.h"\n'}, True),
        ("a circle between client folders",
         {"src/client/game/g.cpp": '#include "dispatch/modHandleData.h"\n'}, True),
        ("a folder in no layer", {"src/newthing/n.cpp": "int n;\n"}, True),
        ("a client folder outside the client's folder", {"src/gui/w.cpp": "int w;\n"}, True),
        ("the map algorithms on core",
         {"src/map_algorithms/autocliff/a.cpp": '#include "core/modTypes.h"\n'
                                               '#include "autocliff/editor_grid.h"\n'}, False),
        ("the map algorithms under the staff tools' folder",
         {"src/client/staff/map_algorithms/autocliff/a.cpp": '#include "core/modTypes.h"\n'}, True),
        ("the map algorithms including the map editor",
         {"src/map_algorithms/autotile/t.cpp": '#include "mapeditor/map_editor.h"\n'}, True),
        ("the map algorithms including the renderer",
         {"src/map_algorithms/autotile/t.cpp": '#include "render/modQuads.h"\n'}, True),
        ("the map algorithms linking widgets",
         {"src/map_algorithms/CMakeLists.txt": "add_library(map_algorithms STATIC a.cpp)\n"
                                              "target_link_libraries(map_algorithms PUBLIC client core)\n"},
         True),
        ("the test server linking the client",
         {"tools/testserver/CMakeLists.txt": "add_library(testserver STATIC t.cpp)\n"
                                             "target_link_libraries(testserver PUBLIC client net)\n"}, True),
        ("a tool library including the client",
         {"tools/testserver/CMakeLists.txt": "add_library(testserver STATIC t.cpp)\n",
          "tools/testserver/t.cpp": '#include "game/menu_layout.h"\n'}, True),
        ("a library in no layer", {"tools/x/CMakeLists.txt": "add_library(xlib STATIC x.cpp)\n"}, True),
        ("the programs' hook wiring", {"programs/CMakeLists.txt": "add_library(client_wiring STATIC w.cpp)\n"
                                                                  "target_link_libraries(client_wiring PUBLIC client)\n"},
         False),
        ("the client linking the hook wiring",
         {"src/client/mainwindow/CMakeLists.txt": "target_link_libraries(client PUBLIC client_wiring net)\n"}, True),
        ("a program library in no layer", {"programs/CMakeLists.txt": "add_library(newlib STATIC n.cpp)\n"}, True),
        ("a builder composing its packet in net",
         {"src/net/b.cpp": '#include "net/compose.h"\nvoid SendX() { SendData(net::packet("x", {})); }\n'}, False),
        ("a window composing a packet", {"src/client/gui/w.cpp": 'void f() { SendData(net::packet("buy", {})); }\n'},
         True),
        ("a window joining fields with the markers",
         {"src/client/gui/w.cpp": 'void f() { std::string p = "savechar" + SEP + "1" + END; }\n'}, True),
        ("a layer below net writing the end byte",
         {"src/render/a.cpp": 'const std::string p = "36" + std::string(1, \'\\xED\');\n'}, True),
        ("a program handing a hook the sender", {"programs/w.cpp": "void fill() { hook = &SendData; }\n"}, True),
        ("a window including the composer", {"src/client/gui/w.cpp": '#include "net/compose.h"\n'}, True),
        ("the markers named in a comment or a text",
         {"src/client/gui/w.cpp": '// SendData lets events in after SEP and END\nconst char* t = "END";\n'}, False),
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
