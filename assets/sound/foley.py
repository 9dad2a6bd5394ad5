"""Sounds that no instrument makes, computed sample by sample: wood, coins, hands and a telephone."""

import math
import random
from array import array

from studio import RATE

TAU = 2 * math.pi
DECAYS_TO_SILENCE = 7


def track(events):
    """Lays (seconds, gain, samples) events over each other, and leaves headroom."""
    mix = []
    for at, gain, samples in events:
        start = round(at * RATE)
        end = start + len(samples)
        mix += [0.0] * (end - len(mix))
        mix[start:end] = [old + gain * new for old, new in zip(mix[start:end], samples)]
    scale = 0.4 / max(map(abs, mix))
    return array("f", (scale * sample for sample in mix))


def times(seconds):
    return (i / RATE for i in range(round(seconds * RATE)))


def strike(hertz, decay, modes):
    """A struck body. Its modes are (frequency ratio, strength), and the higher ones die sooner."""
    return [sum(strength * math.sin(TAU * hertz * ratio * t) * math.exp(-t * math.sqrt(ratio) / decay)
                for ratio, strength in modes) for t in times(DECAYS_TO_SILENCE * decay)]


def wood(hertz, decay):
    return strike(hertz, decay, ((1, 1), (2.57, 0.45), (4.1, 0.2)))


def coin(hertz, decay):
    return strike(hertz, decay, ((1, 1), (1.73, 0.7), (2.33, 0.5), (3.91, 0.2)))


def tone(seconds, *hertz):
    edge = 0.008
    return [min(t / edge, (seconds - t) / edge, 1) * sum(math.sin(TAU * each * t) for each in hertz)
            for t in times(seconds)]


def noise(seconds, centre, width, envelope, chance):
    """White noise through a resonator. `centre` (in hertz) and `envelope` are functions of the time."""
    radius = math.exp(-math.pi * width / RATE)
    samples, last, before = [], 0.0, 0.0
    for t in times(seconds):
        angle = TAU * centre(t) / RATE
        push = chance.uniform(-1, 1) * envelope(t) * math.sin(angle)
        last, before = push + 2 * radius * math.cos(angle) * last - radius * radius * before, last
        samples.append(last)
    return samples


def click():
    return track([(0, 1, wood(1175, 0.011)), (0, 0.6, wood(392, 0.018))])


def tick():
    return track([(0, 1, wood(880, 0.03)), (0, 0.3, wood(1760, 0.008))])


def bubble():
    seconds, start, rise = 0.18, 480, 5200
    return track([(0, 1, [math.sin(TAU * (start + rise * t / 2) * t) * min(t / 0.01, 1) * (1 - t / seconds) ** 2
                          for t in times(seconds)])])


def whoosh():
    seconds = 0.5
    return track([(0, 1, noise(seconds, lambda t: 500 * 12 ** (t / seconds), 700,
                               lambda t: math.sin(math.pi * t / seconds) ** 2, random.Random(1)))])


def coin_shower():
    chance, seconds = random.Random(2), 1.15
    coins = [coin(chance.uniform(2300, 4100), chance.uniform(0.02, 0.05)) for _ in range(8)]
    falls = [0] + [chance.triangular(0, seconds, 0.25) for _ in range(42)]
    return track((at, chance.uniform(0.4, 1) * (1.3 - at / seconds), chance.choice(coins)) for at in falls)


def coin_drop():
    """One coin that bounces to rest."""
    ring = coin(3136, 0.06)
    return track((0.3 * (1 - 0.62 ** bounce), 0.72 ** bounce, ring) for bounce in range(6))


def applause():
    """Each pair of hands has its own tone and pace, joins a little late and tires in its own time."""
    chance, events = random.Random(3), []
    for _ in range(44):
        hertz = chance.uniform(700, 2600)
        clap = noise(0.04, lambda t: hertz, hertz * 0.6, lambda t: math.exp(-t / 0.007), chance)
        at, until = chance.uniform(0, 0.45), chance.triangular(2, 4.6, 3)
        beat, nearness = chance.uniform(0.17, 0.29), chance.uniform(0.25, 1)
        while at < until:
            events.append((at, nearness * chance.uniform(0.7, 1) * min(until - at + 0.3, 1), clap))
            at += beat * chance.uniform(0.9, 1.1)
    return track(events)


def voting():
    """Keypads all over the hall."""
    chance = random.Random(4)
    keys = [strike(hertz, 0.03, ((1, 1), (2, 0.2))) for hertz in (784, 880, 1047, 1175, 1319, 1568)]
    return track((press * 0.065 + chance.uniform(0, 0.04), chance.uniform(0.4, 1), chance.choice(keys))
                 for press in range(29))


def phone_call():
    """Dialling, two rings, and the receiver lifted."""
    keys = ((941, 1336), (852, 1477), (697, 1209), (770, 1336), (852, 1209), (697, 1477))
    dialling = [(0.12 * index, 0.5, tone(0.075, *key)) for index, key in enumerate(keys)]
    ring = tone(0.75, 425)
    return track(dialling + [(0.95, 0.7, ring), (2.15, 0.7, ring), (3.15, 1, wood(260, 0.012)),
                             (3.2, 0.7, wood(640, 0.008))])
