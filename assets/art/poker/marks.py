"""What lies on the Poker table: the dealer's button, the community cards' places, the toggles and the banner."""

from kit import CREAM, GOLD, INK, LIFTED, Art, box, star, text

# A community card, and the distance from one to the next.
CARD_WIDTH, CARD_HEIGHT, PITCH = 87, 119, 110


def card_places():
    place = (box(CARD_WIDTH, CARD_HEIGHT, 10, "#04102C38", "#F6C44555", 1.5)
             + f'<g transform="translate({CARD_WIDTH / 2},{CARD_HEIGHT / 2})">' + star(4, 15, 5, 'fill="#F6C44530"') + "</g>")
    return "".join(f'<g transform="translate({i * PITCH},0)">{place}</g>' for i in range(5))


def banner(width, height):
    def fade(name, color):
        stops = "".join(f'<stop offset="{at}" stop-color="{color}" stop-opacity="{opacity}"/>'
                        for at, opacity in ((0, 0), (0.14, 0.94), (0.86, 0.94), (1, 0)))
        return f'<linearGradient id="{name}">{stops}</linearGradient>'

    rules = "".join(f'<rect y="{y}" width="{width}" height="2" fill="url(#rule)"/>' for y in (0, height - 2))
    return fade("band", INK) + fade("rule", GOLD) + f'<rect width="{width}" height="{height}" fill="url(#band)"/>' + rules


def pictures():
    yield Art("dealer", 32, 32, box(32, 32, 16, "url(#card)", "url(#gold)", 3, more=LIFTED)
              + text("D", 16.3, 16, 20, "#B3202A"), bleed=8)
    yield Art("card_places", 4 * PITCH + CARD_WIDTH, CARD_HEIGHT, card_places())
    yield Art("banner", 600, 50, banner(600, 50))
    tick = f'<path d="M10 19 16 25 26 12" fill="none" stroke="{CREAM}" stroke-width="4.5" stroke-linecap="round" stroke-linejoin="round"/>'
    yield Art("toggle_off", 36, 36, box(36, 36, 18, "url(#slate)", "#F6C44590", 2))
    yield Art("toggle_on", 36, 36, box(36, 36, 18, "url(#jade)", "url(#gold)", 2) + tick)
