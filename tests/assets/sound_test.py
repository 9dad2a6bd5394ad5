"""Measures the baked clips as a player would hear them. Usage: sound_test.py FOLDER"""

import math
import subprocess
import sys
import unittest
from array import array
from fnmatch import fnmatchcase
from pathlib import Path

RATE = 44100
ANSWERS = range(1, 5)

GENERAL = """add Ba BatDauGame Button_Click CountDown message message_sent on_turn Nhat Nhi win Thua coin_init coin_add
    mivo_finish_match mivo_luachon mivo_start mivo_trogiup_50 mivo_vo_tay_ket_thuc mivo_bg_loading""".split()
FRIENDS = [f"trogiup_{friend}_{answer}" for friend in range(1, 5) for answer in ANSWERS]
HOST_LINES = (["true_1", "true_2", "true_3", "remove50", "conect_call", "help_ask"]
              + [f"true_{answer}_{line}" for answer in ANSWERS for line in (1, 2)]
              + [f"lose_{answer}" for answer in ANSWERS]
              + [f"ans_{answer}_{line}" for answer in ANSWERS for line in (1, 2, 3)]
              + [f"start_cau{question}" for question in range(1, 16)])
EFFECTS = GENERAL + FRIENDS + [host + line for host in ("hkn_", "tqv_", "lt_", "yn_") for line in HOST_LINES]
MUSIC = ["mivo_bg_1-3", "mivo_bg_4-6", "mivo_bg_7-10", "mivo_bg_lobby"]

# The seconds that a screen leaves a clip before it goes on.
TIME_GIVEN = {"*_ans_*": 3.6, "*_true_*": 4, "*_lose_*": 4, "*_start_cau*": 3, "*_remove50": 4.2, "*_help_ask": 5,
              "*_conect_call": 7, "trogiup_*": 5, "mivo_bg_loading": 11, "CountDown": 1, "coin_init": 1.5}


def decode(name):
    samples = array("h")
    samples.frombytes(subprocess.check_output(["sox", "-V1", FOLDER / f"{name}.ogg", "-t", "s16", "-r", str(RATE),
                                               "-c", "1", "-"]))
    return samples


def decibels(amplitude):
    return 20 * math.log10(max(amplitude, 1) / 32768)


def peak(samples):
    return decibels(max(max(samples), -min(samples)))


def rms(samples):
    return decibels(math.hypot(*samples) / math.sqrt(len(samples)))


class Sound(unittest.TestCase):
    def test_every_effect_is_audible_prompt_and_over_in_time(self):
        for name in EFFECTS:
            with self.subTest(name):
                samples = decode(name)
                self.assertGreater(rms(samples), -30)
                self.assertLess(peak(samples), -0.1, "clipped")
                self.assertGreater(peak(samples[:RATE // 6]), -40, "starts late")
                for pattern, seconds in TIME_GIVEN.items():
                    if fnmatchcase(name, pattern):
                        self.assertLessEqual(len(samples) / RATE, seconds)

    def test_music_loops_without_a_gap_or_a_click(self):
        moment = RATE // 50
        for name in MUSIC:
            with self.subTest(name):
                samples = decode(name)
                whole = rms(samples[::16])
                self.assertGreater(whole, -26)
                self.assertLess(peak(samples), -0.1, "clipped")
                self.assertGreater(rms(samples[:moment]), whole - 12)
                self.assertGreater(rms(samples[-moment:]), whole - 12)
                around = samples[-moment:], samples[:moment]
                steepest = max(abs(b - a) for side in around for a, b in zip(side, side[1:]))
                self.assertLessEqual(abs(samples[0] - samples[-1]), steepest)


if __name__ == "__main__":
    FOLDER = Path(sys.argv.pop(1))
    unittest.main()
