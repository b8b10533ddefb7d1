#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Murkden developers
# SPDX-License-Identifier: MIT
"""Where scripts/setup installs Murkden's packages, judged by the system's os-release: on every
Debian release and on the systems derived from Debian, and elsewhere it says in one line that it
does not. Nothing is installed: --check stops at the choice.

Run:  setup_choice.py PATH-TO-THE-SOURCE-TREE
"""
import os
import subprocess
import sys
import tempfile
import unittest

SOURCE = None  # the source tree, from the command line

DEBIAN = 'NAME="Debian GNU/Linux"\nID=debian\nHOME_URL="https://www.debian.org/"\n'
# Each system's os-release as it ships it, but for the addresses; testing and unstable share one,
# without a VERSION_ID.
SYSTEMS = [
    ("Debian 12", 'PRETTY_NAME="Debian GNU/Linux 12 (bookworm)"\nVERSION_ID="12"\n'
                  'VERSION="12 (bookworm)"\nVERSION_CODENAME=bookworm\n' + DEBIAN, True),
    ("Debian 13", 'PRETTY_NAME="Debian GNU/Linux 13 (trixie)"\nVERSION_ID="13"\n'
                  'VERSION="13 (trixie)"\nVERSION_CODENAME=trixie\n' + DEBIAN, True),
    ("Debian testing and unstable", 'PRETTY_NAME="Debian GNU/Linux forky/sid"\n'
                                    'VERSION_CODENAME=forky\n' + DEBIAN, True),
    ("Ubuntu, derived from Debian", 'PRETTY_NAME="Ubuntu 24.04.1 LTS"\nNAME="Ubuntu"\n'
                                    'VERSION_ID="24.04"\nID=ubuntu\nID_LIKE=debian\n', True),
    ("Linux Mint, derived from Ubuntu", 'PRETTY_NAME="Linux Mint 22"\nNAME="Linux Mint"\n'
                                        'ID=linuxmint\nID_LIKE="ubuntu debian"\n', True),
    ("Fedora", 'PRETTY_NAME="Fedora Linux 41 (Workstation Edition)"\nNAME="Fedora Linux"\n'
               'ID=fedora\nVERSION_ID=41\n', False),
    ("a system whose ID_LIKE only sounds like Debian",
     'PRETTY_NAME="Debianish 1"\nID=debianish\nID_LIKE=debian-like\n', False),
    ("a system without an os-release", None, False),
]


class TestSetupChoice(unittest.TestCase):

    def test_systems(self):
        with tempfile.TemporaryDirectory() as folder:
            for system, os_release, installs in SYSTEMS:
                with self.subTest(system):
                    path = os.path.join(folder, "os-release")
                    if os_release is None:
                        path += "-missing"
                    else:
                        with open(path, "w") as file:
                            file.write(os_release)
                    done = subprocess.run([os.path.join(SOURCE, "scripts", "setup"), "--check"],
                                          env=dict(os.environ, MURKDEN_OS_RELEASE=path),
                                          capture_output=True, text=True, timeout=60)
                    self.assertEqual(done.stdout, "")
                    if installs:
                        self.assertEqual((done.returncode, done.stderr), (0, ""))
                        continue
                    self.assertEqual(done.returncode, 1)
                    lines = done.stderr.splitlines()
                    self.assertEqual(len(lines), 1, done.stderr)
                    name = os_release and os_release.split('"')[1]
                    self.assertIn(f"this is {name or 'an unknown system'};", lines[0])


if __name__ == "__main__":
    SOURCE = sys.argv[1]
    unittest.main(argv=sys.argv[:1] + sys.argv[2:], verbosity=2)
