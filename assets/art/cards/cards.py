"""The 52 faces by card id (suit × 13 + rank) and the back at 52. A strip at the left or the top tells any card."""

from kit import CREAM, LIFTED, Art, box, drum, text

WIDTH, HEIGHT = 112, 154
RANKS = "A 2 3 4 5 6 7 8 9 10 J Q K".split()
RED, BLACK = "#D2232A", "#1B1B26"
SUITS = (
    ("M0 9C-14-2-9-12 0-5C9-12 14-2 0 9Z", RED),
    ("M0-10 8 0 0 10-8 0Z", RED),
    ("M0-10C-14 1-8 9-1 4L-3 10H3L1 4C8 9 14 1 0-10Z", BLACK),
    ("M0-10A4.6 4.6 0 0 1 3.5-2.5A4.6 4.6 0 1 1 1 4L3 10H-3L-1 4A4.6 4.6 0 1 1-3.5-2.5A4.6 4.6 0 0 1 0-10Z", BLACK),
)


def face(rank, shape, color):
    def pip(x, y, scale):
        return f'<path d="{shape}" fill="{color}" transform="translate({x},{y}) scale({scale})"/>'

    narrow = 'letter-spacing="-3" transform="translate(4,0) scale(0.82,1)"' if rank == "10" else ""
    body = box(WIDTH, HEIGHT, 12, "url(#card)", "#00000050", 1, more=LIFTED)
    body += text(rank, 24, 26, 40, color, more=narrow) + pip(24, 62, 1.45)
    # For a column of cards. It must not be cut in half in a hand, where it would seem to belong to the next card.
    body += pip(63, 25, 1.1)
    return body + pip(70, 113, 3.2)


def pictures():
    for suit, (shape, color) in enumerate(SUITS):
        for rank, name in enumerate(RANKS):
            yield Art(str(suit * 13 + rank), WIDTH, HEIGHT, face(name, shape, color), bleed=8)
    back = box(WIDTH, HEIGHT, 12, "url(#red)", CREAM, 6, more=LIFTED) + box(WIDTH, HEIGHT, 16, "none", "#F6C44590", 1.2, 11)
    yield Art("52", WIDTH, HEIGHT, back + drum(WIDTH / 2, HEIGHT / 2, 41, line=6), bleed=8)
