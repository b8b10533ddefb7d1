# SPDX-FileCopyrightText: 2026 The Murkden developers
# SPDX-License-Identifier: MIT
# Sourced, after fresh_root, by the package tests that run a fresh Debian root in user
# namespaces of their own (autopkgtest's and sbuild's unshare modes): where this machine cannot,
# the test says why in one line and is skipped.
grep -q '^root:' /etc/subuid 2>/dev/null && grep -q '^root:' /etc/subgid 2>/dev/null ||
    skip "root has no subordinate ids in /etc/subuid and /etc/subgid" \
        "(scripts/setup --test gives it some)"
unshare --map-auto --map-root-user true 2>/dev/null ||
    skip "this machine allows no user namespaces here (a container or a chroot)"
