#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Strips an installed program as Debian's packaging does: no debug symbols, no compiler notes.
exec strip --remove-section=.comment --remove-section=.note "$@"
