"""The six faces of a die, by its value less one."""

from kit import LIFTED, Art, box

CORNERS = [(-1, -1), (1, 1), (1, -1), (-1, 1), (-1, 0), (1, 0)]


def pictures():
    for value in range(1, 7):
        spots = CORNERS[: value - value % 2] + [(0, 0)] * (value % 2)
        color = "#D2232A" if value in (1, 4) else "#1B1B26"
        body = box(72, 72, 16, "#C9BBA4", more=LIFTED) + box(72, 68, 16, "url(#card)")
        body += "".join(f'<circle cx="{36 + 18 * x}" cy="{34 + 17.5 * y}" r="{12 if value == 1 else 6.8}" fill="{color}"/>'
                        for x, y in spots)
        yield Art(str(value - 1), 72, 72, body, bleed=8)
