# SPDX-FileCopyrightText: 2026 The Murkden developers
# SPDX-License-Identifier: MIT
"""Which of Mesa's OpenGL drivers a process has loaded, read from its own mappings: the tests
hold that the game loads none, the benchmarks say which program did."""
import re

# Mesa's EGL and GLX vendor libraries, its shared dispatch table, and its drivers, in the dri
# folder or (from Mesa 24 on) libgallium.
MESA = re.compile(r"/libEGL_mesa|/libGLX_mesa|/libglapi|/libgallium|/dri/")


def mesa_drivers(pid):
    """The files of Mesa's that are mapped into the process, sorted."""
    with open(f"/proc/{pid}/maps") as maps:
        return sorted({line.split(None, 5)[-1].strip() for line in maps if MESA.search(line)})
