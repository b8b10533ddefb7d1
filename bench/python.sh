# SPDX-FileCopyrightText: 2026 The Murkden developers
# SPDX-License-Identifier: MIT
# Sourced from the clone's top by the benchmarks in Python: sets up and builds what they need,
# and gives them what they share with the tests (tests/support: the game's texts, as the build
# writes them out, the compositor's log, the X keyboard, Mesa's files).
scripts/setup --bench >/dev/null
export PYTHONPATH=$PWD/tests/support MURKDEN_SCENES=$PWD/build/tests/support/scenes.json
