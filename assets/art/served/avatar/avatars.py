"""The faces that the local server gives its accounts and bots."""

from kit import Art, emoji, linear

FACES = "🐯🐲🦊🐭🦉🐼🐱🐶🐵🐰🐻🐷🐸🐮🦁🐨🐔🐧🦄🐺🐹🐴🦝🐙"
GROUNDS = (("#8E6BF2", "#4A2BA8"), ("#4FB3F0", "#1F5FB0"), ("#3FD39A", "#0E7A66"), ("#F07AA8", "#A02C68"), ("#8E6BF2", "#5A2B88"))


def pictures():
    for i, face in enumerate(FACES):
        ground = linear("ground", *GROUNDS[i % len(GROUNDS)]) + '<rect width="96" height="96" fill="url(#ground)"/>'
        yield Art(str(i), 96, 96, ground + emoji(face, 48, 49, 70))
