#!/usr/bin/env python3
"""Writes the pictures of the mahjong hand flow and results into assets/:

- yulkmj_hufan.plist / .png: the winning-tiles panel (background, the two switch panels, their
  check mark and words, the check-hu button, the copies-left bubble);
- drebmj_result.plist / .png: the hand result (backgrounds, title, separator, head frame, win
  kind marks, the cap mark, the four buttons; the owner and free-room marks that the room
  totals show too are frames of the table's own sheet, make_mj_table_sheet.py, which stays
  loaded: a frame name in two sheets is lost with the first one released);
- drebmj_lastresult.plist / .png: the room totals (title, panel, head frame, row captions,
  big-winner decoration, gunner mark, the share and back buttons);
- the digit strips the image-character labels cut into cells: the turn clock
  (yulkmj_zm_djs.png, "0123456789"), the copies left (yulkmj_hufan_leftcard_count_num.png,
  "1234567890") and the room totals' four fonts (drebmj_lastresult_num0.png .. num2.png,
  "-0123456789").

Pictures are filled tiles with a darker border; buttons and marks carry a word. The output is
deterministic.
"""
import make_card_sheet as sheet
from make_mj_table_sheet import GLYPHS, Canvas, write_sheet

# The letters the words below need besides those of the table sheet.
GLYPHS.update({
    "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    "D": ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    "F": ["11111", "10000", "10000", "11110", "10000", "10000", "10000"],
    "K": ["10001", "10010", "10100", "11000", "10100", "10010", "10001"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "W": ["10001", "10001", "10001", "10101", "10101", "11011", "10001"],
    "Y": ["10001", "10001", "01010", "00100", "00100", "00100", "00100"],
    "Z": ["11111", "00001", "00010", "00100", "01000", "10000", "11111"],
    "-": ["00000", "00000", "00000", "11111", "00000", "00000", "00000"],
    "+": ["00000", "00100", "00100", "11111", "00100", "00100", "00000"],
    " ": ["00000", "00000", "00000", "00000", "00000", "00000", "00000"],
})

WHITE = (255, 255, 255, 255)


def plain(w, h, rgb):
    c = Canvas(w, h)
    c.tile(rgb)
    return c


def worded(w, h, rgb, word, ink=WHITE):
    c = plain(w, h, rgb)
    c.text(word, ink, w - 16, h - 12, w // 2, h // 2)
    return c


def ring(size, rgb):
    """A square frame with a transparent middle (a head frame)."""
    c = Canvas(size, size)
    band = max(4, size // 12)
    dark = tuple(v * 3 // 5 for v in rgb) + (255,)
    c.rect(0, 0, size, band, rgb + (255,))
    c.rect(0, size - band, size, band, rgb + (255,))
    c.rect(0, 0, band, size, rgb + (255,))
    c.rect(size - band, 0, band, size, rgb + (255,))
    c.rect(0, 0, size, 1, dark)
    c.rect(0, size - 1, size, 1, dark)
    return c


def digit_strip(chars, cell, rgb):
    w, h = cell
    c = Canvas(w * len(chars), h)
    for i, ch in enumerate(chars):
        c.text(ch, rgb + (255,), w - 2, h - 2, i * w + w // 2, h // 2)
    return c


def hufan_pictures():
    return {
        "yulkmj_hufan_bg.png": plain(120, 160, (30, 44, 52)),
        "yulkmj_hufan_select_bg.png": plain(100, 53, (64, 84, 96)),
        "yulkmj_hufan_select_confirm.png": worded(30, 30, (60, 170, 80), "X"),
        "yulkmj_hufan_word_0.png": worded(110, 30, (64, 84, 96), "ZIMO"),
        "yulkmj_hufan_word_1.png": worded(110, 30, (64, 84, 96), "AUTO"),
        "yulkmj_check_hu.png": worded(80, 60, (200, 70, 40), "HU"),
        "yulkmj_hufan_left_count.png": plain(34, 14, (230, 190, 60)),
    }


def result_pictures():
    return {
        "yulkmj_js_di.png": plain(200, 150, (22, 50, 60)),
        "yulkmj_js_di2.png": plain(1000, 420, (30, 70, 80)),
        "yulkmj_js_di3.png": plain(1000, 360, (30, 70, 80)),
        "yulkmj_js_title.png": worded(420, 70, (150, 110, 40), "RESULT"),
        "yulkmj_js_line3.png": plain(980, 4, (90, 140, 150)),
        "yulkmj_js_txk_2.png": ring(80, (200, 170, 90)),
        "yulkmj_js_yz_hp.png": worded(56, 34, (200, 60, 40), "HU"),
        "yulkmj_js_yz_zm.png": worded(56, 34, (200, 120, 40), "ZIMO"),
        "yulkmj_js_yz_fp.png": worded(56, 34, (90, 90, 90), "PAO"),
        "yulkmj_js_fd.png": worded(50, 30, (200, 60, 120), "CAP"),
        "yulkmj_result_share.png": worded(220, 80, (60, 120, 190), "SHARE"),
        "yulkmj_result_xuanyao.png": worded(220, 80, (200, 90, 40), "SHOW"),
        "yulkmj_result_zjs.png": worded(220, 80, (170, 60, 150), "TOTALS"),
        "yulkmj_result_continue.png": worded(220, 80, (60, 160, 90), "CONTINUE"),
    }


def last_result_pictures():
    return {
        "drebmj_lastresult_title.png": worded(480, 90, (160, 110, 30), "TOTALS"),
        "drebmj_lastresult_bg.png": plain(266, 470, (236, 214, 170)),
        "drebmj_lastresult_tx.png": ring(80, (170, 120, 50)),
        "drebmj_lastresult_win0.png": worded(80, 28, (200, 170, 120), "HU"),
        "drebmj_lastresult_win1.png": worded(80, 28, (200, 170, 120), "ZIMO"),
        "drebmj_lastresult_win2.png": worded(80, 28, (200, 170, 120), "PAO"),
        "drebmj_lastresult_win3.png": worded(80, 28, (200, 170, 120), "GANG"),
        "drebmj_lastresult_zcj.png": plain(200, 26, (200, 150, 90)),
        "drebmj_lastresult_ps.png": worded(60, 30, (190, 50, 50), "PAO"),
        "drebmj_zcj_light.png": ring(110, (250, 230, 140)),
        "drebmj_zcj_cd.png": plain(90, 14, (230, 180, 60)),
        "drebmj_lastresult_dyj.png": worded(120, 34, (220, 80, 40), "BIG WIN"),
        "drebmj_zcj_dyj.png": plain(60, 10, (240, 200, 80)),
        "drebmj_zcj_star.png": plain(20, 20, (255, 250, 200)),
        "drebmj_btn_yellow.png": plain(220, 80, (230, 180, 50)),
        "drebmj_btn_yellow_share.png": worded(140, 40, (230, 180, 50), "SHARE"),
        "drebmj_btn_green.png": plain(220, 80, (70, 170, 90)),
        "drebmj_btn_green_back.png": worded(140, 40, (70, 170, 90), "BACK"),
    }


def write_file(name, canvas):
    sheet.write(name, sheet.png(canvas.w, canvas.h, canvas.px))


def main():
    write_sheet("yulkmj_hufan", hufan_pictures())
    write_sheet("drebmj_result", result_pictures())
    write_sheet("drebmj_lastresult", last_result_pictures())
    write_file("yulkmj_zm_djs.png", digit_strip("0123456789", (40, 56), (250, 220, 120)))
    write_file("yulkmj_hufan_leftcard_count_num.png", digit_strip("1234567890", (9, 12), (60, 30, 10)))
    write_file("drebmj_lastresult_num0.png", digit_strip("-0123456789", (26, 36), (170, 40, 30)))
    write_file("drebmj_lastresult_num1.png", digit_strip("-0123456789", (18, 26), (40, 110, 40)))
    write_file("drebmj_lastresult_num2.png", digit_strip("-0123456789", (18, 26), (120, 70, 20)))


if __name__ == "__main__":
    main()
