#!/usr/bin/env python3
"""Writes the pictures of the lobby's update, shop, service, guide and rule windows into
assets/:

- quamUpdate (.plist/.png): the update screen's button captions and its progress bar;
- yulkmj_chge_layer: the shop's panel, title, offer card, offer icons, buy caption and the
  room-card mark, with the character strips drebmj_czzx_10.png ("0123456789", the cards) and
  drebmj_czzx_sz.png ("0123456789$", the price);
- quamKeFu: the service and suggestion panel, its halves, title, buttons, input background
  and cursor;
- yulkqp_lobby2: the guide's page dots and swipe arrow (and the rolling notice's bar and icon of
  tools/make_activity_pictures.py), with the two pages drebmj_yd_1.jpg and
  drebmj_yd_2.jpg (PNG content under the names the guide asks for; the engine decodes by
  content);
- quamRtRule: the rule browser's panel, title, tabs and game list (names, selection, line); yulkts_rule and srddz_rule: the rule
  pictures "yulkmj_yxgz_<game>_<tab>.png" of mahjong (13) and the partner game (30), and of
  Dou Di Zhu (21), 690 wide, some taller than the browser's display so that they scroll.

The pictures are drawn with the lobby sheets' canvas (tools/make_lobby_sheets.py): rounded
panels with a darker border and Chinese captions, so screenshots read as what they show. The
output is deterministic for one cairo and font version.
"""
import make_activity_pictures as activity
import make_lobby_sheets as lobby
from make_lobby_sheets import BLUE, DARK, GOLD, GREEN, RED, TEAL, WHITE, Canvas, button, caption, plain

CREAM = (250, 240, 215)
NAVY = (60, 90, 140)
BROWN = (150, 95, 40)
SKY = (70, 140, 210)


def titled_panel(w, h, top):
    """A navy panel with a cream inner area below a title band of `top` pixels."""
    c = Canvas(w, h)
    c.panel(NAVY, radius=24, border=6)
    c.rounded(14, top, w - 28, h - top - 14, 16)
    c.colour(CREAM)
    lobby._cairo.cairo_fill(c.cr)
    return c


def bar(w, h, rgb, border=2):
    c = Canvas(w, h)
    c.panel(rgb, radius=h / 2, border=border)
    return c


def strip(chars, cell_w, cell_h, size, rgb):
    """Equally wide cells, one character each, in the order of `chars`."""
    c = Canvas(cell_w * len(chars), cell_h)
    for i, ch in enumerate(chars):
        c.text(ch, size, rgb, cx=i * cell_w + cell_w / 2, cy=cell_h / 2, outline=DARK)
    return c


def card_pile(count):
    """The offer's icon: a fan of `count` room cards."""
    c = Canvas(200, 150)
    for i in range(count):
        x = 30 + i * 22
        c.rounded(x, 20 + (count - i) * 6, 64, 96, 10)
        c.colour(tuple(max(0, v - 20 * i) for v in GOLD))
        lobby._cairo.cairo_fill_preserve(c.cr)
        c.colour(BROWN)
        lobby._cairo.cairo_set_line_width(c.cr, 3)
        lobby._cairo.cairo_stroke(c.cr)
    c.text("房卡", 30, WHITE, cx=100, cy=130, outline=BROWN)
    return c


def offer_card():
    c = Canvas(284, 400)
    c.panel((255, 246, 225), radius=22, border=5)
    c.rounded(16, 300, 252, 76, 14)
    c.colour((250, 220, 160))
    lobby._cairo.cairo_fill(c.cr)
    return c


def half_panel():
    """The left half of the inner area (the right half is the same picture mirrored)."""
    c = Canvas(320, 396)
    c.colour((255, 250, 238))
    c.rounded(0, 0, 352, 396, 20)
    lobby._cairo.cairo_fill(c.cr)
    return c


def cursor():
    c = Canvas(3, 26)
    c.panel((0, 70, 100), radius=0, border=0)
    return c


def arrow():
    """The swipe arrow, pointing left."""
    c = Canvas(150, 60)
    c.line([(140, 30), (30, 30)], 10, GOLD)
    c.line([(50, 8), (20, 30), (50, 52)], 10, GOLD)
    return c


def dot(rgb):
    c = Canvas(26, 26)
    c.circle(13, 13, 12, tuple(v // 2 for v in rgb))
    c.circle(13, 13, 9, rgb)
    return c


def guide_page(number, lines, colour):
    w, h = 1136, 640
    c = lobby.background(colour, "")
    c.rounded(168, 110, 800, 400, 30)
    c.colour((255, 255, 255), 0.92)
    lobby._cairo.cairo_fill(c.cr)
    c.text("新手引导 %d / 2" % number, 46, (200, 110, 30), cx=w / 2, cy=170, outline=None)
    for i, text in enumerate(lines):
        c.text(text, 30, DARK, cx=w / 2, cy=250 + 56 * i, bold=False)
    return c


RULES = {
    13: ("麻将", {1: ["四人对局，每人十三张牌，摸一张打一张。", "碰、杠、吃按顺序进行，先胡者胜。",
                      "庄家先出牌，逆时针轮流。"],
                  2: ["顺子：同花色连续三张。", "刻子：三张相同的牌。", "将：两张相同的牌。",
                      "七对：七个对子可以胡牌。", "清一色：同一花色组成的牌。", "碰碰胡：全部由刻子组成。",
                      "杠上开花：杠后补牌胡牌。", "海底捞月：最后一张牌胡牌。"],
                  3: ["平胡一分，自摸翻倍。", "杠牌另计：明杠一分，暗杠两分。", "流局不计分。"],
                  4: ["房主可选择是否带风牌。", "可选择封顶番数。", "解散房间需全体同意。"]}),
    30: ("找朋友", {1: ["四人两副牌，庄家叫一张牌找朋友。", "持有该牌的玩家与庄家同队。", "先出完牌的一方获胜。"],
                    2: ["庄家叫牌后，朋友身份在打出该牌时公开。", "庄家也可以叫自己手中的牌，一打三。"],
                    3: ["按名次与剩余牌计分。", "一打三获胜分数翻倍。", "炸弹另有奖励分。"],
                    4: ["对子、三张、顺子、连对。", "炸弹：四张及以上相同的牌。", "王炸最大。",
                        "顺子最少五张，不能带二。", "连对最少三对。", "同样牌型按大小比较。",
                        "炸弹张数多者更大。", "大小王可以当任意牌。"]}),
    21: ("斗地主", {1: ["三人一副牌，叫分最高者当地主。", "地主先出牌，农民联手对抗地主。", "先出完牌的一方获胜。"],
                    2: ["王炸 > 炸弹 > 其他牌型。", "单张、对子、三张、三带一、三带二。", "顺子：五张及以上连续单牌。",
                        "连对：三对及以上连续对子。", "飞机：两组及以上连续三张。", "四带二：四张牌带两手牌。",
                        "同牌型按最大牌比较。", "二和王不能组成顺子。"],
                    3: ["底分乘以叫分为基础分。", "每出一个炸弹分数翻倍。", "春天、反春天分数翻倍。"],
                    4: ["明牌开局分数翻倍。", "房主可设置封顶倍数。", "解散房间需全体同意。"]}),
}

TAB_NAMES = {13: ["基本规则", "牌型说明", "计分规则", "特殊规则"],
             30: ["基本规则", "叫朋友", "计分规则", "特殊牌型"],
             21: ["基本规则", "牌型大小", "计分规则", "特殊规则"]}


def rule_picture(game, tab):
    name, tabs = RULES[game]
    lines = tabs[tab]
    height = 130 + 62 * len(lines)
    c = Canvas(690, height)
    c.panel((255, 252, 242), radius=18, border=3)
    c.text("%s · %s" % (name, TAB_NAMES[game][tab - 1]), 34, (180, 110, 40), cx=345, cy=50, outline=None)
    for i, text in enumerate(lines):
        c.text("%d. %s" % (i + 1, text), 26, DARK, cx=345, cy=120 + 62 * i, bold=False)
    return c


UPDATE = {
    "quam_update_xz.png": lambda: caption(150, 50, "立即更新", WHITE, size=30),
    "quam_update_qx.png": lambda: caption(150, 50, "暂不更新", WHITE, size=30),
    "quam_update_jdt_bk.png": lambda: bar(640, 34, (40, 50, 80)),
    "quam_update_jdt.png": lambda: bar(624, 22, (90, 200, 110), border=0),
}

CHGE = {
    # caps of 440 left and right, 100 at the top and 84 at the bottom; the inner area's rounded
    # corners stay inside the top cap, so the stretched middle rows are plain
    "drebmj_dt_bg01.png": lambda: titled_panel(1078, 200, 80),
    "drebmj_czzx_title.png": lambda: caption(300, 64, "房卡商城", GOLD, size=44),
    "drebmj_czzx_bg.png": offer_card,
    "drebmj_czzx_5icon.png": lambda: card_pile(2),
    "drebmj_czzx_10icon.png": lambda: card_pile(3),
    "drebmj_czzx_50icon.png": lambda: card_pile(5),
    "drebmj_czzx_btn.png": lambda: button(210, 64, "", (230, 130, 40)),
    "drebmj_czzx_5.png": lambda: caption(48, 44, "张", (180, 90, 30), size=34, outline=None),
}

KEFU = {
    "drebmj_dt_bg02.png": lambda: titled_panel(720, 560, 90),
    "drebmj_dt_bg02_3.png": half_panel,
    "quam_kf_title.png": lambda: caption(260, 60, "客服中心", GOLD, size=42),
    "quam_kf_suggest.png": lambda: button(220, 200, "意见反馈", TEAL, 36),
    "quam_kf_kf.png": lambda: button(220, 200, "在线客服", BLUE, 36),
    "quam_kf_commit.png": lambda: button(210, 66, "提交", GREEN, 34),
    "drebmj_gr_di.png": lambda: plain(40, 34, (255, 255, 255), radius=8, border=2),
    "quam_cursor.png": cursor,
}

GUIDE = {
    "drebmj_yd_btn1.png": lambda: dot((170, 170, 180)),
    "drebmj_yd_btn2.png": lambda: dot(GOLD),
    "wozzdt_lobby_navigation_jt.png": arrow,
}

class Drawn:
    """A picture of the activity script's canvas, as the lobby sheet writer takes it."""

    def __init__(self, canvas):
        self.w, self.h, self._rgba = canvas.w, canvas.h, bytes(canvas.px)

    def rgba(self):
        return self._rgba


def notice_frames():
    """The rolling notice's frames of yulkqp_lobby2 (tools/make_activity_pictures.py)."""
    return {name: (lambda c=canvas: Drawn(c)) for name, canvas in activity.notice_frames()}


def game_name(text, rgb):
    """A game's name in the rule browser's list (plain and, in gold, pressed)."""
    c = Canvas(160, 56)
    c.text(text, 30, rgb, outline=DARK)
    return c


def line():
    c = Canvas(160, 3)
    c.panel((200, 170, 120), radius=0, border=0)
    return c


RULE_WINDOW = {
    "drebmj_dt_bg01.png": lambda: titled_panel(1078, 200, 80),
    # the game list: its background, the selection behind a game, the rows' line
    "quam_bull_gap1.png": lambda: plain(40, 40, (235, 220, 190), radius=10, border=2),
    "quam_bull_gap2.png": lambda: plain(40, 40, (255, 205, 120), radius=10, border=2),
    "drebmj_ty_line.png": line,
    "yulkmj_yxgz_mj.png": lambda: game_name("四人麻将", BROWN),
    "yulkmj_yxgz_mjcover.png": lambda: game_name("四人麻将", GOLD),
    "yulkmj_yxgz_ts.png": lambda: game_name("找朋友", BROWN),
    "yulkmj_yxgz_tscover.png": lambda: game_name("找朋友", GOLD),
    "san_ren_dou_di_zhu.png": lambda: game_name("斗地主", BROWN),
    "san_ren_dou_di_zhucover.png": lambda: game_name("斗地主", GOLD),
    "drebmj_yxgz_tltle.png": lambda: caption(300, 64, "游戏规则", GOLD, size=44),
    "yulkmj_yxgz_yqbg1.png": lambda: plain(180, 56, (230, 236, 245), radius=14, border=2),
    "yulkmj_yxgz_yqbg2.png": lambda: plain(180, 56, (255, 232, 190), radius=14, border=2),
}


def rule_sheet(games):
    return {"yulkmj_yxgz_%d_%d.png" % (g, t): (lambda g=g, t=t: rule_picture(g, t)) for g in games
            for t in range(1, 5)}


def main():
    lobby.write_sheet("quamUpdate", UPDATE)
    lobby.write_sheet("yulkmj_chge_layer", CHGE)
    lobby.write_file("drebmj_czzx_10.png", strip("0123456789", 26, 40, 34, (255, 236, 150)))
    lobby.write_file("drebmj_czzx_sz.png", strip("0123456789$", 30, 44, 36, WHITE))
    lobby.write_sheet("quamKeFu", KEFU)
    lobby.write_sheet("yulkqp_lobby2", dict(GUIDE, **notice_frames()))
    lobby.write_file("drebmj_yd_1.jpg", guide_page(1, ["在大厅点击「创建房间」开一个房间，", "把房间号分享给好友一起玩。",
                                                       "向左滑动查看下一页。"], (120, 200, 255)))
    lobby.write_file("drebmj_yd_2.jpg", guide_page(2, ["好友在大厅点击「加入房间」，", "输入房间号即可一起对局。",
                                                       "点击屏幕开始游戏！"], GOLD))
    lobby.write_sheet("quamRtRule", RULE_WINDOW)
    lobby.write_sheet("yulkts_rule", rule_sheet([13, 30]))
    lobby.write_sheet("srddz_rule", rule_sheet([21]))


if __name__ == "__main__":
    main()
