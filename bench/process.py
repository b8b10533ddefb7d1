# SPDX-FileCopyrightText: 2026 The Murkden developers
# SPDX-License-Identifier: MIT
"""What the benchmarks read of a program's process while it runs."""


def peak_kilobytes(pid):
    """The process's peak resident memory so far (VmHWM), in kilobytes."""
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0
