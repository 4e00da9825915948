#!/usr/bin/env python3
"""Draws the sample's small icons into assets/image/<name>.epng (plain PNG files).

Each icon is a rounded badge in the colour of its family with a simple mark on
it, so that the screens show something in the place of every image they ask
for. Run it again after adding a name to ICONS; it rewrites every icon it knows.
"""

import os
import struct
import sys
import zlib

# Family colours (RGB) and the mark drawn on the badge.
FAMILIES = {
    "hud": ((70, 110, 170), "circle"),
    "building": ((150, 110, 60), "house"),
    "infantry": ((160, 60, 50), "bar"),
    "ranged": ((60, 130, 70), "diamond"),
    "cavalry": ((170, 130, 40), "circle"),
    "siege": ((100, 90, 80), "square"),
    "trap": ((110, 70, 120), "diamond"),
    "interface": ((90, 90, 110), "square"),
    "resource": ((120, 100, 50), "circle"),
    "item": ((60, 100, 120), "diamond"),
    "smithy": ((130, 80, 60), "square"),
    "material": ((110, 110, 100), "circle"),
    "gem": ((150, 40, 90), "diamond"),
    "skill": ((90, 70, 150), "diamond"),
    "science": ((50, 120, 130), "circle"),
    "alliance": ((70, 90, 150), "diamond"),
    "quest": ((140, 110, 50), "square"),
    "mail": ((110, 80, 60), "square"),
    "rank": ((160, 130, 50), "diamond"),
    "vip": ((150, 110, 40), "circle"),
    "flag": ((120, 50, 60), "bar"),
    "account": ((70, 120, 110), "circle"),
}

# Name -> (family, size in pixels).
ICONS = {
    "citybuff_icon": ("hud", 60),
    "build_icon": ("hud", 48),
    "research_icon": ("hud", 48),
    "train_icon": ("hud", 48),
    "heal_icon": ("hud", 48),
    "trap_icon": ("hud", 48),
    "armies_icon": ("hud", 48),
    "wt_help_icon": ("hud", 48),
    "icon_stronghold": ("building", 96),
    "icon_barracks": ("building", 96),
    "icon_hospital": ("building", 96),
    "icon_wall": ("building", 96),
    "soldier_infantry_1": ("infantry", 96),
    "soldier_infantry_2": ("infantry", 96),
    "soldier_ranged_1": ("ranged", 96),
    "soldier_cavalry_1": ("cavalry", 96),
    "soldier_siege_1": ("siege", 96),
    "trap_rolling_log": ("trap", 96),
    "trap_burning_oil": ("trap", 96),
    "interface_new_038": ("interface", 64),
    "upkeep_icon": ("resource", 48),
    "capacity_icon": ("resource", 48),
    "food_icon": ("resource", 48),
    "wood_icon": ("resource", 48),
    "iron_icon": ("resource", 48),
    "stone_icon": ("resource", 48),
    "silver_icon": ("resource", 48),
    "icon_power": ("resource", 48),
}
# The building icons of the building table.
for _building in ("academy", "watchtower", "gold_mine", "embassy", "war_hall", "smithy", "prison", "farm",
                  "iron_mine", "lumber_mill", "stone_quarry", "casino", "bank"):
    ICONS["icon_" + _building] = ("building", 96)
# The item and buff icons of the item and city buff tables.
for _item in ("speedup", "wood", "iron", "food", "gold", "stone", "chest", "shield_8h", "shield_24h",
              "train_buff", "blueprint", "hero_name", "hero_portrait", "lord_name", "lord_portrait", "march_speedup",
              "stronghold_chest", "hero_revive", "refresh_daily", "refresh_alliance", "refresh_vip", "vip_points", "vip_time"):
    ICONS["icon_item_" + _item] = ("item", 80)
for _buff in ("icon_buff_shield", "icon_buff_train"):
    ICONS[_buff] = ("item", 80)
# The lord portraits the sample's players wear, each in a colour of its own.
_PORTRAIT_COLOURS = ((170, 120, 90), (90, 120, 170), (120, 160, 90), (160, 90, 140), (170, 150, 70),
                     (80, 150, 150), (140, 100, 70), (110, 110, 160))
for _portrait, _colour in enumerate(_PORTRAIT_COLOURS, 1):
    FAMILIES["portrait%d" % _portrait] = (_colour, "circle")
    ICONS["player_%d" % _portrait] = ("portrait%d" % _portrait, 128)
# The hero portraits and the picker's faces, one for each of the sample's two hero figures.
for _figure in (1, 2):
    ICONS["lord_%d_head" % _figure] = ("portrait%d" % (_figure + 4), 128)
    ICONS["lord_%d_face" % _figure] = ("portrait%d" % (_figure + 4), 192)
# The smithy's functions and the sample's materials, gems and equipment.
for _function in ("crafting_icon", "combine_icon", "equipment_icon", "gemmaterials_icon"):
    ICONS[_function] = ("smithy", 96)
for _material in ("0000", "0100", "0101", "0102", "0103", "0200", "0201", "0202", "0300", "0305"):
    ICONS["icon_material_" + _material] = ("material", 80)
for _gem in ("0101", "0102", "0201"):
    ICONS["icon_gem_" + _gem] = ("gem", 80)
for _equipment in ("equip_sword_1", "equip_helmet_1", "equip_boots_1", "icon_equipment_0000"):
    ICONS[_equipment] = ("smithy", 80)
# The colour frames (colour c is framed "icon_bg" c + 1, the result of the top colour one more) and the
# combine table.
for _frame in range(1, 8):
    ICONS["icon_bg%d" % _frame] = ("interface", 80)
ICONS["combine_table_bg"] = ("interface", 128)
ICONS["crafting_table_bg"] = ("interface", 128)
# The forge's category tabs and piece types.
for _tab in ("equip_tab_weapon", "equip_tab_armour", "equip_type_weapon", "equip_type_helmet", "equip_type_boots"):
    ICONS[_tab] = ("smithy", 80)
# The lord's skills.
for _skill in ("attack", "defense", "load", "march_speed", "train_speed", "health", "monster_attack",
               "monster_stamina"):
    ICONS["skill_" + _skill] = ("skill", 96)
# The research categories, the sample's technologies and their detail icons.
for _science in ("economics_icon", "combat_icon", "hero_energy_icon", "science_farming", "science_logging",
                 "science_research", "icon_time"):
    ICONS[_science] = ("science", 96)
# The pictures the other sample screens name: the alliance's menus, news, gifts, flags and ranks, the quests'
# kinds and qualities, the mail's categories and reports, the VIP ranks and titles, the languages and the
# account's links, and the city's and the reports' small marks.
for _name in ("alliance_help_icon", "alliance_icon", "alliance_shop_icon", "alliance_shop_item_icon",
              "alliance_shop_history_icon", "alliance_symbol_icon", "comments_icon", "friend_icon", "invite_icon",
              "league_news_icon", "manage_icon", "members_icon", "open_alliance_icon", "reinforce_icon", "search_icon",
              "stats_icon", "trade_icon", "war_icon", "loyalty_icon", "chat_translate_gold_icon", "alliance_news_join",
              "alliance_news_leave", "alliance_news_rank", "alliance_gift_1", "alliance_gift_2", "alliance_gift_3"):
    ICONS[_name] = ("alliance", 80)
for _flag in ("flag_bg1_0", "flag_bg1_1", "flag_bg2_0", "flag_bg2_1", "flag_bg3_0", "flag_icon1", "flag_icon2",
              "flag_icon3", "flag_icon4"):
    ICONS[_flag] = ("flag", 80)
for _rank in range(1, 6):
    ICONS["icon_rank_%d" % _rank] = ("rank", 80)
for _rank in range(1, 4):
    ICONS["rank%d_icon" % _rank] = ("rank", 80)
    ICONS["icon_title_%d" % _rank] = ("rank", 80)
for _name in ("quest_icon", "quest_city_icon", "quest_hero_icon", "quest_alliance_icon", "quest_vip_icon",
              "quest_research", "hero_icon", "hero_xp_icon", "resources_icon", "train_num_icon", "attack_icon",
              "wt_attack_icon", "kill_icon", "star_icon", "load_icon", "occupy_icon", "gold_icon"):
    ICONS[_name] = ("quest", 80)
for _quality in range(1, 7):
    ICONS["quest_quality%d" % _quality] = ("quest", 80)
for _quality in range(1, 6):
    ICONS["quest_quality_%d" % _quality] = ("quest", 80)
for _mail in range(1, 8):
    ICONS["mail_mian_%d" % _mail] = ("mail", 80)
for _name in ("image_mail_4", "image_mail_11", "icon_monster_1", "tile_monster_res_1", "recharge_pic_008"):
    ICONS[_name] = ("mail", 128)
ICONS["vip_icon"] = ("vip", 80)
for _rank in range(1, 8):
    ICONS["vip_rank_%d" % _rank] = ("vip", 80)
for _name in ("china", "english", "Russia", "account_icon", "facebook_icon", "ui_icon_facebook", "register_001",
              "register_002", "register_003"):
    ICONS[_name] = ("account", 80)
# The tips' and the queue panel's marks: a bookmark, a march's recall, a scout, a send, a push, the locked
# queues, a clock, and the rewards a tip sums up.
for _name in ("bookmark_icon", "recall_icon", "scout_icon", "send_icon", "push_icon", "item_icon", "clock_icon",
              "build_lock_icon", "research_lock_icon", "glory_icon", "icon_vip_point"):
    ICONS[_name] = ("hud", 48)
# The marks of the world map's and the alliance's buttons and menus.
for _name in ("alliance_leave_icon", "wt_reinforce_icon", "wt_reinforce_rally_icon", "wt_scout_icon", "wt_trade_icon",
              "wt_war_icon", "encamp_icon", "enter_icon", "home_icon", "king_icon", "profile_icon", "remove_icon",
              "worldmap_icon", "type_icon", "free_icon", "ad_icon", "power_icon", "weapon3_icon", "flag_icon",
              "fullscreen_on_icon", "fullscreen_off_icon", "bg_exchange_ad_icon1"):
    ICONS[_name] = ("hud", 48)
for _reward in ("wood", "food", "iron", "gold", "stone", "exp", "power"):
    ICONS["icon_reward_" + _reward] = ("resource", 48)
# The sample's other portraits: the mail's sender and a ranked player.
ICONS["lord_corvane_head"] = ("portrait3", 128)
ICONS["player_q1"] = ("portrait6", 128)


def inside_rounded(x, y, size, radius):
    """True when the pixel centre lies in the rounded square of the badge."""
    px, py = x + 0.5, y + 0.5
    cx = min(max(px, radius), size - radius)
    cy = min(max(py, radius), size - radius)
    return (px - cx) ** 2 + (py - cy) ** 2 <= radius ** 2


def inside_mark(shape, x, y, size):
    """True when the pixel centre lies in the mark drawn on the badge."""
    u = (x + 0.5) / size - 0.5
    v = (y + 0.5) / size - 0.5
    if shape == "circle":
        return u * u + v * v <= 0.22 ** 2
    if shape == "diamond":
        return abs(u) + abs(v) <= 0.26
    if shape == "square":
        return abs(u) <= 0.2 and abs(v) <= 0.2
    if shape == "bar":
        return abs(u) <= 0.07 and abs(v) <= 0.28 or abs(v - 0.12) <= 0.05 and abs(u) <= 0.18
    if shape == "house":
        roof = v <= -0.02 and abs(u) <= (v + 0.3) and v >= -0.3
        body = -0.02 < v <= 0.26 and abs(u) <= 0.2
        return roof or body
    return False


def pixels(family, size):
    colour, shape = FAMILIES[family]
    light = tuple(min(255, c + 90) for c in colour)
    dark = tuple(max(0, c - 50) for c in colour)
    radius = size * 0.18
    border = max(2, size // 24)
    rows = []
    for y in range(size):
        row = bytearray()
        for x in range(size):
            if not inside_rounded(x, y, size, radius):
                row += bytes((0, 0, 0, 0))
            elif not inside_rounded(x - border, y - border, size - 2 * border, max(1.0, radius - border)) or \
                    x < border or y < border or x >= size - border or y >= size - border:
                row += bytes(dark + (255,))
            elif inside_mark(shape, x, y, size):
                row += bytes(light + (255,))
            else:
                row += bytes(colour + (255,))
        rows.append(bytes(row))
    return rows


def png(size, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + row for row in rows)
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "image")
    if len(sys.argv) > 1:
        root = sys.argv[1]
    os.makedirs(root, exist_ok=True)
    for name, (family, size) in sorted(ICONS.items()):
        with open(os.path.join(root, name + ".epng"), "wb") as out:
            out.write(png(size, pixels(family, size)))


if __name__ == "__main__":
    main()
