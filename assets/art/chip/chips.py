"""Blank betting chips, from the smallest stake up; the screen writes the amount on them."""

from kit import CREAM, LIFTED, Art, around, box

COLORS = ("#2F7BD9", "#12A072", "#D2232A", "#7A4FE0", "#E07A12", "#D03C8C", "#2A2A38")


def pictures():
    notches = around(8, f'<rect x="-6" y="-39" width="12" height="10" rx="2" fill="{CREAM}"/>')
    for i, color in enumerate(COLORS):
        yield Art(str(i), 80, 80, box(80, 80, 40, color, "#00000060", 1.5, more=LIFTED)
                  + f'<g transform="translate(40,40)">{notches}</g>' + box(80, 80, 40, "#00000040", "url(#gold)", 2, 12), bleed=8)
