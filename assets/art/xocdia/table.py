"""What lies on the Xóc Đĩa table: the coins, the six doors and their lamps."""

from kit import CREAM, LIFTED, Art, box, drum, linear, radial, text

BIG, SMALL = (256, 170), (204, 118)
FACES = radial("red_face", "#FF8A6E", "#E0282C", "#8E1018", cx=0.38, cy=0.32) + radial("black_face", "#7C7C90", "#262632", "#08080E", cx=0.38, cy=0.32)


def coin(x, y, radius, red):
    """A cash coin, lacquered red on one face and black on the other."""
    return (f'<g transform="translate({x},{y}) scale({radius / 24})"><circle r="22.5" fill="url(#{"red" if red else "black"}_face)" '
            'stroke="url(#gold)" stroke-width="3"/><circle r="16" fill="none" stroke="#FFFFFF38" stroke-width="1.2"/>'
            '<rect x="-4.5" y="-4.5" width="9" height="9" rx="1" fill="none" stroke="#F6C445" stroke-width="1.8"/></g>')


def door(size, top, bottom):
    """Its total goes in the well at its foot."""
    width, height = size
    return (FACES + linear("cloth", top, bottom) + box(width, height, 20, "url(#cloth)", "url(#gold)", 3, more=LIFTED)
            + box(width, height, 20, "none", "#F6C44550", 1, 7)
            + f'<rect x="{width / 2 - 72}" y="{height - 44}" width="144" height="32" rx="16" fill="#14060CDC"/>')


def big_door(name, word, top, bottom):
    edge = 'stroke="#1A0610" stroke-width="6" stroke-linejoin="round" paint-order="stroke"'
    return Art(name, *BIG, door(BIG, top, bottom) + drum(128, 68, 58, opacity=0.2, line=5) + text(word, 128, 72, 56, "url(#gold)", more=edge), bleed=8)


def small_door(reds):
    coins = "".join(coin(102 + 42 * (i - 1.5), 40, 19, i >= 4 - reds) for i in range(4))
    return Art(f"door_{reds}", *SMALL, door(SMALL, "#F6E7BE", "#D2AE68") + f'<g filter="url(#lift)">{coins}</g>', bleed=8)


def lamps(name, size):
    bulbs = 'stroke-dasharray="0.1 21" stroke-linecap="round" filter="url(#glow)"'
    return Art(name, *size, box(*size, 20, "none", CREAM, 9, -3, bulbs), bleed=22)


def pictures():
    for name, red in (("coin_red", True), ("coin_black", False)):
        yield Art(name, 48, 48, FACES + coin(24, 24, 24, red))
    yield big_door("door_even", "CHẴN", "#C8322F", "#6A1020")
    yield big_door("door_odd", "LẺ", "#4A3AA8", "#1C1450")
    for reds in (0, 1, 3, 4):
        yield small_door(reds)
    yield lamps("lamps_big", BIG)
    yield lamps("lamps_small", SMALL)
    yield Art("cell", 44, 44, box(44, 44, 9, "#F6E7BE"))
