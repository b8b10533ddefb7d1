# SPDX-FileCopyrightText: 2026 The Murkden developers
# SPDX-License-Identifier: MIT
"""A program run under callgrind, which counts its instructions, and the counts taken while it
runs, zeroed and dumped by callgrind_control: what the benchmarks that count a press share."""
import glob
import os
import subprocess


class Counted:
    """Where one run of a program has its counts (a file named after the program and the run in
    folder), and the command that runs it under callgrind."""
    runs = 0

    def __init__(self, folder, path):
        Counted.runs += 1
        self.out = os.path.join(folder, f"{os.path.basename(path)}-{Counted.runs}")
        self.command = ["valgrind", "--quiet", "--tool=callgrind",
                        "--callgrind-out-file=" + self.out, path]
        self.pid = None  # once it runs

    def control(self, *command):
        subprocess.run(["callgrind_control", *command, str(self.pid)], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def zero(self):
        self.control("--zero")

    def instructions(self):
        """The instructions counted since the last zero, from a dump of them."""
        before = set(glob.glob(self.out + ".*"))
        self.control("--dump")
        (dump,) = set(glob.glob(self.out + ".*")) - before
        with open(dump) as lines:
            return next(int(line.split()[1]) for line in lines if line.startswith("totals:"))
