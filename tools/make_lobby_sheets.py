#!/usr/bin/env python3
"""Writes the pictures of the lobby into assets/: the sheets of the loading and login screens
(quamLoading), of the main lobby (quamLobby), the room-card digits and the battle records
(quamCommon), the small
sheets the lobby loads besides (wait_ani, quamRes960 with the bulletin window's frames,
quamIosCheck, yulkqp_common), the loading and lobby backgrounds (PNGs under the .jpg names the screens ask for; the engine
decodes by content) and the loading percentage strip.

Every picture is a plain shape drawn here: a rounded panel in its own colour with a darker
border and, for buttons and captions, its caption written on it in Chinese, so screenshots of
the screens can be read. Text is drawn with the machine's cairo (through ctypes) and the font
with Chinese glyphs that tools/install-deps installs. The output is deterministic for one
cairo and font version.
"""
import ctypes
import ctypes.util
import math

import make_card_sheet as sheet

FONT = b"WenQuanYi Micro Hei"
SHEET_WIDTH = 2048

_cairo = ctypes.CDLL(ctypes.util.find_library("cairo") or "libcairo.so.2")
_cairo.cairo_image_surface_create.restype = ctypes.c_void_p
_cairo.cairo_image_surface_create.argtypes = [ctypes.c_int, ctypes.c_int, ctypes.c_int]
_cairo.cairo_create.restype = ctypes.c_void_p
_cairo.cairo_create.argtypes = [ctypes.c_void_p]
_cairo.cairo_image_surface_get_data.restype = ctypes.POINTER(ctypes.c_ubyte)
_cairo.cairo_image_surface_get_data.argtypes = [ctypes.c_void_p]
_cairo.cairo_image_surface_get_stride.argtypes = [ctypes.c_void_p]
_cairo.cairo_surface_flush.argtypes = [ctypes.c_void_p]
_cairo.cairo_surface_destroy.argtypes = [ctypes.c_void_p]
_cairo.cairo_destroy.argtypes = [ctypes.c_void_p]
for name in ("cairo_move_to", "cairo_line_to", "cairo_translate"):
    getattr(_cairo, name).argtypes = [ctypes.c_void_p, ctypes.c_double, ctypes.c_double]
_cairo.cairo_arc.argtypes = [ctypes.c_void_p] + [ctypes.c_double] * 5
_cairo.cairo_rectangle.argtypes = [ctypes.c_void_p] + [ctypes.c_double] * 4
_cairo.cairo_set_source_rgba.argtypes = [ctypes.c_void_p] + [ctypes.c_double] * 4
_cairo.cairo_set_line_width.argtypes = [ctypes.c_void_p, ctypes.c_double]
_cairo.cairo_set_font_size.argtypes = [ctypes.c_void_p, ctypes.c_double]
_cairo.cairo_select_font_face.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int, ctypes.c_int]
_cairo.cairo_show_text.argtypes = [ctypes.c_void_p, ctypes.c_char_p]
for name in ("cairo_fill", "cairo_stroke", "cairo_fill_preserve", "cairo_new_path", "cairo_close_path",
             "cairo_save", "cairo_restore"):
    getattr(_cairo, name).argtypes = [ctypes.c_void_p]


class _Extents(ctypes.Structure):
    _fields_ = [(n, ctypes.c_double) for n in ("x_bearing", "y_bearing", "width", "height", "x_advance",
                                               "y_advance")]


_cairo.cairo_text_extents.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.POINTER(_Extents)]


class Canvas:
    """A cairo ARGB surface of w x h pixels."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.surface = _cairo.cairo_image_surface_create(0, w, h)
        self.cr = _cairo.cairo_create(self.surface)

    def colour(self, rgb, alpha=1.0):
        _cairo.cairo_set_source_rgba(self.cr, rgb[0] / 255, rgb[1] / 255, rgb[2] / 255, alpha)

    def rounded(self, x, y, w, h, r):
        cr = self.cr
        r = max(0.0, min(r, w / 2, h / 2))
        _cairo.cairo_new_path(cr)
        _cairo.cairo_arc(cr, x + w - r, y + r, r, -math.pi / 2, 0)
        _cairo.cairo_arc(cr, x + w - r, y + h - r, r, 0, math.pi / 2)
        _cairo.cairo_arc(cr, x + r, y + h - r, r, math.pi / 2, math.pi)
        _cairo.cairo_arc(cr, x + r, y + r, r, math.pi, 3 * math.pi / 2)
        _cairo.cairo_close_path(cr)

    def panel(self, rgb, radius=None, border=3, alpha=1.0):
        """A filled rounded rectangle over the whole canvas with a darker border."""
        r = min(self.w, self.h) * 0.18 if radius is None else radius
        half = border / 2
        self.rounded(half, half, self.w - border, self.h - border, r)
        self.colour(rgb, alpha)
        _cairo.cairo_fill_preserve(self.cr)
        if border > 0:
            self.colour(tuple(c // 2 for c in rgb), alpha)
            _cairo.cairo_set_line_width(self.cr, border)
            _cairo.cairo_stroke(self.cr)
        else:
            _cairo.cairo_new_path(self.cr)

    def circle(self, cx, cy, r, rgb, alpha=1.0):
        _cairo.cairo_new_path(self.cr)
        _cairo.cairo_arc(self.cr, cx, cy, r, 0, 2 * math.pi)
        self.colour(rgb, alpha)
        _cairo.cairo_fill(self.cr)

    def line(self, points, width, rgb):
        _cairo.cairo_new_path(self.cr)
        _cairo.cairo_move_to(self.cr, *points[0])
        for p in points[1:]:
            _cairo.cairo_line_to(self.cr, *p)
        self.colour(rgb)
        _cairo.cairo_set_line_width(self.cr, width)
        _cairo.cairo_stroke(self.cr)

    def text(self, text, size, rgb=(255, 255, 255), cx=None, cy=None, bold=True, outline=None):
        """`text` centred on (cx, cy) (default the canvas centre)."""
        cr = self.cr
        data = text.encode("utf-8")
        _cairo.cairo_select_font_face(cr, FONT, 0, 1 if bold else 0)
        _cairo.cairo_set_font_size(cr, size)
        ext = _Extents()
        _cairo.cairo_text_extents(cr, data, ctypes.byref(ext))
        cx = self.w / 2 if cx is None else cx
        cy = self.h / 2 if cy is None else cy
        x = cx - ext.width / 2 - ext.x_bearing
        y = cy - ext.height / 2 - ext.y_bearing
        if outline:
            for dx, dy in ((-1, 0), (1, 0), (0, -1), (0, 1), (-1, -1), (1, 1), (-1, 1), (1, -1)):
                _cairo.cairo_move_to(cr, x + dx * 1.5, y + dy * 1.5)
                self.colour(outline)
                _cairo.cairo_show_text(cr, data)
        _cairo.cairo_move_to(cr, x, y)
        self.colour(rgb)
        _cairo.cairo_show_text(cr, data)

    def rgba(self):
        """The pixels as straight RGBA rows, top first (cairo keeps premultiplied BGRA)."""
        _cairo.cairo_surface_flush(self.surface)
        stride = _cairo.cairo_image_surface_get_stride(self.surface)
        data = _cairo.cairo_image_surface_get_data(self.surface)
        raw = ctypes.string_at(data, stride * self.h)
        out = bytearray(self.w * self.h * 4)
        for y in range(self.h):
            row = raw[y * stride:y * stride + self.w * 4]
            for x in range(self.w):
                b, g, r, a = row[4 * x:4 * x + 4]
                if a and a < 255:
                    r, g, b = (min(255, (c * 255 + a // 2) // a) for c in (r, g, b))
                i = (y * self.w + x) * 4
                out[i:i + 4] = bytes((r, g, b, a))
        _cairo.cairo_destroy(self.cr)
        _cairo.cairo_surface_destroy(self.surface)
        return out


# --- the pictures -----------------------------------------------------------------------------

GOLD = (236, 180, 60)
BLUE = (52, 120, 200)
GREEN = (60, 160, 100)
RED = (210, 80, 60)
PURPLE = (140, 90, 190)
TEAL = (40, 150, 160)
DARK = (30, 40, 70)
WHITE = (255, 255, 255)


def new_mark():
    """The "new" mark: one picture in both sheets that carry it (quamLobby, quamRes960), so
    whichever loads last shows the same."""
    return button(36, 22, "新", (230, 40, 40), 16)


def button(w, h, caption, rgb, size=None):
    c = Canvas(w, h)
    c.panel(rgb)
    c.text(caption, size or min(h * 0.42, w / max(1, len(caption)) * 0.85), WHITE, outline=tuple(v // 3 for v in rgb))
    return c


def round_icon(d, caption, rgb):
    c = Canvas(d, d)
    c.circle(d / 2, d / 2, d / 2 - 2, tuple(v // 2 for v in rgb))
    c.circle(d / 2, d / 2, d / 2 - 5, rgb)
    c.text(caption, d * 0.3 if len(caption) > 1 else d * 0.5, WHITE)
    return c


def plain(w, h, rgb, alpha=1.0, radius=None, border=3):
    c = Canvas(w, h)
    c.panel(rgb, radius=radius, border=border, alpha=alpha)
    return c


def caption(w, h, text, rgb=WHITE, size=None, outline=DARK):
    c = Canvas(w, h)
    c.text(text, size or h * 0.6, rgb, outline=outline)
    return c


def big_card(colour, title):
    """The background of a large lobby button (296 x 400) with a lighter inner panel."""
    c = Canvas(296, 400)
    c.panel(colour, radius=28, border=5)
    c.rounded(18, 18, 260, 300, 20)
    c.colour(tuple(min(255, v + 50) for v in colour), 0.55)
    _cairo.cairo_fill(c.cr)
    return c


def big_picture(text, colour):
    c = Canvas(220, 170)
    c.circle(110, 85, 80, tuple(min(255, v + 80) for v in colour), 0.9)
    c.text(text, 76, WHITE, outline=tuple(v // 3 for v in colour))
    return c


def head():
    c = Canvas(76, 76)
    c.panel((170, 190, 215), radius=10, border=0)
    c.circle(38, 28, 15, (240, 245, 250))
    c.rounded(12, 46, 52, 40, 20)
    c.colour((240, 245, 250))
    _cairo.cairo_fill(c.cr)
    return c


def head_frame():
    c = Canvas(84, 84)
    c.rounded(2, 2, 80, 80, 12)
    c.colour(GOLD)
    _cairo.cairo_set_line_width(c.cr, 5)
    _cairo.cairo_stroke(c.cr)
    return c


def hand():
    c = Canvas(64, 84)
    skin = (250, 215, 180)
    c.rounded(24, 0, 16, 50, 8)
    c.colour(skin)
    _cairo.cairo_fill(c.cr)
    c.rounded(8, 34, 48, 48, 16)
    c.colour(skin)
    _cairo.cairo_fill(c.cr)
    c.line([(24, 40), (40, 40)], 2, (180, 130, 100))
    return c


def tick():
    c = Canvas(32, 32)
    c.line([(6, 16), (13, 24), (27, 7)], 5, (60, 200, 90))
    return c


def glow(w, h):
    c = Canvas(w, h)
    c.rounded(4, 4, w - 8, h - 8, 18)
    c.colour((255, 240, 150), 0.45)
    _cairo.cairo_fill(c.cr)
    return c


def background(title_colour, sub):
    """1136 x 640: a dark gradient of bands with a faint pattern of card suits."""
    w, h = 1136, 640
    c = Canvas(w, h)
    for band in range(16):
        t = band / 15
        c.colour((int(22 + 30 * t), int(52 + 40 * t), int(96 + 50 * t)))
        _cairo.cairo_rectangle(c.cr, 0, h * band / 16, w, h / 16 + 1)
        _cairo.cairo_fill(c.cr)
    for i in range(12):
        c.circle(60 + i * 95, 320 + 180 * math.sin(i), 38, title_colour, 0.07)
    if sub:
        c.text(sub, 20, (200, 210, 230), cx=w / 2, cy=h - 14, bold=False)
    return c


def percent_strip():
    """The loading percentage's char map: cells of 24 x 32 for '%' (cell 0) to '9' (cell 20);
    the cells between '%' and '0' are empty."""
    cell_w, cell_h = 24, 32
    c = Canvas(cell_w * 21, cell_h)
    chars = {0: "%"}
    for d in range(10):
        chars[11 + d] = str(d)
    for cell, ch in chars.items():
        c.text(ch, 26, (255, 236, 150), cx=cell * cell_w + cell_w / 2, cy=cell_h / 2, outline=DARK)
    return c


def digit(d):
    c = Canvas(18, 26)
    c.text(str(d), 24, (255, 236, 150), outline=DARK)
    return c


LOADING = {
    "quam_loading_jdt.png": lambda: plain(604, 34, (40, 50, 80), radius=16),
    "quam_loading_jdtliang.png": lambda: plain(588, 22, (250, 190, 60), radius=11, border=0),
    "quam_loading_title.png": lambda: caption(620, 150, "欢乐棋牌", GOLD, size=110),
    "quam_loading_tipsdi.png": lambda: plain(760, 40, (0, 0, 0), alpha=0.45, radius=18, border=0),
    "quam_login_btn.png": lambda: button(320, 100, "授权登录", GREEN, 44),
    "quam_login_btn_check.png": lambda: button(320, 100, "游客登录", BLUE, 44),
    "quam_loading_yhxy.png": lambda: caption(250, 36, "我已阅读并同意《用户协议》", (255, 240, 200), size=18),
    "quam_loading_kuang.png": lambda: plain(32, 32, (250, 250, 250), radius=5, border=3),
    "quam_loading_gou.png": tick,
}

LOBBY = {
    # the large buttons
    "quam_lob_create_room_bk.png": lambda: big_card((230, 130, 40), "创建"),
    "quam_lob_create_room.png": lambda: big_picture("创", (230, 130, 40)),
    "quam_lob_create_room_bk2.png": lambda: button(240, 64, "创建房间", (200, 90, 30), 34),
    "quam_lob_join_room_bk.png": lambda: big_card((60, 130, 220), "加入"),
    "quam_lob_join_room.png": lambda: big_picture("入", (60, 130, 220)),
    "quam_lob_join_room_bk2.png": lambda: button(240, 64, "加入房间", (40, 90, 180), 34),
    # the side entries
    "quam_lob_spread.png": lambda: button(170, 120, "新手活动", PURPLE, 32),
    "quam_lob_novice.png": lambda: button(170, 120, "找朋友", TEAL, 36),
    "quam_lob_club.png": lambda: button(170, 120, "俱乐部", RED, 36),
    "drebmj_dt_icon01.png": lambda: round_icon(72, "关注", GREEN),
    "drebmj_dt_iconfree.png": lambda: button(84, 40, "免费", RED, 22),
    "drebmj_dt_tips2.png": lambda: plain(44, 56, (250, 246, 230), radius=10, border=2),
    "wozzdt_lobby_navigation_hand.png": hand,
    # the top bar
    "quam_lob_set.png": lambda: round_icon(72, "设置", (90, 110, 150)),
    "quam_lob_kefu.png": lambda: round_icon(72, "客服", TEAL),
    "quam_lob_bull.png": lambda: round_icon(72, "公告", (200, 140, 40)),
    "quam_lob_dianka.png": lambda: round_icon(72, "商城", RED),
    "yulkmj_agent_open_btn.png": lambda: round_icon(72, "代开", PURPLE),
    "quam_lob_yueka.png": lambda: round_icon(72, "月卡", (220, 90, 140)),
    "quam_new_logo.png": lambda: new_mark(),
    # the settings panel
    "quam_lob_extra_bk.png": lambda: plain(40, 40, (30, 45, 80), alpha=0.9, radius=10),
    "quam_lob_music_on.png": lambda: round_icon(64, "音开", GREEN),
    "quam_lob_music_off.png": lambda: round_icon(64, "音关", (120, 120, 120)),
    "quam_lob_quit.png": lambda: round_icon(64, "退出", RED),
    # the user corner
    "quam_lob_info_bk.png": lambda: plain(60, 40, (0, 0, 0), alpha=0.4, radius=12, border=0),
    "quam_id_bk.png": lambda: plain(40, 28, (200, 225, 245), radius=10, border=0),
    "quam_lob_head.png": head,
    "quam_lob_head_bk.png": head_frame,
    "quam_card_bk.png": lambda: plain(140, 40, (0, 0, 0), alpha=0.45, radius=18, border=0),
    "quam_lob_room_card.png": lambda: button(40, 48, "卡", GOLD, 24),
    "quam_lob_vac.png": lambda: round_icon(40, "+", GREEN),
    # the bottom bar
    "drebmj_dt_down.png": lambda: plain(1136, 92, (20, 30, 60), alpha=0.85, radius=0, border=0),
    "quam_lob_zhanji.png": lambda: button(120, 76, "战绩", (70, 100, 160), 30),
    "quam_lob_zhanji_2.png": lambda: button(120, 76, "战绩", (110, 140, 200), 30),
    "quam_lob_act.png": lambda: button(120, 76, "活动", (70, 100, 160), 30),
    "quam_lob_act_2.png": lambda: button(120, 76, "活动", (110, 140, 200), 30),
    "quam_lob_share.png": lambda: button(120, 76, "分享", (70, 100, 160), 30),
    "quam_lob_share_2.png": lambda: button(120, 76, "分享", (110, 140, 200), 30),
    "quam_lob_spread_bot.png": lambda: button(120, 76, "推广", (70, 100, 160), 30),
    "quam_lob_spread_bot_2.png": lambda: button(120, 76, "推广", (110, 140, 200), 30),
    "drebmj_dt_help.png": lambda: button(120, 76, "规则", (70, 100, 160), 30),
    "drebmj_dt_help2.png": lambda: button(120, 76, "规则", (110, 140, 200), 30),
    "quam_log_bot_eff_0.png": lambda: glow(130, 90),
    "quam_log_bot_eff_1.png": lambda: glow(130, 90),
    "quam_log_bot_eff_2.png": lambda: glow(130, 90),
    "yulkmj_dt_tips_bg.png": lambda: plain(50, 60, (255, 246, 220), radius=12, border=2),
    "yulkmj_dt_tips_word1.png": lambda: caption(210, 36, "分享领房卡", (220, 80, 30), size=26, outline=None),
}

COMMON = {"quam_card_num_%d.png" % d: (lambda d=d: digit(d)) for d in range(10)}
# The battle records and the replay-code window (the rounds' dotted line is a batch of this
# sheet, so its dash lives here too).
COMMON.update({
    "drebmj_dt_bg01.png": lambda: plain(700, 160, (250, 238, 210), radius=24, border=4),
    "drebmj_zj_tltle.png": lambda: caption(200, 56, "战绩", (150, 80, 30), size=40, outline=None),
    "yulkmj_zj_btn_gktr1.png": lambda: round_icon(48, "码", (200, 120, 40)),
    "yulkmj_zj_btn_gktr.png": lambda: button(170, 60, "看回放", (60, 150, 90), 28),
    "drebmj_zj_bg.png": lambda: plain(60, 60, (255, 248, 230), radius=14, border=2),
    "drebmj_zj_bg2.png": lambda: plain(60, 60, (255, 248, 230), radius=14, border=2),
    "drebmj_zj_xh.png": lambda: round_icon(22, "", (211, 185, 74)),
    "drebmj_zj_fg.png": lambda: plain(3, 24, (200, 170, 120), radius=0, border=0),
    "yulkmj_zj_btn_fx.png": lambda: button(80, 46, "分享", (60, 130, 200), 24),
    "yulkmj_zj_btn_hk.png": lambda: button(80, 46, "回看", (220, 130, 40), 24),
    "quam_cursor.png": lambda: plain(3, 36, (40, 40, 40), radius=0, border=0),
})


def join_digit(d):
    """A digit of the join keypad's room-code display."""
    c = Canvas(40, 56)
    c.text(str(d), 48, (255, 236, 150), outline=DARK)
    return c


COMMON.update({"quam_join_num_%d.png" % d: (lambda d=d: join_digit(d)) for d in range(10)})

# The small-screen sheet: the lobby's bottom bar for 960-pixel screens, and the bulletin
# window of lobby_social/activities (panel, title, details button, list frames, separator
# line, title strip, "new" mark).
RES960 = {
    "quam_lob_bot_bk_960.png": lambda: plain(960, 92, (20, 30, 60), alpha=0.85, radius=0, border=0),
    "quam_log_bot_eff_0_960.png": lambda: glow(120, 84),
    "quam_log_bot_eff_1_960.png": lambda: glow(120, 84),
    "quam_log_bot_eff_2_960.png": lambda: glow(120, 84),
    "drebmj_dt_bg01_960.png": lambda: plain(640, 160, (70, 52, 40), radius=24, border=4),
    "drebmj_yxgg_tltle.png": lambda: button(300, 56, "游戏公告", (190, 120, 50), 32),
    "drebmj_yxgg_more.png": lambda: button(170, 60, "查看详情", GREEN, 28),
    "quam_bull_gap1.png": lambda: plain(60, 60, (40, 30, 24), radius=10),
    "quam_bull_gap2.png": lambda: plain(60, 60, (150, 90, 40), radius=10),
    "drebmj_ty_line.png": lambda: plain(240, 4, (120, 100, 80), radius=0, border=0),
    "drebmj_yxgg_bg.png": lambda: plain(560, 48, (235, 200, 150), radius=12, border=2),
    "quam_new_logo.png": lambda: new_mark(),
}

WAIT = {"wait_ani_%d.png" % i: (lambda i=i: round_icon(48, str(i), (90 + 15 * i, 120, 200))) for i in range(1, 9)}
IOS_CHECK = {"quam_ios_check.png": lambda: button(120, 48, "审核", (120, 120, 120), 24)}
YULKQP_COMMON = {"yulkqp_common_dot.png": lambda: round_icon(20, "", GOLD)}


def write_sheet(name, pictures):
    """Draws every frame once, packs them into the sheet `name` (.png and .plist)."""
    drawn = {}
    for frame, draw in pictures.items():
        canvas = draw()
        drawn[frame] = (canvas.w, canvas.h, canvas.rgba())
    sheet.SHEET_WIDTH = SHEET_WIDTH
    placed, height = sheet.pack([(frame, (w, h)) for frame, (w, h, _) in drawn.items()])
    pixels = bytearray(SHEET_WIDTH * height * 4)
    for frame, (x, y, w, h) in placed.items():
        rgba = drawn[frame][2]
        for row in range(h):
            start = ((y + row) * SHEET_WIDTH + x) * 4
            pixels[start:start + w * 4] = rgba[row * w * 4:(row + 1) * w * 4]
    sheet.SHEET = name
    sheet.write(name + ".png", sheet.png(SHEET_WIDTH, height, pixels))
    sheet.write(name + ".plist", sheet.plist(placed, SHEET_WIDTH, height).encode())


def write_file(name, canvas):
    sheet.write(name, sheet.png(canvas.w, canvas.h, canvas.rgba()))


def main():
    write_sheet("quamLoading", LOADING)
    write_sheet("quamLobby", LOBBY)
    write_sheet("quamCommon", COMMON)
    write_sheet("quamRes960", RES960)
    write_sheet("wait_ani", WAIT)
    write_sheet("quamIosCheck", IOS_CHECK)
    write_sheet("yulkqp_common", YULKQP_COMMON)
    write_file("yulkmj_loading_di.jpg", background(GOLD, ""))
    write_file("quam_lobby_bg.jpg", background((120, 200, 255), ""))
    write_file("quam_loading_num.png", percent_strip())


if __name__ == "__main__":
    main()
