#!/usr/bin/env python3
"""Lists what the client does not do yet, with file and line:

- the stand-ins: a routine defined right under a "// stand-in: <what it
  sets now>" line, the one way a stand-in is marked;
- the packet names whose row in the packet table has no handler (nullptr);
- the press-cascade rows, 1 to PressCascadeRows, that the cascade's table
  {N, "name", &fn} in src/client/mainwindow/mouse_down.cpp does not hold.

It fails on what would make the lists wrong: a marker with no definition under
it, a stand-in marked another way, a table it cannot read, a press row outside
the cascade or held twice.

  stand_ins.py [SOURCE_DIR]   list them (default: this checkout)
  stand_ins.py --self-test    show on a small tree that each kind is found
"""
import os
import re
import sys

from temp_tree import make_tree

MARKER = re.compile(r"^\s*// stand-in: (.+?)\s*$")
OLD_MARKS = [re.compile(r"//.*\bStand-ins? until\b"), re.compile(r"//.*\bNot built yet\b")]
NAME = re.compile(r"([A-Za-z_]\w*(?:::~?\w+)*)\s*\(")
NAMESPACE_OPEN = re.compile(r"^\s*namespace\s*([\w:]*)\s*\{\s*$")
NAMESPACE_CLOSE = re.compile(r"^\s*\}\s*//\s*namespace\b")

PACKET_FILE = "src/client/dispatch/modHandleData.cpp"
PACKET_ROW = re.compile(r'\{"([^"]+)",\s*(\w+)\}')
CASCADE_HEADER = "src/client/mainwindow/mouse_down.h"
CASCADE_FILE = "src/client/mainwindow/mouse_down.cpp"
CASCADE_COUNT = re.compile(r"\bPressCascadeRows\s*=\s*(\d+)")
CASCADE_ROW = re.compile(r'\{\s*(\d+)\s*,\s*"[^"]*"\s*,\s*&[\w:]+\s*\}')
# The platform stands in for the Windows services the system was written
# against, a different kind of stand-in, so that folder is not searched.
SKIPPED = {os.path.join("src", "platform")}


def read_lines(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read().splitlines()


def sources(root):
    for base in ("src", "programs"):
        top = os.path.join(root, base)
        for folder, dirs, files in os.walk(top):
            dirs.sort()
            if os.path.relpath(folder, root) in SKIPPED:
                dirs[:] = []
                continue
            for name in sorted(files):
                if name.endswith((".cpp", ".h")):
                    path = os.path.join(folder, name)
                    yield path, os.path.relpath(path, root)


def stand_ins(root):
    found, faults = [], []
    for path, shown in sources(root):
        lines = read_lines(path)
        spaces = []
        for i, line in enumerate(lines):
            opened = NAMESPACE_OPEN.match(line)
            if opened:
                spaces.append(opened.group(1))
            elif NAMESPACE_CLOSE.match(line) and spaces:
                spaces.pop()
            if any(p.search(line) for p in OLD_MARKS):
                faults.append(f"{shown}:{i + 1}: a stand-in marked another way: write '// stand-in: ...' over it")
            marker = MARKER.match(line)
            if not marker:
                continue
            name = NAME.search(lines[i + 1]) if i + 1 < len(lines) else None
            if not name:
                faults.append(f"{shown}:{i + 1}: a stand-in marker with no definition on the next line")
                continue
            qualified = "::".join([s for s in spaces if s] + [name.group(1)])
            found.append((shown, i + 1, qualified, marker.group(1)))
    return found, faults


def unhandled_packets(root):
    path = os.path.join(root, PACKET_FILE)
    if not os.path.isfile(path):
        return [], [f"{PACKET_FILE}: not found"]
    found, rows = [], 0
    for i, line in enumerate(read_lines(path)):
        for name, handler in PACKET_ROW.findall(line):
            rows += 1
            if handler == "nullptr":
                found.append((PACKET_FILE, i + 1, name))
    if rows == 0:
        return [], [f"{PACKET_FILE}: no packet rows {{\"name\", handler}} found"]
    return found, []


def missing_press_rows(root):
    faults = []
    header = os.path.join(root, CASCADE_HEADER)
    count = None
    if os.path.isfile(header):
        for i, line in enumerate(read_lines(header)):
            m = CASCADE_COUNT.search(line)
            if m:
                count, count_line = int(m.group(1)), i + 1
    if count is None:
        return [], 0, [f"{CASCADE_HEADER}: PressCascadeRows not found"]

    held = {}

    def take(shown, number, row):
        if row == 0:
            return  # a window with no press of its own
        if row > count:
            faults.append(f"{shown}:{number}: press row {row} is beyond PressCascadeRows ({count})")
        elif row in held:
            faults.append(f"{shown}:{number}: press row {row} is held by {held[row]} too")
        else:
            held[row] = f"{shown}:{number}"

    cascade = os.path.join(root, CASCADE_FILE)
    cascade_rows = 0
    if os.path.isfile(cascade):
        for i, line in enumerate(read_lines(cascade)):
            for row in CASCADE_ROW.findall(line):
                cascade_rows += 1
                take(CASCADE_FILE, i + 1, int(row))
    if cascade_rows == 0:
        faults.append(f"{CASCADE_FILE}: no cascade rows {{N, \"name\", &fn}} found")
    missing = [(CASCADE_HEADER, count_line, row) for row in range(1, count + 1) if row not in held]
    return missing, count, faults


def survey(root):
    found, faults = stand_ins(root)
    packets, more = unhandled_packets(root)
    faults += more
    rows, count, more = missing_press_rows(root)
    faults += more
    return found, packets, rows, count, faults


def report(root):
    found, packets, rows, count, faults = survey(root)
    print(f"Stand-ins ({len(found)}):")
    for shown, line, name, what in found:
        print(f"  {shown}:{line}: {name}: {what}")
    print(f"\nPackets without a handler ({len(packets)}):")
    for shown, line, name in packets:
        print(f"  {shown}:{line}: {name}")
    print(f"\nPress-cascade rows not built ({len(rows)} of {count}):")
    for shown, line, row in rows:
        print(f"  {shown}:{line}: row {row}")
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


def self_test():
    def tree(files):
        return make_tree(files, "stand-ins-")

    clean = {
        "src/render/a.cpp": "// Real.\nvoid Real() {}\n\n// stand-in: nothing is drawn\nvoid DrawThing(int32_t) {}\n",
        "src/client/staff/quest/p.cpp": "namespace frmPanel {\nbool Visible = false;\n// stand-in: sets only Visible\n"
                           "void Show() { Visible = true; }\n}  // namespace frmPanel\n",
        "src/client/actions/f.cpp": "// stand-in: every text passes\nstd::string Filter(const std::string& t) { return t; }\n",
        "src/platform/w.cpp": "// Stand-in until the platform has it.\nvoid Windowsy() {}\n",
        PACKET_FILE: '    {"first", onFirst},\n    {"second", nullptr},\n    {"third", ignorePacket},\n',
        CASCADE_HEADER: "inline constexpr int PressCascadeRows = 5;\n",
        CASCADE_FILE: '    {1, "held", &held},\n    {3, "bag", &gui::pressBag},\n    {4, "menu", &menu},\n',
    }
    found, packets, rows, count, faults = survey(tree(clean))
    ok = True

    def expect(what, got, wanted):
        nonlocal ok
        if got != wanted:
            ok = False
            print(f"self-test: {what}: expected {wanted}, got {got}")
        else:
            print(f"self-test: {what}: {got}")

    expect("the stand-ins", [(s, line, name) for s, line, name, _ in found],
           [("src/client/actions/f.cpp", 1, "Filter"), ("src/client/staff/quest/p.cpp", 3, "frmPanel::Show"),
            ("src/render/a.cpp", 4, "DrawThing")])
    expect("what a stand-in sets", found[0][3] if found else None, "every text passes")
    expect("the packets without a handler", packets, [(PACKET_FILE, 2, "second")])
    expect("the press rows not built", [row for _, _, row in rows], [2, 5])
    expect("the clean tree's faults", faults, [])

    cases = [
        ("a marker with no definition under it", {"src/client/game/g.cpp": "// stand-in: nothing\n\nvoid G() {}\n"}),
        ("a stand-in marked the old way", {"src/client/game/g.cpp": "// Stand-in until it is built: nothing.\nvoid G() {}\n"}),
        ("a header saying not built yet", {"src/client/game/g.h": "// Not built yet: changes nothing.\nvoid G();\n"}),
        ("a press row beyond the cascade", {CASCADE_FILE: clean[CASCADE_FILE] + '    {6, "late", &late},\n'}),
        ("a press row held twice", {CASCADE_FILE: clean[CASCADE_FILE] + '    {4, "again", &gui::again},\n'}),
        ("a packet table it cannot read", {PACKET_FILE: "constexpr auto Table = makeTable();\n"}),
        ("a cascade it cannot read", {CASCADE_FILE: "const PressBlock Cascade[] = {};\n"}),
        ("no cascade size", {CASCADE_HEADER: "// no constant\n"}),
    ]
    for what, change in cases:
        faults = survey(tree({**clean, **change}))[4]
        if not faults:
            ok = False
            print(f"self-test: {what}: expected a fault, got none")
        else:
            print(f"self-test: {what}: refused: {faults[0]}")
    return 0 if ok else 1


def main():
    if sys.argv[1:] == ["--self-test"]:
        return self_test()
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    return report(root)


if __name__ == "__main__":
    sys.exit(main())
