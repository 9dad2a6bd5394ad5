"""The slot machine: a red lacquer cabinet under a temple roof, and the chests of its bonus game."""

from kit import GOLD, Art, drum, emoji, linear, radial
from minigames.fittings import LAMP, LIFTED, centred, coin, head_banner, lamps, lettering, reel_window, ribbon, shade, slab

WIDTH, HEIGHT = 920, 600
# The win signs over the crest, and the height of their ribbon, which covers the crest and stops short of what is
# overhead.
HEAD_BANNER = (640, 84)
HEAD_RIBBON = 66


def roof():
    tiles = "".join(f'<path d="M{x * 0.9:.0f}-312L{x}-276" stroke="#063D2C" stroke-width="3"/>'
                    f'<circle cx="{x}" cy="-273" r="6" fill="url(#gold)"/>' for x in range(-420, 421, 30))
    return (f'<g fill="url(#jade)" {LIFTED}><path d="M-385-314H385Q430-290 476-312Q470-274 430-272H-430Q-470-274-476-312Q-430-290-385-314Z" '
            f'stroke="url(#gold)" stroke-width="4"/></g>{tiles}')


def cabinet():
    body = LAMP + radial("body", "#C8302E", "#8E1620", "#560A16") + linear("deck", "#3A0C1A", "#1C050F")
    body += slab(0, -8, WIDTH, HEIGHT - 16, 30, "url(#body)", "url(#gold)", 5, 'filter="url(#shadow)"')
    body += '<clipPath id="head"><rect x="-440" y="-270" width="880" height="80"/></clipPath>'
    body += f'<g clip-path="url(#head)">{drum(0, -228, 300, GOLD, 0.22)}</g>'
    for side in (-1, 1):
        body += slab(side * 430, 14, 30, 350, 15, "#3A0810", "url(#gold)", 2) + lamps((side * 430, -144), (side * 430, 172), 13)
        body += f'<g transform="translate({side * 232},-230) scale({side},1)">{emoji("🐉", 0, 0, 66)}</g>'
    body += reel_window(0, 14, 5, 144, 112, ("#B99A6A", "#FBF0D8", "#FFFBF0"))
    body += slab(0, -232, WIDTH - 24, 112, 22, "url(#deck)", "#F6C44590", 1.5)
    return centred(WIDTH, HEIGHT, body + roof())


def chest(opening):
    """`opening` runs from 0, shut, to 1."""
    top = -52 + 12 * opening if opening < 0.5 else -30 - 44 * opening
    body = radial("shine", "#FFF1B8", "#FFD95E80", "#FFD95E00", r=0.5) + '<ellipse cy="66" rx="82" ry="10" fill="#00000070"/>'
    body += f'<circle cy="-10" r="88" fill="url(#shine)" opacity="{opening}"/>'
    edged = 'stroke="url(#gold)" stroke-width="5" stroke-linejoin="round"'
    hoard = "".join(coin(x, -6 - 20 * opening + abs(x) / 4 + dy, 15, 3 * x) for dy, xs in ((-8, range(-36, 37, 24)), (6, range(-50, 51, 20))) for x in xs)
    if opening < 0.5:
        gap = 40 * opening
        body += slab(0, 8, 130, 2 + gap * 1.6, 2, "#FFE27A")
        body += f'<g transform="translate(0,{-gap})"><path d="M-72-4V-22Q-72{top} -40{top}H40Q72{top} 72-22V-4Z" fill="url(#red)" {edged}/>'
        body += f'<path d="M-40{top}V-4M40{top}V-4" stroke="{GOLD}" stroke-width="9"/></g>'
    else:
        body += f'<path d="M-66-4-74{top + 14}Q-74{top} -56{top}H56Q74{top} 74{top + 14}L66-4Z" fill="#5A0E18" {edged}/>{hoard}'
    body += f'<path d="M-72-4H72L66 64H-66Z" fill="url(#red)" {edged}/><path d="M-40-4V64M40-4V64" stroke="{GOLD}" stroke-width="9"/>'
    return body + f'<circle cy="14" r="17" fill="url(#gold)" {LIFTED}/><path d="M0 5a5 5 0 0 1 3 9l2 9H-5l2-9a5 5 0 0 1 3-9" fill="#5A1A0A"/>'


def pictures():
    yield Art("cabinet", WIDTH, HEIGHT, cabinet(), bleed=24, density=1.5)
    yield head_banner("win", HEAD_BANNER, HEAD_RIBBON, "THẮNG", 44, 330, "jade", "#0A5A40", "⭐", 0)
    yield head_banner("big_win", HEAD_BANNER, HEAD_RIBBON, "THẮNG LỚN", 44, 380, "violet", "#321A78", "🏆", 3)
    yield head_banner("jackpot_win", HEAD_BANNER, HEAD_RIBBON, "NỔ HŨ", 50, 360, "red", "#7A1018", "💰", 4)
    yield Art("crest", 420, 84, centred(420, 84, slab(0, 0, 330, 62, 16, "url(#red)", "url(#gold)", 5, LIFTED) + lettering("HŨ TÀI LỘC", 0, 1, 36)))
    sign = shade(280, 125) + emoji("🏮", 0, -76, 90) + ribbon(470, 80, "url(#violet)", "#321A78") + lettering("QUAY MIỄN PHÍ", 0, 3, 52)
    yield Art("free_spin", 580, 250, centred(580, 250, sign), density=1.5)
    for frame in range(6):
        yield Art(f"chest_{frame}", 190, 200, centred(190, 200, chest(frame / 5)))
