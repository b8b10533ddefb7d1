# SPDX-FileCopyrightText: 2026 The Murkden developers
# SPDX-License-Identifier: MIT
"""The copies of what the tests know of the game, held to the tests' own knowledge: the texts
and places (scenes.h, as scenes.py reads it) in the installed test (debian/tests/plays, which
cannot read the tests) and in the benchmark floor (bench/floor.cpp, which has the game's window
without the game); Mesa's file names (mesa.py) in the installed test; and the application id
(MURKDEN_APP_ID) in the installed tests and the manual page. Names each copy that differs, and
fails.   copies.py SOURCE"""
import ast
import os
import re
import sys

import mesa
import scenes

# A C++ string literal, and the literals that stand next to each other, as the compiler joins
# them (u"one " u"two"_s).
LITERAL = r'u?"((?:[^"\\]|\\.)*)"'
JOINED = re.compile(rf'{LITERAL}(?:\s*{LITERAL})*')
RECT = r"\{?(\d+), (\d+), (\d+), (\d+)\}?"


def plays(path):
    """The differences of the installed test's copies: the cave's text, the window's size and
    Mesa's file names."""
    assigned = {node.targets[0].id: node.value for node in ast.parse(open(path).read()).body
                if isinstance(node, ast.Assign) and isinstance(node.targets[0], ast.Name)}
    if isinstance(assigned.get("MESA"), ast.Call):  # re.compile(r"..."): its pattern
        assigned["MESA"] = assigned["MESA"].args[0]
    copies = {name: ast.literal_eval(assigned[name]) if name in assigned else None
              for name in ("CAVE", "SIZE", "MESA")}
    expected = {"CAVE": scenes.CAVE.description, "SIZE": scenes.WINDOW_SIZE,
                "MESA": mesa.MESA.pattern}
    return [f"{path}: {name} is {copies[name]!r}, the tests' {value!r}"
            for name, value in expected.items() if copies[name] != value]


def application_id(paths):
    """The differences of the application id's copies: each file names it, and no other."""
    app_id = os.environ["MURKDEN_APP_ID"]
    differences = []
    for path in paths:
        named = set(re.findall(r"org\.murkden\.\w+", open(path).read()))
        if named != {app_id}:
            differences.append(f"{path}: the application id is {sorted(named)}, not {app_id!r}")
    return differences


def floor(path):
    """The differences of the floor's copies: its texts, the commands its Go knows, its size,
    its items' pictures and areas, and Text1 and Go where a benchmark clicks into them."""
    source = open(path).read()
    texts = {"".join(re.findall(LITERAL, found.group(0))) for found in JOINED.finditer(source)}
    differences = [f"{path}: no text is {text!r}" for text in
                   (scenes.START.description, scenes.START.prompt, scenes.CAVE.description,
                    scenes.CAVE.prompt, scenes.WINDOW_TITLE, scenes.BOX_TITLE, scenes.RAN_AWAY)
                   if text not in texts]
    differences += [f"{path}: Go knows {command!r}, which is no command of the game's"
                    for command in re.findall(rf"\btyped == {LITERAL}", source)
                    if command not in scenes.COMMAND_WORDS]
    size = re.search(r"setFixedSize\((\d+), (\d+)\)", source)
    if not size or tuple(map(int, size.groups())) != scenes.WINDOW_SIZE:
        differences.append(f"{path}: the window's size is not {scenes.WINDOW_SIZE}")
    items = [(picture, tuple(map(int, area))) for picture, *area in
             re.findall(rf'\{{u"([\w-]+\.bmp)"_s, {RECT}\}}', source)]
    expected = [(item.picture, item.area) for item in scenes.ITEMS]
    if items != expected:
        differences.append(f"{path}: the items are {items}, the game's {expected}")
    for control, point, name in (("command", scenes.TEXT1, "Text1"), ("go", scenes.GO, "Go")):
        found = re.search(rf"\b{control}->setGeometry\({RECT}\)", source)
        x, y, width, height = map(int, found.groups()) if found else (0, 0, 0, 0)
        if not (x <= point[0] < x + width and y <= point[1] < y + height):
            differences.append(f"{path}: {name}'s click point {point} is not on the floor's {name}")
    return differences


def main():
    source = sys.argv[1]
    differences = (plays(f"{source}/debian/tests/plays") + floor(f"{source}/bench/floor.cpp")
                   + application_id([f"{source}/{path}" for path in (
                       "debian/tests/installed-files", "debian/tests/plays", "docs/murkden.6")]))
    for difference in differences:
        print(difference)
    sys.exit(1 if differences else 0)


if __name__ == "__main__":
    main()
