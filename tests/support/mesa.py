# SPDX-FileCopyrightText: 2026 The Murkden developers
# SPDX-License-Identifier: MIT
"""The files that a process has loaded, read from its own mappings, and which of them are Mesa's
OpenGL drivers: the tests hold that the game loads none, the benchmarks say which program did."""
import re

# Mesa's EGL and GLX vendor libraries, its shared dispatch table, and its drivers, in the dri
# folder or (from Mesa 24 on) libgallium.
MESA = re.compile(r"/libEGL_mesa|/libGLX_mesa|/libglapi|/libgallium|/dri/")


def mapped(pid):
    """The files mapped into the process."""
    with open(f"/proc/{pid}/maps") as maps:
        return {line.split(None, 5)[-1].strip() for line in maps}


def mesa_drivers(pid):
    """The files of Mesa's that are mapped into the process, sorted."""
    return sorted(name for name in mapped(pid) if MESA.search(name))
