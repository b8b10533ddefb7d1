#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Murkden developers
# SPDX-License-Identifier: MIT
"""The package's own tests (debian/tests) can fail: each runs against a staged install of this
build, as the package lays it out, and passes on it, and fails on one made wrong for it: a game
that ends with status 1 when its window is closed, one whose window has another size (twice it,
or a quarter more), one whose window shows without its frame on Wayland, one that never acts on
Go, one whose raster buffer plugin (a build against Qt 6.4) lies where the game does not look
for it, so that on Wayland it starts Mesa's driver, an icon of the wrong size, a metainfo that
appstream finds fault with, even if only at its pedantic level. A metainfo that appstream finds
nothing to say of passes. Nothing is installed on this machine: the tests read the staged install
through MURKDEN_ROOT.

Run in a session (tests/tools/session), with the application id in MURKDEN_APP_ID:
    autopkgtest_faults.py BUILD-DIR SOURCE-DIR IGNORES-GO
where IGNORES-GO is the game built deaf to Go.
"""
import glob
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

from game import APP_ID

BUILD = SOURCE = IGNORES_GO = None  # from the command line


def icon(size):
    """Where the package installs the icon of this size."""
    return f"usr/share/icons/hicolor/{size}x{size}/apps/{APP_ID}.png"


def staged(folder):
    """This build installed under folder as the package installs it, its manual page compressed
    as debhelper does."""
    subprocess.run(["cmake", "--install", BUILD, "--prefix", "/usr"], check=True, timeout=120,
                   env=dict(os.environ, DESTDIR=folder), stdout=subprocess.DEVNULL)
    subprocess.run(["gzip", "-n9", f"{folder}/usr/share/man/man6/murkden.6"], check=True,
                   timeout=60)
    return folder


def wrapped(root, before="", after=""):
    """The game run by a shell script, with what it does before and after."""
    game = f"{root}/usr/bin/murkden"
    os.rename(game, game + ".real")
    with open(game, "w") as wrapper:
        wrapper.write(f'#!/bin/sh\n{before}"{game}.real" "$@"\n{after}')
    os.chmod(game, 0o755)


def crashes_on_close(root):
    """The game, ending with status 1 however it ends."""
    wrapped(root, after="exit 1\n")


def twice_the_size(root):
    """The game's window twice its size, as Qt scales it."""
    wrapped(root, before="QT_SCALE_FACTOR=2 ")


def a_little_larger(root):
    """The game's window a quarter larger than its size, which the Wayland frame check alone
    would let through."""
    wrapped(root, before="QT_SCALE_FACTOR=1.25 ")


def no_frame(root):
    """The game's window without its frame on Wayland, as Qt shows it when asked for none."""
    wrapped(root, before="QT_WAYLAND_DISABLE_WINDOWDECORATION=1 ")


def ignores_go(root):
    """The game deaf to Go, which shows the first screen for ever."""
    shutil.copyfile(IGNORES_GO, f"{root}/usr/bin/murkden")


def plugin_elsewhere(root):
    """The raster buffer plugin installed in another folder than the game looks in."""
    for folder in glob.glob(f"{root}/usr/lib/**/wayland-graphics-integration-client",
                            recursive=True):
        os.rename(os.path.dirname(folder), f"{root}/usr/lib/murkden-elsewhere")
        return
    raise unittest.SkipTest("this build has no raster buffer plugin (Qt 6.5 and later need none)")


def wrong_icon(root):
    """The 32 × 32 icon is the 16 × 16 one."""
    shutil.copyfile(f"{root}/{icon(16)}", f"{root}/{icon(32)}")


METAINFO = f"usr/share/metainfo/{APP_ID}.metainfo.xml"


def edit_metainfo(root, before, after):
    with open(f"{root}/{METAINFO}", encoding="utf-8") as file:
        text = file.read()
    with open(f"{root}/{METAINFO}", "w", encoding="utf-8") as file:
        file.write(text.replace(before, after, 1))


def homepage(root):
    """The metainfo names a homepage, and appstream 1.0 has nothing to say of it."""
    edit_metainfo(root, "</component>",
                  '<url type="homepage">https://murkden.example/</url></component>')


def unknown_tag(root):
    """The metainfo has a tag that appstream does not know."""
    edit_metainfo(root, "</component>", "<murkden-fault/></component>")


def no_release(root):
    """The metainfo names no release, which appstream says only at its pedantic level."""
    with open(f"{root}/{METAINFO}", encoding="utf-8") as file:
        text = file.read()
    edit_metainfo(root, text[text.index("<releases>"):text.index("</releases>") + 11], "")


class TestAutopkgtestFaults(unittest.TestCase):

    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp()  # in the session's own folder, which goes with it

    def run_test(self, name, root):
        # As autopkgtest runs it: with no platform of Qt's asked for.
        environment = {key: value for key, value in os.environ.items()
                       if key != "QT_QPA_PLATFORM"}
        test = subprocess.run([os.path.join(SOURCE, "debian", "tests", name)],
                              env=dict(environment, MURKDEN_ROOT=root), stdin=subprocess.DEVNULL,
                              capture_output=True, text=True, timeout=300)
        return test.returncode, test.stdout + test.stderr

    def test_each_fails_on_its_fault(self):
        for fault, breaks in [(None, None), (crashes_on_close, "plays"), (twice_the_size, "plays"),
                              (a_little_larger, "plays"), (no_frame, "plays"),
                              (ignores_go, "plays"), (plugin_elsewhere, "plays"),
                              (wrong_icon, "installed-files"),
                              (homepage, None), (unknown_tag, "installed-files"),
                              (no_release, "installed-files")]:
            with self.subTest(fault=fault and fault.__doc__):
                root = staged(os.path.join(self.folder, fault.__name__ if fault else "as-built"))
                if fault:
                    fault(root)  # which may find nothing to break in this build, and skip
                for name in ("plays", "installed-files"):
                    with self.subTest(test=name):
                        status, said = self.run_test(name, root)
                        if name == breaks:
                            self.assertNotEqual(status, 0, said)
                        else:
                            self.assertEqual(status, 0, said)


if __name__ == "__main__":
    BUILD, SOURCE, IGNORES_GO = sys.argv[1:4]
    unittest.main(argv=sys.argv[:1] + sys.argv[4:], verbosity=2)
