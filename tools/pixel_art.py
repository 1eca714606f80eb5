#!/usr/bin/env python3
"""Small drawing helpers for the placeholder pictures the asset scripts write: an RGBA canvas
with rectangles, rounded and round shapes, soft glows and a 5 x 7 pixel font, so that
placeholder art shows readable captions, digits and card faces in screenshots. Deterministic;
no libraries beyond the standard ones.
"""
import math

import make_card_sheet as sheet

# The 5 x 7 font: each glyph is seven rows of five bits, the top row first.
GLYPHS = {
    "0": ["01110", "10001", "10011", "10101", "11001", "10001", "01110"],
    "1": ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    "2": ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
    "3": ["11110", "00001", "00001", "01110", "00001", "00001", "11110"],
    "4": ["00010", "00110", "01010", "10010", "11111", "00010", "00010"],
    "5": ["11111", "10000", "11110", "00001", "00001", "10001", "01110"],
    "6": ["00110", "01000", "10000", "11110", "10001", "10001", "01110"],
    "7": ["11111", "00001", "00010", "00100", "01000", "01000", "01000"],
    "8": ["01110", "10001", "10001", "01110", "10001", "10001", "01110"],
    "9": ["01110", "10001", "10001", "01111", "00001", "00010", "01100"],
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    "C": ["01110", "10001", "10000", "10000", "10000", "10001", "01110"],
    "D": ["11100", "10010", "10001", "10001", "10001", "10010", "11100"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "F": ["11111", "10000", "10000", "11110", "10000", "10000", "10000"],
    "G": ["01110", "10001", "10000", "10111", "10001", "10001", "01111"],
    "H": ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    "I": ["01110", "00100", "00100", "00100", "00100", "00100", "01110"],
    "J": ["00111", "00010", "00010", "00010", "00010", "10010", "01100"],
    "K": ["10001", "10010", "10100", "11000", "10100", "10010", "10001"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    "N": ["10001", "10001", "11001", "10101", "10011", "10001", "10001"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "P": ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
    "Q": ["01110", "10001", "10001", "10001", "10101", "10010", "01101"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "U": ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    "V": ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
    "W": ["10001", "10001", "10001", "10101", "10101", "10101", "01010"],
    "X": ["10001", "10001", "01010", "00100", "01010", "10001", "10001"],
    "Y": ["10001", "10001", "01010", "00100", "00100", "00100", "00100"],
    "Z": ["11111", "00001", "00010", "00100", "01000", "10000", "11111"],
    "x": ["00000", "00000", "10001", "01010", "00100", "01010", "10001"],
    "+": ["00000", "00100", "00100", "11111", "00100", "00100", "00000"],
    "-": ["00000", "00000", "00000", "11111", "00000", "00000", "00000"],
    "*": ["00000", "10001", "01010", "00100", "01010", "10001", "00000"],
    ":": ["00000", "01100", "01100", "00000", "01100", "01100", "00000"],
    ".": ["00000", "00000", "00000", "00000", "00000", "01100", "01100"],
    "/": ["00001", "00010", "00010", "00100", "01000", "01000", "10000"],
    "!": ["00100", "00100", "00100", "00100", "00100", "00000", "00100"],
    "?": ["01110", "10001", "00001", "00010", "00100", "00000", "00100"],
    "@": ["01110", "10001", "10111", "10101", "10111", "10000", "01110"],
    "$": ["00100", "01111", "10100", "01110", "00101", "11110", "00100"],
    "<": ["00010", "00100", "01000", "10000", "01000", "00100", "00010"],
    ">": ["01000", "00100", "00010", "00001", "00010", "00100", "01000"],
    " ": ["00000"] * 7,
}
WHITE = (255, 255, 255)
BLACK = (20, 20, 20)


def text_size(text, scale):
    """Pixel width and height of one line of `text` at `scale` (1 pixel gap between glyphs)."""
    if not text:
        return 0, 0
    return (6 * len(text) - 1) * scale, 7 * scale


def fit_scale(text, width, height, most=6):
    """The largest scale up to `most` at which `text` fits in width x height (at least 1)."""
    for scale in range(most, 0, -1):
        w, h = text_size(text, scale)
        if w <= width and h <= height:
            return scale
    return 1


class Canvas:
    """RGBA pixels, rows top to bottom; drawing blends by alpha over what is there."""

    def __init__(self, width, height):
        self.w, self.h = width, height
        self.px = bytearray(width * height * 4)

    def put(self, x, y, rgb, alpha=255):
        if not (0 <= x < self.w and 0 <= y < self.h) or alpha <= 0:
            return
        i = (y * self.w + x) * 4
        a = alpha / 255.0
        old_a = self.px[i + 3] / 255.0
        out_a = a + old_a * (1 - a)
        for c in range(3):
            old = self.px[i + c]
            self.px[i + c] = int(round((rgb[c] * a + old * old_a * (1 - a)) / out_a)) if out_a > 0 else 0
        self.px[i + 3] = int(round(out_a * 255))

    def rect(self, x0, y0, w, h, rgb, alpha=255):
        for y in range(max(0, y0), min(self.h, y0 + h)):
            for x in range(max(0, x0), min(self.w, x0 + w)):
                self.put(x, y, rgb, alpha)

    def frame(self, rgb, thick=2, alpha=255):
        self.rect(0, 0, self.w, thick, rgb, alpha)
        self.rect(0, self.h - thick, self.w, thick, rgb, alpha)
        self.rect(0, 0, thick, self.h, rgb, alpha)
        self.rect(self.w - thick, 0, thick, self.h, rgb, alpha)

    def rounded(self, rgb, radius, alpha=255, edge=None):
        """The whole canvas as a rounded rectangle; `edge` draws a 2 pixel darker rim."""
        r = min(radius, self.w // 2, self.h // 2)
        for y in range(self.h):
            for x in range(self.w):
                dx = max(r - x - 0.5, x + 0.5 - (self.w - r), 0)
                dy = max(r - y - 0.5, y + 0.5 - (self.h - r), 0)
                d = math.hypot(dx, dy)
                if d > r:
                    continue
                inner = edge is not None and (d > r - 2 or x < 2 or y < 2 or x >= self.w - 2 or y >= self.h - 2)
                self.put(x, y, edge if inner else rgb, alpha)

    def ellipse(self, rgb, alpha=255, cx=None, cy=None, rx=None, ry=None, ring=0):
        cx = self.w / 2 if cx is None else cx
        cy = self.h / 2 if cy is None else cy
        rx = self.w / 2 if rx is None else rx
        ry = self.h / 2 if ry is None else ry
        for y in range(self.h):
            for x in range(self.w):
                d = math.hypot((x + 0.5 - cx) / rx, (y + 0.5 - cy) / ry)
                if d <= 1 and (ring == 0 or d >= 1 - ring / min(rx, ry)):
                    self.put(x, y, rgb, alpha)

    def glow(self, rgb, peak=255):
        """A soft round light fading out to the edge."""
        cx, cy, rx, ry = self.w / 2, self.h / 2, self.w / 2, self.h / 2
        for y in range(self.h):
            for x in range(self.w):
                d = math.hypot((x + 0.5 - cx) / rx, (y + 0.5 - cy) / ry)
                if d < 1:
                    self.put(x, y, rgb, int(peak * (1 - d) ** 1.5))

    def text(self, text, rgb, scale=None, cx=None, cy=None, shadow=True):
        """One line of `text` centred on (cx, cy) (default: the canvas centre)."""
        if scale is None:
            scale = fit_scale(text, self.w - 4, self.h - 4)
        w, h = text_size(text, scale)
        cx = self.w / 2 if cx is None else cx
        cy = self.h / 2 if cy is None else cy
        x0, y0 = int(round(cx - w / 2)), int(round(cy - h / 2))
        passes = ([(1, 1, (0, 0, 0), 160)] if shadow else []) + [(0, 0, rgb, 255)]
        for ox, oy, colour, alpha in passes:
            for k, ch in enumerate(text):
                rows = GLYPHS.get(ch, GLYPHS.get(ch.upper(), GLYPHS["?"]))
                for gy, row in enumerate(rows):
                    for gx, bit in enumerate(row):
                        if bit == "1":
                            self.rect(x0 + (6 * k + gx) * scale + ox, y0 + gy * scale + oy, scale, scale, colour, alpha)

    def blit_into(self, pixels, width, x0, y0):
        """Copies this canvas into a sheet's pixel buffer (`width` pixels wide) at (x0, y0)."""
        for y in range(self.h):
            start = ((y0 + y) * width + x0) * 4
            pixels[start:start + self.w * 4] = self.px[y * self.w * 4:(y + 1) * self.w * 4]

    def png(self):
        return sheet.png(self.w, self.h, self.px)


def plate(size, colour, caption=None, text_colour=WHITE, shape="rounded", alpha=255):
    """The usual placeholder: a shape in `colour` with a darker rim and a caption."""
    w, h = size
    c = Canvas(w, h)
    edge = tuple(v // 2 for v in colour)
    if shape == "rounded":
        c.rounded(colour, min(12, h // 4), alpha, edge)
    elif shape == "rect":
        c.rect(0, 0, w, h, colour, alpha)
        c.frame(edge)
    elif shape == "round":
        c.ellipse(edge, alpha)
        c.ellipse(colour, alpha, rx=w / 2 - 2, ry=h / 2 - 2)
    elif shape == "ring":
        c.ellipse(colour, alpha, ring=max(3, w // 14))
    elif shape == "glow":
        c.glow(colour, alpha)
    elif shape == "panel":
        c.rounded(colour, 18, alpha, edge)
        c.rect(8, 8, w - 16, 3, tuple(min(255, v + 40) for v in colour), alpha)
    if caption:
        c.text(caption, text_colour)
    return c


def digit_strip(chars, cell, colour, background=None):
    """A strip of equal cells, one per character of `chars`, for the image-font labels."""
    w, h = cell
    c = Canvas(w * len(chars), h)
    scale = fit_scale("0", w - 2, h - 2, most=8)
    for i, ch in enumerate(chars):
        if background:
            c.rect(i * w + 1, 1, w - 2, h - 2, background)
        c.text(ch, colour, scale, cx=i * w + w / 2, cy=h / 2)
    return c
