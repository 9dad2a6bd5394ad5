"""The floating menu: its button, its ring and the ring's buttons."""

from kit import GOLD, LIFTED, Art, around, box, drum, emoji, radial, text

RING = 472
BUTTONS = {"taixiu": ("🎲", "red"), "minipoker": ("🃏", "jade"), "slot": ("🎰", "violet"), "baucua": ("🦀", "jade"),
           "eggslot": ("🐣", "violet"), "soon": ("🔒", "slate")}


def ring():
    middle = RING / 2
    ground = radial("ground", "#2A0A22", "#4A1028", "#7A1C30", r=0.5)
    lamps = around(32, f'<circle cy="{-middle + 10}" r="2.6" fill="#FFF1B8"/>')
    return (ground + box(RING, RING, middle, "url(#ground)", "url(#gold)", 4, more='filter="url(#shadow)"')
            + drum(middle, middle, middle - 18, opacity=0.14) + f'<g transform="translate({middle},{middle})">{lamps}</g>'
            + box(RING, RING, middle, "url(#panel)", "url(#gold)", 3, middle - 122)
            + text("HŨ VÀNG", middle, middle - 74, 26, "url(#gold)") + emoji("💰", middle, middle + 86, 44)
            + f'<path d="M{middle} {middle - 48}v104" stroke="{GOLD}" opacity="0.35"/>')


def pictures():
    studs = around(12, '<circle cy="-27" r="1.7" fill="#FFF1B8"/>')
    yield Art("toggle", 64, 64, box(64, 64, 32, "url(#red)", "url(#gold)", 3, more=LIFTED)
              + f'<g transform="translate(32,32)">{studs}</g>' + emoji("🎲", 32, 24, 32)
              + text("MINI", 32, 48, 18, "#FFF1B8", more='stroke="#5A1A0A" stroke-width="4" paint-order="stroke"'), bleed=8)
    yield Art("ring", RING, RING, ring(), bleed=20, density=1.5)
    for name, (glyph, tone) in BUTTONS.items():
        yield Art(f"button_{name}", 92, 92, box(92, 92, 46, f"url(#{tone})", "url(#gold)", 3, more=LIFTED)
                  + emoji(glyph, 46, 40, 40 if name == "soon" else 56), bleed=8)
