"""What lies on a card table: free seats, the badges of poker actions and the banners of special hands."""

from kit import CREAM, GOLD, LIFTED, Art, box, star, text

ON_GOLD = "#5A1A0A"
BADGES = {
    "fold": ("ÚP BỎ", "slate"),
    "call": ("THEO", "jade"),
    "check": ("XEM BÀI", "violet"),
    "raise": ("TỐ", "gold"),
    "allin": ("TẤT TAY", "red"),
    "bigblind": ("MÙ LỚN", "violet"),
    "smallblind": ("MÙ NHỎ", "violet"),
    "ante": ("CƯỢC SÀN", "slate"),
}
BANNERS = {
    "sanhrong": "SẢNH RỒNG",
    "5doithong": "5 ĐÔI THÔNG",
    "tuquy": "TỨ QUÝ",
    "3doithong": "3 ĐÔI THÔNG",
    "6doi": "6 ĐÔI",
    "cungmau": "CÙNG MÀU",
    # Sâm's own special hands.
    "5doi": "5 ĐÔI",
    "3sam": "3 SÁM",
    "donghoa": "ĐỒNG HOA",
}


def banner(words):
    tail = '<path d="M70 22H0L24 51 0 80H70Z" fill="#8A1620" stroke="url(#gold)" stroke-width="2.5"/>'
    sparkle = star(4, 15, 4, f'fill="{CREAM}"')
    return (f'{tail}<g transform="translate(520,0) scale(-1,1)">{tail}</g><g transform="translate(48,0)">'
            + box(424, 72, 14, "url(#red)", "url(#gold)", 4, more='filter="url(#glow)"') + "</g>"
            + "".join(f'<g transform="translate({x},36)">{sparkle}</g>' for x in (82, 438))
            + text(words, 260, 40, 42, "#5A0A12", more='stroke="#5A0A12" stroke-width="6" stroke-linejoin="round"')
            + text(words, 260, 39, 42, "url(#gold)"))


def pictures():
    for name, (words, tone) in BADGES.items():
        yield Art(f"badge_{name}", 124, 28, box(124, 28, 12, f"url(#{tone})", "url(#gold)", 1.5)
                  + text(words, 62, 14, 17, ON_GOLD if tone == "gold" else "#FFF"))
    for name, words in BANNERS.items():
        yield Art(f"banner_{name}", 520, 82, banner(words), bleed=22)
    figure = (f'<g fill="{CREAM}" opacity="0.9"><circle cx="38" cy="32" r="11"/><path d="M18 62C18 42 58 42 58 62Z"/></g>'
              f'<path d="M62 26V42M54 34H70" stroke="{GOLD}" stroke-width="4.5" stroke-linecap="round"/>')
    yield Art("free_seat", 84, 84, box(84, 84, 42, "#14051AD0", more=LIFTED)
              + box(84, 84, 42, "none", GOLD, 2.5, 1, 'stroke-dasharray="9 6.5" stroke-linecap="round"') + figure, bleed=8)
    yield Art("card_mark", 112, 154, box(112, 154, 12, "#FFD95E26", "#FFD23F", 7), bleed=8)
    yield Art("card_edge", 112, 154, box(112, 154, 12, "none", "url(#gold)", 4))
