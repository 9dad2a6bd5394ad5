"""The icons of the daily reminder."""

from kit import Art, box, drum


def pictures():
    yield Art("small_icon", 24, 24, drum(12, 12, 11.5, "#FFF", line=14))
    yield Art("large_icon", 64, 64, box(64, 64, 14, "url(#red)", "url(#gold)", 2) + drum(32, 32, 26, line=8))
