"""The game's name over the drum."""

from kit import Art, box, drum, text


def pictures():
    face = f'<g transform="translate(90,0)">{box(300, 300, 150, "url(#red)", "url(#gold)", 6)}</g>'
    edge = 'stroke="#3A0A12" stroke-width="18" stroke-linejoin="round" letter-spacing="2"'
    name = text("ZEVARO", 240, 150, 112, "#3A0A12", more=edge) + text("ZEVARO", 240, 150, 112, "url(#gold)", more='letter-spacing="2"')
    yield Art("logo", 480, 300, f'<g filter="url(#shadow)">{face}{drum(240, 150, 138, line=3.5)}</g>'
                                f'<g filter="url(#shadow)">{name}</g>', bleed=20)
