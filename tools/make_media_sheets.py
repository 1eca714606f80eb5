#!/usr/bin/env python3
"""Writes the pictures and files of the thrown-item effects and the animated player figures
into assets/:

- the three face sheets yulkqp_aniFaceFlower / yulkqp_aniFaceEgg / yulkqp_aniFaceClap
  (.plist and .png) with the flying pictures and landing frames the effects name;
- the four figure sheets yulkts_playerShow0..3 (.plist and .png): for each figure the body
  frames of acts 0 to 3, the two eye frames of the blink (not for figure 2, which does not
  blink), a shadow and the effect frames of the acts that carry one;
- the figures' files: yulkts_playerpart.conf (body, eye and shadow offsets),
  effectflag2.conf (effect frame counts of acts 1 to 3), effectoffset.conf (their offsets),
  contrl_<id>.dat (frame counts of acts 0 to 3) and speed_<id>.dat (frame intervals, x 10 ms).

The pictures are simple shapes drawn here (a figure is a head over a body whose arms move with
the frame), so a table shows its figures and thrown items as real sprites. The output is
deterministic; re-running changes nothing.
"""
import math

import make_card_sheet as sheet

BODY = (150, 200)
EYES = (60, 16)

# Per figure: body colour, frame counts of acts 0..3, intervals (x 10 ms) of acts 0..3,
# effect frame counts of acts 1..3.
FIGURES = [
    ((200, 80, 70), (6, 8, 6, 6), (14, 10, 10, 10), (4, 1, 0)),
    ((70, 120, 200), (6, 6, 8, 6), (14, 10, 10, 12), (0, 4, 1)),
    ((90, 170, 90), (4, 6, 6, 8), (16, 12, 10, 10), (1, 0, 4)),
    ((190, 150, 60), (6, 8, 8, 6), (14, 10, 12, 10), (4, 4, 0)),
]
NO_BLINK = 2
# Offsets of the body from the seat point: the opponents' figures (seat points at the table's
# sides, scale 0.8) stand above the table's far edge, a little inward of the seat. The eyes and
# the shadow are placed from the body's top corner for that scale; the effects likewise.
BODY_OFFSET = (-100, -220)
EYE_OFFSET = (36, 30)
SHADOW_OFFSET = (4, 145)
EFFECT_OFFSET = (-16, 8)


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = bytearray(w * h * 4)

    def put(self, x, y, rgba):
        if 0 <= x < self.w and 0 <= y < self.h:
            i = (y * self.w + x) * 4
            self.px[i:i + 4] = bytes(rgba)

    def ellipse(self, cx, cy, rx, ry, rgba):
        for y in range(int(cy - ry), int(cy + ry) + 1):
            for x in range(int(cx - rx), int(cx + rx) + 1):
                if ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0:
                    self.put(x, y, rgba)

    def rect(self, x0, y0, w, h, rgba):
        for y in range(int(y0), int(y0 + h)):
            for x in range(int(x0), int(x0 + w)):
                self.put(x, y, rgba)

    def line(self, x0, y0, x1, y1, width, rgba):
        steps = int(max(abs(x1 - x0), abs(y1 - y0))) + 1
        for s in range(steps + 1):
            t = s / steps
            self.ellipse(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, width / 2, width / 2, rgba)


def dark(rgb, f=0.55):
    return tuple(int(c * f) for c in rgb) + (255,)


def opaque(rgb):
    return tuple(rgb) + (255,)


def figure_frame(colour, act, frame, count):
    """A head over a body; the arms swing with the frame, higher for the acts 1 to 3."""
    w, h = BODY
    c = Canvas(w, h)
    phase = 2 * math.pi * frame / max(1, count)
    lift = (0, 40, 70, 25)[act]
    bob = int(3 * math.sin(phase))
    skin = (240, 205, 170, 255)
    c.rect(45, 80 + bob, 60, 95, opaque(colour))
    c.rect(50, 175 + bob, 20, 25 - bob, dark(colour))
    c.rect(80, 175 + bob, 20, 25 - bob, dark(colour))
    for side in (-1, 1):
        sx = 75 + side * 30
        angle = math.radians(lift + 25 * math.sin(phase + (0 if side < 0 else math.pi)))
        ex = sx + side * 45 * math.sin(angle + 0.3)
        ey = 90 + bob + 45 * math.cos(angle + 0.3)
        c.line(sx, 90 + bob, ex, ey, 12, opaque(colour))
        c.ellipse(ex, ey, 8, 8, skin)
    c.ellipse(75, 45 + bob, 32, 36, skin)
    c.rect(43, 10 + bob, 64, 18, dark(colour, 0.4))
    c.ellipse(62, 45 + bob, 4, 5, (30, 30, 30, 255))
    c.ellipse(88, 45 + bob, 4, 5, (30, 30, 30, 255))
    c.rect(65, 65 + bob, 20, 4, (160, 60, 60, 255))
    return c


def eyes_frame(frame):
    c = Canvas(*EYES)
    skin = (240, 205, 170, 255)
    c.rect(0, 0, EYES[0], EYES[1], skin)
    thick = 2 if frame == 0 else 4
    for cx in (17, 43):
        c.rect(cx - 7, 8 - thick // 2, 14, thick, (30, 30, 30, 255))
    return c


def shadow_frame():
    c = Canvas(140, 30)
    c.ellipse(70, 15, 68, 13, (0, 0, 0, 90))
    return c


def effect_frame(colour, act, frame, count):
    """Rays round a centre, turning with the frame."""
    c = Canvas(120, 120)
    glow = tuple(min(255, v + 80) for v in colour)
    for ray in range(8):
        a = 2 * math.pi * (ray / 8 + frame / max(1, count) / 8)
        c.line(60, 60, 60 + 55 * math.cos(a), 60 + 55 * math.sin(a), 6, opaque(glow))
    c.ellipse(60, 60, 14 + 3 * act, 14 + 3 * act, (255, 250, 200, 255))
    return c


def flower(frame):
    c = Canvas(80, 80)
    for petal in range(6):
        a = 2 * math.pi * petal / 6
        c.ellipse(40 + 20 * math.cos(a), 40 + 20 * math.sin(a), 14, 14, (230, 60, 110, 255))
    c.ellipse(40, 40, 12, 12, (250, 210, 60, 255))
    return c


def flower_effect(frame):
    c = Canvas(120, 120)
    r = 20 + 18 * frame if frame < 3 else 56 - 8 * (frame - 3)  # opens, then closes again
    for petal in range(10):
        a = 2 * math.pi * (petal / 10 + frame * 0.03)
        c.ellipse(60 + r * math.cos(a), 60 + r * math.sin(a), 7, 7, (240, 110, 150, 255))
    return c


def egg(part):
    c = Canvas(60, 76)
    shell = (250, 245, 225, 255)
    if part == "whole":
        c.ellipse(30, 38, 26, 34, shell)
    else:
        x0 = 0 if part == "left" else 30
        c.ellipse(30, 38, 26, 34, shell)
        for y in range(76):
            for x in range(60):
                if (x < 30) != (part == "left"):
                    c.put(x, y, (0, 0, 0, 0))
        c.line(x0 + 15, 10, x0 + 15, 66, 2, (200, 190, 160, 255))
    return c


def egg_splash(frame):
    c = Canvas(120, 90)
    r = 12 + 8 * frame if frame < 6 else 52 - 3 * (frame - 5)  # spreads, then settles
    c.ellipse(60, 50, r + 10, r * 0.6 + 6, (250, 250, 240, 255))
    c.ellipse(60, 50, 12, 9, (250, 200, 40, 255))
    return c


def clap(frame):
    c = Canvas(90, 90)
    gap = 22 if frame == 1 else 4
    skin = (240, 200, 160, 255)
    c.ellipse(45 - gap - 10, 45, 16, 28, skin)
    c.ellipse(45 + gap + 10, 45, 16, 28, skin)
    if frame == 2:
        for a in range(0, 360, 45):
            r = math.radians(a)
            c.line(45 + 30 * math.cos(r), 45 + 30 * math.sin(r), 45 + 42 * math.cos(r), 45 + 42 * math.sin(r), 3,
                   (250, 220, 60, 255))
    return c


def write_sheet(name, pictures):
    """pictures: {frame name: Canvas}."""
    placed, height = sheet.pack([(n, (p.w, p.h)) for n, p in pictures.items()])
    pixels = bytearray(sheet.SHEET_WIDTH * height * 4)
    for n, (x, y, w, h) in placed.items():
        src = pictures[n].px
        for row in range(h):
            start = ((y + row) * sheet.SHEET_WIDTH + x) * 4
            pixels[start:start + w * 4] = src[row * w * 4:(row + 1) * w * 4]
    sheet.SHEET = name
    sheet.write(name + ".png", sheet.png(sheet.SHEET_WIDTH, height, pixels))
    sheet.write(name + ".plist", sheet.plist(placed, sheet.SHEET_WIDTH, height).encode())


def face_sheets():
    pictures = {"dzpk_ani_face_flower_1.png": flower(0), "dzpk_ani_face_flower_2.png": flower(1)}
    # The card tables play frames 0..2 and 0..5, the mahjong table 0..5 and 0..15.
    for i in range(6):
        pictures["dzpk_face_flower_effect_1_%d.png" % i] = flower_effect(i)
    write_sheet("yulkqp_aniFaceFlower", pictures)

    pictures = {"dzpk_ani_face_egg.png": egg("whole"), "dzpk_ani_face_egg_left.png": egg("left"),
                "dzpk_ani_face_egg_right.png": egg("right")}
    for i in range(16):
        pictures["dzpk_face_egg_effect_%d.png" % i] = egg_splash(i)
    write_sheet("yulkqp_aniFaceEgg", pictures)

    write_sheet("yulkqp_aniFaceClap", {"dzpk_aniFaceClap_1.png": clap(1), "dzpk_aniFaceClap_2.png": clap(2)})


def figure_sheets():
    for figure, (colour, frames, _, effects) in enumerate(FIGURES):
        pictures = {"playerShadow%d.png" % figure: shadow_frame()}
        for act in range(4):
            for f in range(frames[act]):
                pictures["yulkts_player%d_%d_%d.png" % (figure, act, f)] = figure_frame(colour, act, f, frames[act])
        if figure != NO_BLINK:
            for f in range(2):
                pictures["yulkts_player%d_4_%d.png" % (figure, f)] = eyes_frame(f)
        for act in (1, 2, 3):
            for f in range(effects[act - 1]):
                pictures["playerEff%d_%d_%d.png" % (figure, act, f)] = effect_frame(colour, act, f, effects[act - 1])
        write_sheet("yulkts_playerShow%d" % figure, pictures)


def figure_files():
    part = ["# Offsets of each figure's body from its seat point, and of its eyes and shadow from the body."]
    flags = ["# Effect frames of the acts 1 to 3 of each figure (0: no effect)."]
    offsets = ["# Offsets of the effects of the acts 1 to 3 from the body."]
    for figure, (_, frames, speeds, effects) in enumerate(FIGURES):
        part += ["[Player_%d]" % figure, "x=%d" % BODY_OFFSET[0], "y=%d" % BODY_OFFSET[1],
                 "eye_x=%d" % EYE_OFFSET[0], "eye_y=%d" % EYE_OFFSET[1],
                 "shadow_x=%d" % SHADOW_OFFSET[0], "shadow_y=%d" % SHADOW_OFFSET[1]]
        flags.append("[%d]" % figure)
        offsets.append("[%d]" % figure)
        for act in (1, 2, 3):
            flags.append("%d_flag=%d" % (act, effects[act - 1]))
            offsets += ["%d_x=%d" % (act, EFFECT_OFFSET[0]), "%d_y=%d" % (act, EFFECT_OFFSET[1])]
        # Four numbers for the acts 0 to 3 and a fifth line the figure does not read.
        sheet.write("contrl_%d.dat" % figure, ("\n".join(str(n) for n in frames) + "\n0\n").encode())
        sheet.write("speed_%d.dat" % figure, ("\n".join(str(n) for n in speeds) + "\n0\n").encode())
    sheet.write("yulkts_playerpart.conf", ("\n".join(part) + "\n").encode())
    sheet.write("effectflag2.conf", ("\n".join(flags) + "\n").encode())
    sheet.write("effectoffset.conf", ("\n".join(offsets) + "\n").encode())


def main():
    face_sheets()
    figure_sheets()
    figure_files()


if __name__ == "__main__":
    main()
