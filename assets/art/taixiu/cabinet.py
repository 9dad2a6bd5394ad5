"""The Tài Xỉu cabinet: two dragons in a night sky of gilded clouds."""

from kit import CREAM, GOLD, LIFTED, Art, around, box, drum, emoji, linear, radial, text

WIDTH, HEIGHT = 960, 470
MIDDLE = WIDTH / 2
PLATE_Y = 240


def mirrored(shape):
    return shape + f'<g transform="translate({WIDTH},0) scale(-1,1)">{shape}</g>'


def cloud(x, y, scale, opacity=1):
    return (f'<g transform="translate({x},{y}) scale({scale})" opacity="{opacity}" stroke="#8A5A0E" stroke-width="1.6">'
            '<path d="M-52 14Q-70 12-62-3Q-56-14-42-9Q-40-30-18-27Q-6-42 12-30Q34-34 36-12Q54-14 56 2Q70 6 84 0Q74 18 46 16Q30 26 10 18Q-8 28-26 17Q-40 22-52 14Z" fill="url(#gold)"/>'
            '<path d="M-42-9Q-30-6-33 3Q-38 8-43 3M12-30Q22-16 10-7Q-2-3-5-13Q-3-20 4-17M36-12Q38 2 26 5" fill="none"/></g>')


def side_bay(x, fill):
    """The arch of one side, with wells for its total and for the player's own stake."""
    arch = "M-118 132V-92Q-118-116-92-118Q-70-142 0-146Q70-142 92-118Q118-116 118-92V132Q118 146 104 146H-104Q-118 146-118 132Z"
    return (f'<g transform="translate({x},{PLATE_Y + 4})"><path d="{arch}" fill="{fill}" stroke="url(#gold)" stroke-width="3" filter="url(#lift)"/>'
            + drum(0, -62, 74, opacity=0.16, line=4)
            + '<rect x="-104" y="-8" width="208" height="42" rx="21" fill="#0A0614CC" stroke="#F6C44570"/>'
            '<rect x="-104" y="104" width="208" height="32" rx="16" fill="#0A061499"/></g>')


def cabinet():
    outline = ("M110 66H300Q330 66 350 50H610Q630 66 660 66H850Q880 66 886 96Q930 110 930 160V350Q930 400 886 412"
               "Q880 458 840 458H120Q80 458 74 412Q30 400 30 350V160Q30 110 74 96Q80 66 110 66Z")
    paints = (radial("night", "#3B2A86", "#1C1450", "#0C0828") + linear("big", "#C8322F", "#5E0F1C")
              + linear("small", "#1E86B8", "#0C2F5C"))
    body = (f'<path d="{outline}" fill="url(#night)" stroke="#5A3408" stroke-width="13" filter="url(#shadow)"/>'
            f'<clipPath id="sky"><path d="{outline}"/></clipPath><g clip-path="url(#sky)">' + drum(MIDDLE, PLATE_Y, 330, opacity=0.13) + "</g>"
            f'<path d="{outline}" fill="none" stroke="url(#gold)" stroke-width="8"/>')
    bays = side_bay(MIDDLE - 290, "url(#big)") + side_bay(MIDDLE + 290, "url(#small)")
    studs = around(36, f'<circle cy="-153" r="2.6" fill="{CREAM}"/>')
    socket = (f'<g transform="translate({MIDDLE},{PLATE_Y})"><circle r="162" fill="#0A0614" stroke="url(#gold)" stroke-width="4" '
              f'filter="url(#lift)"/>{studs}</g>')
    strip = '<rect x="122" y="406" width="716" height="42" rx="21" fill="#0A0614CC" stroke="#F6C44570"/>'
    dragon = f'<g transform="translate(612,0) scale(-1,1)" filter="url(#lift)">{emoji("🐉", 306, 44, 92)}</g>'
    ornaments = mirrored(dragon + cloud(236, 70, 0.62) + cloud(52, 404, 0.75) + cloud(36, 250, 0.42))
    plaque = ('<path d="M372 6H588Q596 20 616 24Q606 36 616 48Q596 52 588 66H372Q364 52 344 48Q354 36 344 24Q364 20 372 6Z" '
              'fill="url(#red)" stroke="url(#gold)" stroke-width="4" filter="url(#lift)"/>'
              + text("TÀI XỈU", MIDDLE, 39, 40, "url(#gold)", more='stroke="#5A1A0A" stroke-width="5" paint-order="stroke"'))
    return Art("cabinet", WIDTH, HEIGHT, paints + body + bays + socket + strip + ornaments + plaque, bleed=20, density=1.5)


def word(name, letters, fill):
    edge = 'stroke="#1A0610" stroke-width="8" stroke-linejoin="round" paint-order="stroke" filter="url(#lift)"'
    return Art(name, 180, 96, linear("silver", "#FFFFFF", "#DDF1FF", "#8CC4EA") + text(letters, 90, 56, 70, fill, more=edge), bleed=8)


def bead(name, letter, fill, ink):
    return Art(name, 32, 32, linear("pearl", "#FFFFFF", "#A9D6F5") + box(32, 32, 16, fill, "url(#gold)", 1.6) + text(letter, 16, 16, 19, ink))


def squeeze_switch(name, fill, more):
    return Art(name, 68, 68, box(68, 68, 34, fill, "url(#gold)", 3, more=more) + emoji("🤚", 34, 23, 30)
               + text("NẶN", 34, 49, 17, CREAM), bleed=22)


def pictures():
    yield cabinet()
    yield word("word_tai", "TÀI", "url(#gold)")
    yield word("word_xiu", "XỈU", "url(#silver)")
    yield bead("icon_tai", "T", "url(#red)", "#FFF")
    yield bead("icon_xiu", "X", "url(#pearl)", "#0C2F5C")
    yield squeeze_switch("squeeze_off", "url(#slate)", LIFTED)
    yield squeeze_switch("squeeze_on", "url(#jade)", 'filter="url(#glow)"')
    yield Art("waiting_ring", 316, 316, box(316, 316, 158, "none", "#3FD39A", 10))
    yield Art("tray", 120, 124, linear("night", "#2A1E6A", "#0C0828") + box(120, 124, 30, "url(#night)", "url(#gold)", 4, more='filter="url(#shadow)"'),
              (36, 36), 20)
    yield Art("players", 24, 24, f'<g fill="{GOLD}"><circle cx="12" cy="7" r="5.5"/><path d="M1 23Q1 14 12 14Q23 14 23 23Z"/></g>')
