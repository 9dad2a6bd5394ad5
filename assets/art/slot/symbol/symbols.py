"""The slot machine's twelve symbols, by id."""

from kit import Art, emoji, linear, star, text
from minigames.fittings import LIFTED, centred, slab

SIZE = 112


def special(glyph, word, tone):
    burst = star(12, 50, 41, f'fill="url(#{tone})" stroke="url(#gold)" stroke-width="3" stroke-linejoin="round" {LIFTED}')
    return burst + emoji(glyph, 0, -9, 62) + slab(0, -34, 106, 36, 9, "#3A0810", "url(#gold)", 2) + text(word, 0, 38, 21, "url(#gold)")


def pictures():
    bar = linear("ebony", "#4A4658", "#14121C") + slab(0, 0, 102, 62, 12, "url(#ebony)", "url(#gold)", 5, LIFTED)
    bar += text("LỘC", 0, 1, 36, "url(#gold)") + "".join(
        f'<g transform="translate({x},-41)">%s</g>' % star(5, 11, 5, 'fill="url(#gold)" stroke="#8A5A0E"') for x in (-25, 0, 25))
    seven = (f'<path d="M-34-40H38V-22Q8 4 6 42H-24Q-18 4 10-17H-16V-10H-34Z" fill="url(#red)" stroke="#C9851B" stroke-width="6" '
             f'stroke-linejoin="round" {LIFTED}/><path d="M-27-33H30" stroke="#FFFFFF80" stroke-width="4" stroke-linecap="round"/>')
    fruit = [f'<g {LIFTED}>{emoji(glyph, 0, 0, 90)}</g>' for glyph in "🔔🍒🍉🍇🍊🍋🍎"]
    specials = [special("🐲", "RỒNG", "red"), special("🏮", "MIỄN PHÍ", "violet"), special("🎁", "THƯỞNG", "jade")]
    for i, body in enumerate([bar, seven, *fruit, *specials]):
        yield Art(str(i), SIZE, SIZE, centred(SIZE, SIZE, body))
