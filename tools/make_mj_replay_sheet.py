#!/usr/bin/env python3
"""Writes the pictures of the mahjong replay player into assets/yulkmj_replay_layer.plist /
.png: the control bar (its background, the pause, continue, speed, replay and exit buttons
in their normal and pressed pictures, the info line), the claim buttons the replay shows for
a seat (per screen position and button on the 3D table and for the own seat on the 2D one,
plain and offered; the 2D table's side buttons of the other seats, plain and offered), the
pointing hand over the pressed button, and the replay caption of the result panel's yellow
button. Placeholder frames: filled tiles with a darker border, buttons carry their word, an
offered button is bright, a plain one grey. The output is deterministic.
"""
from make_mj_flow_sheets import WHITE, plain, worded
from make_mj_table_sheet import GLYPHS, write_sheet

# The signs the words below need besides the letters of the two sheets above.
GLYPHS.update({
    ">": ["10000", "01000", "00100", "00010", "00100", "01000", "10000"],
    "<": ["00001", "00010", "00100", "01000", "00100", "00010", "00001"],
})

BUTTON_WORDS = ["CHI", "PENG", "GANG", "HU", "PASS"]
OFFERED = (220, 150, 40)
PLAIN = (110, 110, 110)
CONTROLS = [("stop", "PAUSE"), ("start", "PLAY"), ("right", ">>"), ("replay", "AGAIN"), ("exit", "EXIT")]


def control_pictures():
    pictures = {
        "jeftmj_game_bfbg.png": plain(420, 90, (20, 40, 46)),
        "jeftmj_hf_info_line.png": plain(360, 40, (16, 30, 36)),
    }
    for name, word in CONTROLS:
        pictures["jeftmj_hf_btn_%s_0.png" % name] = worded(84, 60, (50, 120, 130), word)
        pictures["jeftmj_hf_btn_%s_1.png" % name] = worded(84, 60, (30, 80, 90), word)
    return pictures


def claim_pictures():
    pictures = {}
    for position in range(4):
        for button, word in enumerate(BUTTON_WORDS):
            pictures["jeftmj_replay_actbtn_%d_%d.png" % (position, button)] = worded(64, 48, PLAIN, word)
            pictures["jeftmj_replay_actbtnE_%d_%d.png" % (position, button)] = worded(64, 48, OFFERED, word)
    for button, word in enumerate(BUTTON_WORDS):
        pictures["2Dmj_replay_actbtn_%d.png" % button] = worded(56, 40, PLAIN, word)
        pictures["2Dmj_game_lbtn_%d.png" % button] = worded(56, 40, OFFERED, word)
    return pictures


def other_pictures():
    hand = plain(40, 48, (250, 220, 180))
    hand.text("<", (120, 60, 30, 255), 30, 30, 20, 24)
    return {
        "jeftmj_game_shou.png": hand,
        "drebmj_btn_yellow_cb.png": worded(140, 40, (230, 180, 50), "AGAIN", WHITE),
    }


def main():
    pictures = {}
    pictures.update(control_pictures())
    pictures.update(claim_pictures())
    pictures.update(other_pictures())
    write_sheet("yulkmj_replay_layer", pictures)


if __name__ == "__main__":
    main()
